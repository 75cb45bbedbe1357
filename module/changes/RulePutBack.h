#pragma once

#include "RuleRecord.h"
#include "changes/ControllerRollback.h"
#include "changes/RuleBytes.h"

// The way back for a rule of any kind: its controller is sent what the store holds for it. Each kind supplies how it
// sends a stored rule and how it takes back one that the store does not hold.

/// True when the controller took all of it. A controller that the client no longer knows holds nothing to put back.
bool SendStoredRule(const AcsAntiPassBack_t& rule);
bool SendStoredRule(const AcsMultiDoorLock_t& rule);
bool SendStoredRule(const AcsFirstEnterCard_t& rule);
bool SendStoredRule(const AcsMultiCard_t& rule);

/// Takes off its controller what a change of the rule may have left there.
bool WithdrawRule(const AcsAntiPassBack_t& rule);

template<class Rule>
bool WithdrawRule(Rule rule)
{
    rule.operation = Tolvane::RuleOperation::Delete;
    return SendStoredRule(rule);
}

/// False when the two reach the controller by different ways, so that sending the one does not replace the other.
inline bool IsSentAlike(const AcsMultiDoorLock_t& a, const AcsMultiDoorLock_t& b)
{
    return a.abLock == b.abLock;
}

template<class Rule>
bool IsSentAlike(const Rule& /*a*/, const Rule& /*b*/)
{
    return true;
}

/// Gives the controller of the rule, as a change sent it, what the store now holds for that rule.
template<class Rule>
bool PutBackRule(const Rule& sent)
{
    const std::optional<Rule> stored = FindStoredRule<Rule>(KeyOf(sent));
    return stored && IsSentAlike(*stored, sent) ? SendStoredRule(*stored) : WithdrawRule(sent);
}

template<class Rule>
bool PutBackRuleRecord(int64_t /*deviceId*/, const QByteArray& record)
{
    const std::optional<Rule> sent = RuleFromBytes<Rule>(record);
    // What cannot be read names nothing that could be put back.
    return !sent || PutBackRule(*sent);
}

template<class Rule>
constexpr const char* RuleKindName = nullptr;
template<>
inline constexpr const char* RuleKindName<AcsAntiPassBack_t> = "anti-passback";
template<>
inline constexpr const char* RuleKindName<AcsMultiDoorLock_t> = "inter-door lock";
template<>
inline constexpr const char* RuleKindName<AcsFirstEnterCard_t> = "first-card";
template<>
inline constexpr const char* RuleKindName<AcsMultiCard_t> = "multi-card";

template<class Rule>
inline const WayBackKind RuleWayBack{RuleKindName<Rule>, WayBackKind::Rules, &PutBackRuleRecord<Rule>};

/// For a rule that leaves the store because the client has deleted its controller; see OweToADeletedController().
template<class Rule>
void OweWithdrawalOfDeleted(const Rule& rule)
{
    OweToADeletedController(DeviceOf(rule), RuleWayBack<Rule>, RuleBytes(rule));
}

/// Names the way back before the rule, in this form, is first sent.
template<class Rule>
void TouchRule(ControllerRollback& rollback, const Rule& sent)
{
    rollback.Touch(DeviceOf(sent), RuleWayBack<Rule>, RuleBytes(sent));
}
