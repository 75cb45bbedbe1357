/*
 * Saves and deletes multi-card rules by way of SendThenStore(), with DownloadMultiCard() as the
 * send, so that a refusal by the controller leaves the store untouched. A save opens a change of
 * its own, while a delete joins the rollback of its caller.
 */
#include "MultiCardRules.h"

#include "LineWrites.h"
#include "Lookups.h"
#include "RuleChange.h"

using Services::Rules;

bool DownloadMultiCard(const AcsMultiCard_t& rule)
{
    // Read for every download: a group may have been edited since the rule was listed.
    AcsMultiCard_t withMembers = rule;
    Rules().QueryUsersFromMultiCard(withMembers, true);
    return ControllerLine::SendRule(withMembers);
}

bool SendStoredRule(const AcsMultiCard_t& rule)
{
    // A rule of an unknown device counts as sent, so a way back to it ends as done.
    return !FindDevice(rule.deviceId) || DownloadMultiCard(rule);
}

bool SaveMultiCardRule(AcsMultiCard_t rule, bool adding, std::vector<int64_t>& differing)
{
    if (adding) {
        // Device 12 and door 0 give "12|0", so two rules for one door would share a key. An edit
        // keeps the key and operation it came with.
        rule.key = QStringLiteral("%1|%2").arg(rule.deviceId).arg(rule.doorIndex);
        rule.operation = Tolvane::RuleOperation::Save;
    }
    const auto store = [adding](const AcsMultiCard_t& stored) {
        return adding ? Rules().AddMultiCard(stored) : Rules().EditMultiCard(stored);
    };
    const ChangeResult result = CarryChange(
        [&](ControllerRollback& rollback) { return SendThenStore(rollback, rule, DownloadMultiCard, store); });
    differing = result.differing;
    return result.done;
}

bool DeleteMultiCardRule(AcsMultiCard_t rule, ControllerRollback* rollback)
{
    // Set before the ways part, so that the recorded bytes and the download both carry the delete.
    rule.operation = Tolvane::RuleOperation::Delete;
    const auto remove = [](const AcsMultiCard_t& removed) { return Rules().RemoveMultiCard(removed.key); };
    if (!rollback) {
        // Nothing is sent on this path; the withdrawal is only owed, before the rule leaves the
        // store.
        OweWithdrawalOfDeleted(rule);
        return remove(rule) == Tolvane::ResultOk;
    }
    return SendThenStore(*rollback, rule, DownloadMultiCard, remove);
}
