#pragma once

#include "RuleListPage.h"
#include "changes/GroupDownload.h"
#include "changes/Lookups.h"
#include "changes/RuleChange.h"
#include "changes/RuleRecord.h"
#include "common/RunChange.h"

#include <QCoreApplication>

#include <optional>

/// The tab of a kind whose rules each belong to one door: first-card and multi-card unlock. It has no search.
template<class Derived, class TablePage, class CardPage>
class DoorRulePage : public RuleListPage<Derived, TablePage, CardPage>
{
protected:
    using Rule = typename TablePage::Rule;
    using StoreCall = Tolvane::RightManagerAnalyseResult_e (Tolvane::RightManagerAnalyse::*)(const Rule&);

    explicit DoorRulePage(QWidget* parent)
        : RuleListPage<Derived, TablePage, CardPage>(parent)
    {
        this->HideSearch();
        QObject::connect(this, &RuleListPageBase::SignalModifyChannel, this, &DoorRulePage::OnDoorNameChange);
    }

    /// True when the controller has taken the rule.
    virtual bool Download(const Rule& rule) = 0;

    /// Stores the new state only when the controller has taken it. Either way the page then shows the stored state,
    /// and the controller holds it. The controller is waited for behind the wait dialog.
    void SwitchRule(const Rule& wanted, StoreCall store, const QString& storeFailure)
    {
        if (IsGroupDownloadRunning())
            return;
        ChangeResult result;
        RunWithWaitDialog(this, {int64_t{wanted.deviceId}}, [&] {
            result = SwitchStoredRule(
                wanted, [this](const Rule& sent) { return Download(sent); },
                [store](const Rule& stored) { return std::invoke(store, Services::Rules(), stored); });
        });
        if (!result.done)
            ShowChangeFailure(this, result.storeRefused ? storeFailure : QString(), result.differing);
        this->RefreshCurrentPage();
    }

    /// Deletes the rules in turn behind one wait dialog and stops at the first that stays, which the failure text then
    /// names; the page is reloaded after. `deleteOne` runs on the worker, as DeleteInTurn() calls it.
    template<class Key, class DeleteOne>
    void DeleteSeveral(const std::vector<Key>& keys, DeleteOne&& deleteOne, const QString& failure)
    {
        SeveralDeleted deleted;
        std::size_t turn = 0;
        // The wait dialog names the door and the controller of each in turn.
        const auto sayingOne = [&](const Key& key, ControllerRollback& rollback) {
            if (const std::optional<Rule> rule = FindStoredRule<Rule>(key)) {
                SayWhatTheWaitIsFor(
                    QCoreApplication::translate("DoorRulePage", "Deleting the rule of the door %1 on %2 (%3 of %4)...")
                        .arg(ChannelName(rule->doorId), DeviceName(rule->deviceId))
                        .arg(++turn)
                        .arg(keys.size()));
            }
            return std::invoke(deleteOne, key, rollback);
        };
        RunWithWaitDialog(this, [&] { deleted = DeleteInTurn(keys, sayingOne); });
        if (deleted.done)
            ShowChangeAccepted();
        else
            ShowChangeFailure(this, failure, deleted.differing);
        this->RefreshCurrentPage();
    }

private:
    void OnDoorNameChange() { this->RefreshCurrentPage(); }
};
