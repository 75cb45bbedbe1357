/*
 * Runs the inter-door lock page: it takes the operator's add, edit, switch and delete requests,
 * hands the change to m_writer, and then reports the outcome and reloads the views where needed.
 * Work that talks to controllers runs behind a wait dialog, and ShowNotices names the refusing
 * controllers once that has ended. The editor saves through SaveMultiDoorLock, which leaves the
 * controllers that could not be restored in m_differing until TakeDifferingControllers collects
 * them.
 */
#include "InterDoorLockListWidget.h"

#include "InterDoorLockEditWidget.h"
#include "changes/GroupDownload.h"
#include "changes/InterDoorLockRules.h"
#include "changes/Lookups.h"
#include "changes/RulePutBack.h"
#include "changes/RuleRecord.h"
#include "common/RunChange.h"

using Tolvane::RightManagerAnalyse;

InterDoorLockListWidget::InterDoorLockListWidget(QWidget* parent)
    : RuleListPage(parent)
{
    using Page = InterDoorLockListWidget;
    // These slots have AntiPassBack in their names, but they handle inter-door lock rules.
    ConnectViews(&Page::OnDeleteAntiPassBack, &Page::OnModifyAntiPassBack, &Page::OnEnableAntiPassBack);
    connect(&Services::Rules(), &RightManagerAnalyse::SignalDeviceNameChange, this, &Page::OnDeviceNameChange);
    // Queued, because Notify emits this on the thread that delivers the answer, while the slot
    // belongs to the page's thread.
    connect(this, &Page::SignalSetAbLock, this, &Page::OnSetAbLock, Qt::QueuedConnection);

    OnBtnListClicked();
    // Registered last, so that no notification arrives before the constructor has set the page up.
    // The destructor takes both registrations back.
    Services::Devices().AddObserver(this);
    Services::Data().AddObserver(this);
}

InterDoorLockListWidget::~InterDoorLockListWidget()
{
    Services::Rules().UnInitMultiDoorLock();
    Services::Devices().RemoveObserver(this);
    Services::Data().RemoveObserver(this);
}

int InterDoorLockListWidget::Notify(const LogicNotifyInfo* info)
{
    if (info && info->code == Notification::InterDoorLockWritten) {
        // get_if answers null when the payload holds another type; the lock index is then reported
        // as 0.
        const auto* lockIndex = std::get_if<int32_t>(&info->payload);
        emit SignalSetAbLock(info->id, lockIndex ? *lockIndex : 0, info->result == 0);
    }
    return RuleListPage::Notify(info);
}

void InterDoorLockListWidget::OnBnClickedBtnHelp()
{
    ShowHelp(tr("Inter-door Lock"), tr("Inter-door Lock Explanation"));
}

void InterDoorLockListWidget::OnBnClickedBtnAdd()
{
    AcsMultiDoorLock_t rule;
    rule.id = Services::Rules().GetTableKeyValue(Tolvane::MultiDoorLockTable);
    rule.operation = Tolvane::RuleOperation::Save;
    RunEditor(rule, Tolvane::OperatorAdd);
}

void InterDoorLockListWidget::OnModifyAntiPassBack(const AcsMultiDoorLock_t& info)
{
    // Edits the stored rule and not the copy from the view, which may be out of date. When the id
    // is no longer stored, no editor opens.
    if (const auto rule = FindStoredRule<Rule>(info.id))
        RunEditor(*rule, Tolvane::OperatorEdit);
}

void InterDoorLockListWidget::RunEditor(const AcsMultiDoorLock_t& rule, int mode)
{
    InterDoorLockEditWidget editor(this);
    editor.SetData(rule, mode);
    // exec() returns only when the dialog has closed, so the editor on the stack is alive for as
    // long as it saves through this page. The reload follows a cancelled edit too.
    editor.exec();
    RefreshCurrentPage();
}

int InterDoorLockListWidget::SaveMultiDoorLock(const AcsMultiDoorLock_t* rule, int mode, bool& storeRefused)
{
    return m_writer.Save(*rule, mode, storeRefused, m_differing);
}

std::vector<int64_t> InterDoorLockListWidget::TakeDifferingControllers()
{
    // Empties the list while handing it over, so a second call answers nothing and a later failure
    // does not repeat these controllers.
    return std::exchange(m_differing, {});
}

void InterDoorLockListWidget::OnEnableAntiPassBack(const AcsMultiDoorLock_t& info)
{
    if (IsGroupDownloadRunning())
        return;
    auto rule = FindStoredRule<Rule>(info.id);
    if (!rule)
        return;

    // Only the switch position comes from the view; the rest stays as stored, so an outdated row
    // cannot overwrite other fields.
    rule->enabled = info.enabled;
    ChangeResult result;
    // The work fills result by reference, so it may be read only after RunWithWaitDialog has
    // returned.
    RunWithWaitDialog(this, {int64_t{rule->deviceId}}, [&] { result = m_writer.Switch(*rule); });
    ShowNotices();
    if (!result.done)
        ShowChangeFailure(this, result.storeRefused ? tr("MultiDoorLock save failure!") : QString(), result.differing);
    if (result.done || result.storeRefused)
        RefreshCurrentPage();
}

void InterDoorLockListWidget::OnDeleteAntiPassBack(const AcsMultiDoorLock_t& info)
{
    if (!ConfirmChange(tr("Are you sure to delete this MultiDoorLock?")))
        return;
    if (DeleteMultiDoorLock(info.id, true))
        ShowChangeAccepted();
    RefreshCurrentPage();
}

bool InterDoorLockListWidget::DeleteMultiDoorLock(uint32_t ruleId, bool download)
{
    if (!download) {
        // A null rollback goes with this branch: no controller is written, so there is none to
        // give its old state back.
        const bool removed = m_writer.Delete(ruleId, nullptr);
        if (!removed)
            ShowNotice(this, tr("Delete MultiDoor Failed."));
        return removed;
    }
    // Read before the change, because the progress text needs the rule's name and device, and a
    // successful delete takes them out of the store. For an unknown id the text stays empty.
    const auto stored = FindStoredRule<AcsMultiDoorLock_t>(ruleId);
    const ChangeResult outcome = RunChange(
        this, [&](ControllerRollback& rollback) { return m_writer.Delete(ruleId, &rollback); },
        stored ? tr("Deleting the inter-door lock rule %1 on %2...").arg(stored->name, DeviceName(stored->deviceId))
               : QString());
    ShowNotices();
    if (!outcome.done)
        ShowChangeFailure(this, tr("Delete MultiDoor Failed."), outcome.differing);
    return outcome.done;
}

bool InterDoorLockListWidget::SendAbLock(const AcsMultiDoorLock_t& rule)
{
    bool taken = false;
    RunWithWaitDialog(this, [&] { taken = m_writer.SendAbLock(rule); });
    ShowNotices();
    return taken;
}

bool InterDoorLockListWidget::SendAbLocks(const std::vector<AcsMultiDoorLock_t>& rules)
{
    bool taken = false;
    RunWithWaitDialog(this, [&] { taken = m_writer.SendAbLocks(rules); });
    ShowNotices();
    return taken;
}

// The leading :: picks the free function; without it the call would find this member again and
// recurse without end.
void InterDoorLockListWidget::FillAbLockCfg(const AcsMultiDoorLock_t& rule, AcsAbLockCfg_t& config)
{
    ::FillAbLockCfg(rule, config);
}

void InterDoorLockListWidget::OnBnClickedBtnDel()
{
    std::vector<uint32_t> ruleIds = ConfirmCheckedRules(
        tr("Be true select one MultiDoorLock"), QObject::tr("Are you sure to delete the selected MultiDoorLock?"));
    if (ruleIds.empty())
        return;

    QStringList controllers;
    // Collected before the delete, while the rules can still be looked up. Each controller is
    // named once: rules on A, B and A give "A, B".
    for (const uint32_t ruleId : ruleIds) {
        if (const auto stored = FindStoredRule<AcsMultiDoorLock_t>(ruleId);
            stored && !controllers.contains(DeviceName(stored->deviceId)))
            controllers << DeviceName(stored->deviceId);
    }
    SeveralDeleted deleted;
    RunWithWaitDialog(
        this, [&] { deleted = m_writer.DeleteSeveral(ruleIds); },
        tr("Deleting %n inter-door lock rule(s) on %1...", nullptr, int(ruleIds.size())).arg(controllers.join(", ")));
    ShowNotices();
    // Some rules may be gone although the whole delete failed, so the reload depends on anyRemoved
    // and the message on done.
    if (deleted.anyRemoved)
        RefreshCurrentPage();
    if (deleted.done)
        ShowChangeAccepted();
    else
        ShowChangeFailure(this, tr("Delete MultiDoor Failed."), deleted.differing);
}

void InterDoorLockListWidget::OnDelDevice(int64_t iUniqueID)
{
    Rules rules;
    Services::Rules().GetMultiDoorLockByDeviceID(iUniqueID, rules);
    std::vector<uint32_t> ruleIds;
    for (const AcsMultiDoorLock_t& rule : rules)
        ruleIds.push_back(rule.id);
    // A device without lock rules ends here, with no reload and no message.
    if (ruleIds.empty())
        return;
    const bool allRemoved = m_writer.RemoveWithoutDownload(ruleIds);
    RefreshCurrentPage();
    if (!allRemoved)
        ShowNotice(this, tr("Delete MultiDoor Failed."));
}

void InterDoorLockListWidget::ShowNotices()
{
    // A refusal without a device name gets the general text, as there is nothing to put before
    // ":Down Failure".
    for (const QString& deviceName : m_writer.TakeRefusals())
        ShowNotice(this, deviceName.isEmpty() ? tr("Down device data failure") : deviceName + tr(":Down Failure"));
}

void InterDoorLockListWidget::OnSetAbLock(int64_t /*iUniqueID*/, int /*iLockIndex*/, bool /*bOK*/)
{
    // The controller's line has matched the answer to its write already, on the thread that delivered it: counted
    // here as well, behind whatever the window was doing, it could be taken for the next write's.
}
