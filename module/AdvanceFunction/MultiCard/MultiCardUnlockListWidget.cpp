/*
 * Drives the page on which multi-card rules are listed, added, edited, switched and deleted. The
 * editor runs on top of it and calls back into SaveMultiCard, which works behind a wait dialog and
 * answers whether the rule was saved. Single, multiple and device-wide deletions meet in
 * DeleteMultiCardRule, which gets a rollback where controllers take part. m_editMode follows the
 * change in hand, and m_differing carries the save task's findings back to the failure message.
 * Deleted persons are taken out of the rules in the background, and the destructor waits for that
 * work.
 */
#include "MultiCardUnlockListWidget.h"

#include "AdvanceFunction/DoorRuleNames.h"
#include "MultiCardUnlockEditWidget.h"
#include "MultiCardUnlockUserGroupManager.h"
#include "changes/HeldCopies.h"
#include "changes/Lookups.h"
#include "changes/MultiCardRules.h"
#include "changes/Services.h"
#include "common/RunChange.h"

#include <QFutureWatcher>
#include <QPushButton>
#include <QThread>

using Services::Rules;
using Tolvane::RightManagerAnalyse;

MultiCardUnlockListWidget::MultiCardUnlockListWidget(QWidget* parent)
    : DoorRulePage(parent)
{
    AddUserGroupButton();

    using Page = MultiCardUnlockListWidget;
    ConnectViews(&Page::OnDeleteMultiCardUnlock, &Page::OnModifyMultiCardUnlock, &Page::OnEnableMultiCardUnlock);
    connect(&Rules(), &RightManagerAnalyse::SignalDeviceNameChange, this, &Page::OnDeviceNameChange);
    connect(&Services::Users(), &VornModel::ACSUserDataManager::SignalDeletePersonInfoInDB, this,
            &Page::OnDeletePersonInfoInDB);

    OnBtnListClicked();
    // Registered last, when the views exist and are filled, because a device notice can lead to a
    // refresh of the page. The destructor takes the observer off again.
    Services::Devices().AddObserver(this);
}

MultiCardUnlockListWidget::~MultiCardUnlockListWidget()
{
    Rules().UnInitMultiCard();
    // Taken off before the wait below, so that no device notice reaches a page that is being torn
    // down.
    Services::Devices().RemoveObserver(this);
    // They need the client's services, which may go with the page. Not waitForFinished(), which may run a task that
    // has not begun on this thread.
    for (const QFuture<void>& removal : m_removals) {
        while (!removal.isFinished())
            QThread::msleep(1);
    }
}

void MultiCardUnlockListWidget::AddUserGroupButton()
{
    auto* button = new QPushButton(tr("UserGroup"), this);
    button->setObjectName("btnUserGroup");
    button->setFixedSize(160, 26);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, &MultiCardUnlockListWidget::OnBnClickedBtnUserGroup);
    AddTitleButton(button);
}

void MultiCardUnlockListWidget::OnBnClickedBtnHelp()
{
    ShowHelp(tr("Multi Card Unlock"), tr("Multi Card Unlock Explanation"));
}

void MultiCardUnlockListWidget::OnBnClickedBtnUserGroup()
{
    MultiCardUnlockUserGroupManager(this).exec();
}

void MultiCardUnlockListWidget::OnBnClickedBtnAdd()
{
    RunEditor({}, Tolvane::OperatorAdd);
}

// The rule is read again by its key, since the copy in the row may be out of date. If it has gone
// meanwhile, no editor opens.
void MultiCardUnlockListWidget::OnModifyMultiCardUnlock(const AcsMultiCard_t& info)
{
    if (auto rule = FindStoredRule<Rule>(info.key)) {
        GeMultiCardExtraInfo(&*rule);
        RunEditor(*rule, Tolvane::OperatorEdit);
    }
}

int MultiCardUnlockListWidget::GeMultiCardExtraInfo(AcsMultiCard_t* stuInfo)
{
    FillDoorNames(*stuInfo);
    // Only the controller id decides: a rule with a controller whose names could not be filled
    // still gets 1.
    return stuInfo->deviceId != 0;
}

// The editor takes this page as its parent, through which it finds SaveMultiCard and
// ResetEditMode. exec() returns when it closes, and the list is reloaded even after a cancel or a
// refusal by SetMultiCard.
void MultiCardUnlockListWidget::RunEditor(const AcsMultiCard_t& rule, int mode)
{
    m_editMode = mode;
    MultiCardUnlockEditWidget editor(this);
    if (editor.SetMultiCard(&rule, mode))
        editor.exec();
    RefreshCurrentPage();
}

void MultiCardUnlockListWidget::ResetEditMode()
{
    // Only an edit falls back to viewing; a cancelled add leaves OperatorAdd in place.
    if (m_editMode == Tolvane::OperatorEdit)
        m_editMode = Tolvane::OperatorView;
}

// Answers 1 when the rule was saved and 0 otherwise, also for a mode that is neither add nor edit.
// The editor stays open on 0.
int MultiCardUnlockListWidget::SaveMultiCard(const AcsMultiCard_t& rule, int mode)
{
    if (mode != Tolvane::OperatorAdd && mode != Tolvane::OperatorEdit)
        return 0;

    // The task writes to this local by reference, so the wait dialog must not return before the
    // task has ended; the result is read right after it.
    bool saved = false;
    RunWithWaitDialog(
        this,
        [this, &saved, rule, mode] {
            saved = mode == Tolvane::OperatorAdd ? AddMultiCardTask(rule) : EditMultiCardTask(rule);
        },
        tr("Saving the multi-card rule of the door %1 on %2...")
            .arg(ChannelName(rule.doorId), DeviceName(rule.deviceId)));
    if (saved) {
        m_editMode = Tolvane::OperatorView;
        ShowChangeAccepted();
    } else {
        // The exchange empties m_differing while handing it over, so that these entries do not
        // turn up again in the message of a later failure.
        ShowChangeFailure(this, tr("MultiCard save failure!"), std::exchange(m_differing, {}));
    }
    return saved ? 1 : 0;
}

bool MultiCardUnlockListWidget::AddMultiCardTask(const AcsMultiCard_t& rule)
{
    return SaveMultiCardRule(rule, true, m_differing);
}

bool MultiCardUnlockListWidget::EditMultiCardTask(const AcsMultiCard_t& rule)
{
    return SaveMultiCardRule(rule, false, m_differing);
}

bool MultiCardUnlockListWidget::Download(const AcsMultiCard_t& rule)
{
    return DownloadMultiCard(rule);
}

void MultiCardUnlockListWidget::OnEnableMultiCardUnlock(const AcsMultiCard_t& info)
{
    SwitchRule(info, &RightManagerAnalyse::EditMultiCard, tr("MultiCard save failure!"));
}

void MultiCardUnlockListWidget::OnDeleteMultiCardUnlock(const AcsMultiCard_t& personInfo)
{
    // Copied before the question, because the list may be reloaded while that is open and
    // personInfo may refer to one of its rows.
    const QString key = personInfo.key;
    if (!ConfirmChange(tr("Are you sure to delete this MultiCardUnlock?")))
        return;
    if (DeleteMultiCardByID(key, true))
        ShowChangeAccepted();
    RefreshCurrentPage();
}

void MultiCardUnlockListWidget::OnBnClickedBtnDel()
{
    const std::vector<QString> keys = ConfirmCheckedRules(
        tr("Be true select one multicard"), QObject::tr("Are you sure to delete the selected multicard?"));
    if (keys.empty())
        return;
    // Called with one key at a time; the rollback is handed on so that the deletion can record
    // there what it changes at a controller.
    const auto deleteOne = [this](const QString& key, ControllerRollback& rollback) {
        // One that has gone meanwhile is as good as deleted.
        const auto rule = FindStoredRule<Rule>(key);
        return !rule || DeleteMultiCardRule(*rule, &rollback);
    };
    DeleteSeveral(keys, deleteOne, tr("Delete MultiCard Failed."));
}

// The device is going, so its rules are deleted without the controller part. They are collected
// before the first deletion, and the page is reloaded once after the last, since
// DeleteMultiCardByID does not reload it.
void MultiCardUnlockListWidget::OnDelDevice(int64_t iUniqueID)
{
    std::vector<AcsMultiCard_t> rules;
    Rules().GetMultiCardByDeviceID(iUniqueID, rules);
    for (const AcsMultiCard_t& rule : rules)
        DeleteMultiCardByID(rule.key, false);
    if (!rules.empty())
        RefreshCurrentPage();
}

// With download the deletion runs behind a wait dialog and can be rolled back; without it there is
// no rollback, hence the null. A failure is reported here, so callers need not show another
// message.
bool MultiCardUnlockListWidget::DeleteMultiCardByID(const QString& key, bool download)
{
    auto rule = FindStoredRule<Rule>(key);
    if (!rule)
        return false;

    ChangeResult outcome;
    if (download) {
        outcome = RunChange(
            this, [&](ControllerRollback& rollback) { return DeleteMultiCardRule(*rule, &rollback); },
            tr("Deleting the multi-card rule of the door %1 on %2...")
                .arg(ChannelName(rule->doorId), DeviceName(rule->deviceId)));
    } else {
        // Nothing waits for a controller.
        outcome.done = DeleteMultiCardRule(*rule, nullptr);
    }
    if (!outcome.done)
        ShowChangeFailure(this, tr("Delete MultiCard Failed."), outcome.differing);
    return outcome.done;
}

void MultiCardUnlockListWidget::OnDeletePersonInfoInDB(const std::vector<ulong>& vecPersonID)
{
    // The client deletes persons whatever page is in front, so this goes on behind it, with no wait dialog: the rules
    // that held them go to their controllers on a worker, in their turn.
    auto missed = std::make_shared<std::vector<int64_t>>();
    auto* watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, missed] {
        watcher->deleteLater();
        RefreshCurrentPage();
        NotifyNotReached(tr("The persons whom the client deleted have been taken out of the user groups and the "
                            "first-card rules, but not every controller of those rules has received it."),
                         *missed);
    });
    // Finished removals are dropped before a new one is added, so that the list the destructor
    // waits on does not keep growing.
    m_removals.erase(std::remove_if(m_removals.begin(), m_removals.end(),
                                    [](const QFuture<void>& removal) { return removal.isFinished(); }),
                     m_removals.end());
    // The ids are captured by value, since the signal's argument need not outlive this call.
    m_removals.push_back(
        RunInBackground([vecPersonID, missed] { static_cast<void>(RemoveDeletedPersons(vecPersonID, *missed)); }));
    // Set after the connection above, so that a removal that ends at once is still noticed.
    watcher->setFuture(m_removals.back());
}
