#include "InterDoorLockWriter.h"

#include "ControllerReplies.h"
#include "InterDoorLockRules.h"
#include "LineWrites.h"
#include "Lookups.h"

#include <algorithm>

InterDoorLockWriter::InterDoorLockWriter(ControllerReplies& replies)
    : m_replies(replies)
{
}

int InterDoorLockWriter::Save(const AcsMultiDoorLock_t& rule, int mode, bool& storeRefused,
                              std::vector<int64_t>& differing)
{
    if (rule.abLock)
        return NotDownloaded;

    int result = NotDownloaded;
    const ChangeResult carried = CarryChange([&](ControllerRollback& rollback) {
        TouchRule(rollback, rule);
        if (!Download(rule))
            return false;
        if (mode == Tolvane::OperatorAdd) {
            result = Services::Rules().AddMultiDoorLock(rule);
        } else if (mode == Tolvane::OperatorEdit) {
            const auto replaced = FindStoredRule<AcsMultiDoorLock_t>(rule.id);
            if (replaced && replaced->abLock) {
                const AcsMultiDoorLock_t retired = Switched(*replaced, false);
                TouchRule(rollback, retired);
                if (!WriteAbLocks({retired}))
                    return false;
            }
            result = replaced ? ReplaceStoredLock(*replaced, rule) : Tolvane::ResultFailed;
        } else {
            result = Tolvane::ResultOk;
        }
        storeRefused = result != Tolvane::ResultOk;
        return !storeRefused;
    });
    differing = carried.differing;
    return result;
}

ChangeResult InterDoorLockWriter::Switch(const AcsMultiDoorLock_t& rule)
{
    const auto store = [](const AcsMultiDoorLock_t& stored) { return Services::Rules().EditMultiDoorLock(stored); };
    return SwitchStoredRule(
        rule, [this](const AcsMultiDoorLock_t& sent) { return Download(sent); }, store);
}

bool InterDoorLockWriter::Delete(uint32_t ruleId, ControllerRollback* rollback)
{
    if (auto rule = FindStoredRule<AcsMultiDoorLock_t>(ruleId); rule && rollback) {
        rule->operation = Tolvane::RuleOperation::Delete;
        TouchRule(*rollback, *rule);
        if (!Download(*rule))
            return false;
    } else if (rule) {
        OweWithdrawalOfDeleted(*rule);
    }
    // Looked up again: the rule goes with its controller, and that can happen during the wait.
    const auto rule = FindStoredRule<AcsMultiDoorLock_t>(ruleId);
    return !rule || RemoveStoredLock(*rule);
}

SeveralDeleted InterDoorLockWriter::DeleteSeveral(std::vector<uint32_t> ruleIds)
{
    SeveralDeleted deleted;
    // One change, so that its records of changes under way last until the store has removed what the controllers
    // dropped: a start after a crash in between gives each controller what the store then holds. Unless all of it
    // went, each rule is given back what the store holds, the one that the store kept as the ones that it removed.
    const ChangeResult carried = CarryChange([&](ControllerRollback& rollback) {
        std::set<uint32_t> held;
        const bool allDropped = DownloadDeletions(ruleIds, held, rollback);
        const auto isHeld = [&held](uint32_t ruleId) { return held.count(ruleId) != 0; };
        ruleIds.erase(std::remove_if(ruleIds.begin(), ruleIds.end(), isHeld), ruleIds.end());

        std::reverse(ruleIds.begin(), ruleIds.end());
        deleted.anyRemoved = !ruleIds.empty();
        bool allRemoved = true;
        for (const uint32_t ruleId : ruleIds)
            allRemoved &= Delete(ruleId, nullptr);
        return allDropped && allRemoved;
    });
    deleted.done = carried.done;
    deleted.differing = carried.differing;
    return deleted;
}

bool InterDoorLockWriter::DownloadDeletions(const std::vector<uint32_t>& ruleIds, std::set<uint32_t>& held,
                                            ControllerRollback& rollback)
{
    Rules plainLocks;
    Rules abLocks;
    for (const uint32_t ruleId : ruleIds) {
        if (auto rule = FindStoredRule<AcsMultiDoorLock_t>(ruleId)) {
            rule->operation = Tolvane::RuleOperation::Delete;
            (rule->abLock ? abLocks : plainLocks).push_back(*rule);
        }
    }

    // One answer for the whole list tells nothing of each rule in it: after a refusal every one of them stays.
    const auto sendAll = [&](const Rules& rules, const std::function<bool()>& send) {
        for (const AcsMultiDoorLock_t& rule : rules)
            TouchRule(rollback, rule);
        return send();
    };
    const auto hold = [&held](const Rules& rules) {
        for (const AcsMultiDoorLock_t& rule : rules)
            held.insert(rule.id);
    };

    const auto downloadPlain = [&] { return ControllerLine::SendRules(plainLocks); };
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

bool InterDoorLockWriter::RemoveWithoutDownload(const std::vector<uint32_t>& ruleIds)
{
    // No controller holds these rules any more, so one refusal must not keep the others listed.
    bool allRemoved = true;
    for (const uint32_t ruleId : ruleIds)
        allRemoved &= Delete(ruleId, nullptr);
    return allRemoved;
}

std::vector<QString> InterDoorLockWriter::TakeRefusals()
{
    return std::exchange(m_refusals, {});
}

bool InterDoorLockWriter::Download(const AcsMultiDoorLock_t& rule)
{
    if (rule.abLock)
        return SendAbLock(rule);
    return ControllerLine::SendRule(rule);
}

bool InterDoorLockWriter::SendAbLock(const AcsMultiDoorLock_t& rule)
{
    const QString deviceName = DeviceName(rule.deviceId);
    const bool taken = WriteAbLocks({rule});
    if (!taken)
        m_refusals.push_back(deviceName);
    return taken;
}

bool InterDoorLockWriter::SendAbLocks(const Rules& rules)
{
    const bool taken = WriteAbLocks(rules);
    if (!taken)
        m_refusals.emplace_back();
    return taken;
}

bool InterDoorLockWriter::WriteAbLocks(const Rules& rules)
{
    for (const AcsMultiDoorLock_t& rule : rules) {
        AcsAbLockCfg_t config;
        FillAbLockCfg(rule, config);
        ControllerLine::SetAbLock(m_replies, rule.deviceId, config);
    }
    return m_replies.Wait();
}
