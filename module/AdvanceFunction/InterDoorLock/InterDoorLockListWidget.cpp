#include "InterDoorLockListWidget.h"

#include "InterDoorLockEditWidget.h"
#include "InterDoorLockRules.h"
#include "changes/Lookups.h"
#include "changes/RulePutBack.h"
#include "common/RunChange.h"

using Tolvane::RightManagerAnalyse;

InterDoorLockListWidget::InterDoorLockListWidget(QWidget* parent)
    : RuleListPage(parent)
{
    using Page = InterDoorLockListWidget;
    ConnectViews(&Page::OnDeleteAntiPassBack, &Page::OnModifyAntiPassBack, &Page::OnEnableAntiPassBack);
    connect(&Services::Rules(), &RightManagerAnalyse::SignalDeviceNameChange, this, &Page::OnDeviceNameChange);
    connect(this, &Page::SignalSetAbLock, this, &Page::OnSetAbLock, Qt::QueuedConnection);

    OnBtnListClicked();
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
    if (const auto rule = FindStoredRule<Rule>(info.id))
        RunEditor(*rule, Tolvane::OperatorEdit);
}

void InterDoorLockListWidget::RunEditor(const AcsMultiDoorLock_t& rule, int mode)
{
    InterDoorLockEditWidget editor(this);
    editor.SetData(rule, mode);
    editor.exec();
    RefreshCurrentPage();
}

int InterDoorLockListWidget::SaveMultiDoorLock(const AcsMultiDoorLock_t* rule, int mode, bool& storeRefused)
{
    if (rule->abLock)
        return NotDownloaded;

    ControllerRollback rollback;
    const auto fail = [&](int result) {
        m_differing = rollback.PutBack();
        return result;
    };
    TouchRule(rollback, *rule);
    if (!Download(*rule))
        return fail(NotDownloaded);

    int result = Tolvane::ResultOk;
    if (mode == Tolvane::OperatorAdd) {
        result = Services::Rules().AddMultiDoorLock(*rule);
    } else if (mode == Tolvane::OperatorEdit) {
        const auto replaced = FindStoredRule<Rule>(rule->id);
        if (replaced && replaced->abLock) {
            const AcsMultiDoorLock_t retired = Switched(*replaced, false);
            TouchRule(rollback, retired);
            if (!WriteAbLocks({retired}))
                return fail(NotDownloaded);
        }
        result = replaced ? ReplaceStoredLock(*replaced, *rule) : Tolvane::ResultFailed;
    }
    storeRefused = result != Tolvane::ResultOk;
    if (storeRefused)
        return fail(result);
    rollback.Commit();
    return result;
}

std::vector<int64_t> InterDoorLockListWidget::TakeDifferingControllers()
{
    return std::exchange(m_differing, {});
}

void InterDoorLockListWidget::OnEnableAntiPassBack(const AcsMultiDoorLock_t& info)
{
    if (IsGroupDownloadRunning())
        return;
    auto rule = FindStoredRule<Rule>(info.id);
    if (!rule)
        return;

    rule->enabled = info.enabled;
    bool taken = false;
    const ChangeOutcome outcome = RunChange(this, [&](ControllerRollback& rollback) {
        TouchRule(rollback, *rule);
        taken = Download(*rule);
        return taken && Services::Rules().EditMultiDoorLock(*rule) == Tolvane::ResultOk;
    });
    ShowNotices();
    if (!outcome.done)
        ShowChangeFailure(this, taken ? tr("MultiDoorLock save failure!") : QString(), outcome.differing);
    if (taken)
        RefreshCurrentPage();
}

void InterDoorLockListWidget::OnDeleteAntiPassBack(const AcsMultiDoorLock_t& info)
{
    if (!ConfirmChange(tr("Are you sure to delete this MultiDoorLock?")))
        return;
    const ChangeOutcome outcome =
        RunChange(this, [&](ControllerRollback& rollback) { return DeleteMultiDoorLock(info.id, &rollback); });
    ShowNotices();
    if (!outcome.done)
        ShowChangeFailure(this, tr("Delete MultiDoor Failed."), outcome.differing);
    RefreshCurrentPage();
}

void InterDoorLockListWidget::OnBnClickedBtnDel()
{
    std::vector<uint32_t> ruleIds = ConfirmCheckedRules(
        tr("Be true select one MultiDoorLock"), QObject::tr("Are you sure to delete the selected MultiDoorLock?"));
    if (ruleIds.empty())
        return;

    std::vector<int64_t> differing;
    bool allDropped = false;
    bool allRemoved = true;
    bool anyRemoved = false;
    RunWithWaitDialog(this, [&] {
        std::set<uint32_t> held;
        allDropped = DownloadDeletions(ruleIds, held, differing);
        const auto isHeld = [&held](uint32_t ruleId) { return held.count(ruleId) != 0; };
        ruleIds.erase(std::remove_if(ruleIds.begin(), ruleIds.end(), isHeld), ruleIds.end());

        // The rules that their controllers have dropped leave the store even when another controller refuses; one
        // that the store keeps goes back to its controller.
        std::reverse(ruleIds.begin(), ruleIds.end());
        anyRemoved = !ruleIds.empty();
        for (const uint32_t ruleId : ruleIds) {
            if (DeleteMultiDoorLock(ruleId, nullptr))
                continue;
            allRemoved = false;
            if (const auto kept = FindStoredRule<Rule>(ruleId)) {
                ControllerRollback rollback;
                TouchRule(rollback, *kept);
                AddDiffering(differing, rollback.PutBack());
            }
        }
    });
    ShowNotices();
    if (anyRemoved)
        RefreshCurrentPage();
    if (!allDropped || !allRemoved)
        ShowChangeFailure(this, tr("Delete MultiDoor Failed."), differing);
}

void InterDoorLockListWidget::OnDelDevice(int64_t iUniqueID)
{
    Rules rules;
    Services::Rules().GetMultiDoorLockByDeviceID(iUniqueID, rules);
    std::vector<uint32_t> ruleIds;
    for (const AcsMultiDoorLock_t& rule : rules)
        ruleIds.push_back(rule.id);
    if (!ruleIds.empty() && !RemoveWithoutDownload(ruleIds))
        ShowNotice(this, tr("Delete MultiDoor Failed."));
}

/// True when the rule is gone, by this call or before it. With a rollback, its controller drops the rule first.
bool InterDoorLockListWidget::DeleteMultiDoorLock(uint32_t ruleId, ControllerRollback* rollback)
{
    if (auto rule = FindStoredRule<Rule>(ruleId); rule && rollback) {
        rule->operation = Tolvane::RuleOperation::Delete;
        TouchRule(*rollback, *rule);
        if (!Download(*rule))
            return false;
    }
    // Looked up again: the rule goes with its controller, and that can happen during the wait.
    const auto rule = FindStoredRule<Rule>(ruleId);
    return !rule || RemoveStoredLock(*rule);
}

bool InterDoorLockListWidget::DownloadDeletions(const std::vector<uint32_t>& ruleIds, std::set<uint32_t>& held,
                                                std::vector<int64_t>& differing)
{
    Rules plainLocks;
    Rules abLocks;
    for (const uint32_t ruleId : ruleIds) {
        if (auto rule = FindStoredRule<Rule>(ruleId)) {
            rule->operation = Tolvane::RuleOperation::Delete;
            (rule->abLock ? abLocks : plainLocks).push_back(*rule);
        }
    }

    // One answer for the whole list tells nothing of each rule in it: after a refusal every one of them goes back.
    const auto sendAll = [&](const Rules& rules, const std::function<bool()>& send) {
        ControllerRollback rollback;
        for (const AcsMultiDoorLock_t& rule : rules)
            TouchRule(rollback, rule);
        if (send()) {
            rollback.Commit();
            return true;
        }
        AddDiffering(differing, rollback.PutBack());
        return false;
    };
    const auto hold = [&held](const Rules& rules) {
        for (const AcsMultiDoorLock_t& rule : rules)
            held.insert(rule.id);
    };

    std::vector<int64_t> addresses;
    for (const AcsMultiDoorLock_t& rule : plainLocks)
        addresses.push_back(Tolvane::AddressOf(rule));
    const auto downloadPlain = [&] {
        return Services::Rules().RightDataDownData(this, addresses, Tolvane::MultiDoorLockDown,
                                                   RightManagerAnalyse::AllPersons)
               != 0;
    };
    if (!plainLocks.empty() && !sendAll(plainLocks, downloadPlain)) {
        hold(plainLocks);
        hold(abLocks);
        return false;
    }
    if (abLocks.empty() || sendAll(abLocks, [&] { return SendAbLocks(abLocks); }))
        return true;
    hold(abLocks);
    return false;
}

bool InterDoorLockListWidget::RemoveWithoutDownload(const std::vector<uint32_t>& ruleIds)
{
    // No controller holds these rules any more, so one refusal must not keep the others listed.
    bool allRemoved = true;
    for (const uint32_t ruleId : ruleIds)
        allRemoved &= DeleteMultiDoorLock(ruleId, nullptr);
    RefreshCurrentPage();
    return allRemoved;
}

bool InterDoorLockListWidget::Download(const AcsMultiDoorLock_t& rule)
{
    if (rule.abLock)
        return SendAbLock(rule);
    return Services::Rules().RightDataDownData(this, Tolvane::AddressOf(rule), Tolvane::MultiDoorLockDown,
                                               RightManagerAnalyse::AllPersons);
}

bool InterDoorLockListWidget::SendAbLock(const AcsMultiDoorLock_t& rule)
{
    const QString deviceName = DeviceName(rule.deviceId);
    const bool taken = WriteAbLocks({rule});
    if (!taken)
        m_notices << deviceName + tr(":Down Failure");
    return taken;
}

bool InterDoorLockListWidget::SendAbLocks(const Rules& rules)
{
    const bool taken = WriteAbLocks(rules);
    if (!taken)
        m_notices << tr("Down device data failure");
    return taken;
}

bool InterDoorLockListWidget::WriteAbLocks(const Rules& rules)
{
    for (const AcsMultiDoorLock_t& rule : rules) {
        AcsAbLockCfg_t config;
        FillAbLockCfg(rule, config);
        m_replies.Expect(rule.deviceId);
        Services::Data().SetInterDoorLock(rule.deviceId, config);
    }
    return m_replies.Wait();
}

void InterDoorLockListWidget::ShowNotices()
{
    for (const QString& notice : std::exchange(m_notices, {}))
        ShowNotice(this, notice);
}

void InterDoorLockListWidget::OnSetAbLock(int64_t iUniqueID, int /*iLockIndex*/, bool bOK)
{
    m_replies.Count(iUniqueID, bOK);
}
