/*
 * Gives the differently named members of the four kinds of rules one set of names, as pointers to
 * members that templates apply to a rule or to the rule service. KeyOf(), DeviceOf(), Switched()
 * and FindStoredRule() all go through RuleRecord, so a change written with them needs no code for
 * a single kind. The primary template is declared without a body, so a type that has no
 * specialisation fails to compile.
 */
#pragma once

#include "changes/Services.h"

#include <functional>
#include <optional>

// What lets one change serve the four kinds of rules, whose records name things differently.

template<class Rule>
struct RuleRecord;

template<>
struct RuleRecord<AcsAntiPassBack_t>
{
    // With an nID of 7, `rule.*Key` gives 7.
    static constexpr auto Key = &AcsAntiPassBack_t::nID;
    static constexpr auto Device = &AcsAntiPassBack_t::nDeviceID;
    static constexpr auto Enabled = &AcsAntiPassBack_t::bEnable;
    static constexpr auto Selected = &AcsAntiPassBack_t::bSelected;
    static constexpr auto Query = &Tolvane::RightManagerAnalyse::QueryAntiPassBackInfo;
    static constexpr auto Count = &Tolvane::RightManagerAnalyse::GetAntiPassBackCount;
    static constexpr auto Find = &Tolvane::RightManagerAnalyse::GetAntiPassBackByID;
};

template<>
struct RuleRecord<AcsMultiDoorLock_t>
{
    static constexpr auto Key = &AcsMultiDoorLock_t::id;
    static constexpr auto Device = &AcsMultiDoorLock_t::deviceId;
    static constexpr auto Enabled = &AcsMultiDoorLock_t::enabled;
    static constexpr auto Selected = &AcsMultiDoorLock_t::selected;
    static constexpr auto Query = &Tolvane::RightManagerAnalyse::QueryMultiDoorLockInfo;
    static constexpr auto Count = &Tolvane::RightManagerAnalyse::GetMultiDoorLockCount;
    static constexpr auto Find = &Tolvane::RightManagerAnalyse::GetMultiDoorLockByID;
};

template<>
struct RuleRecord<AcsFirstEnterCard_t>
{
    static constexpr auto Key = &AcsFirstEnterCard_t::id;
    static constexpr auto Device = &AcsFirstEnterCard_t::deviceId;
    static constexpr auto Enabled = &AcsFirstEnterCard_t::enabled;
    static constexpr auto Selected = &AcsFirstEnterCard_t::selected;
    static constexpr auto Query = &Tolvane::RightManagerAnalyse::QueryFirstEnterInfo;
    static constexpr auto Count = &Tolvane::RightManagerAnalyse::GetFirstEnterCount;
    static constexpr auto Find = &Tolvane::RightManagerAnalyse::GetFirstEnterByID;
};

template<>
struct RuleRecord<AcsMultiCard_t>
{
    // The key is text here, such as "12|0" for door 0 of device 12, and is made when the rule is
    // first saved.
    static constexpr auto Key = &AcsMultiCard_t::key;
    static constexpr auto Device = &AcsMultiCard_t::deviceId;
    static constexpr auto Enabled = &AcsMultiCard_t::enabled;
    static constexpr auto Selected = &AcsMultiCard_t::selected;
    static constexpr auto Query = &Tolvane::RightManagerAnalyse::QueryMultiCardInfo;
    static constexpr auto Count = &Tolvane::RightManagerAnalyse::GetMultiCardCount;
    // Takes the key before the rule, unlike the Find of the other kinds; FindStoredRule() allows
    // for it.
    static constexpr auto Find = &Tolvane::RightManagerAnalyse::GetMultiCardByID;
};

// Returns a copy, as plain `auto` drops references, so the key may outlive the rule.
template<class Rule>
auto KeyOf(const Rule& rule)
{
    return rule.*RuleRecord<Rule>::Key;
}

template<class Rule>
int64_t DeviceOf(const Rule& rule)
{
    return rule.*RuleRecord<Rule>::Device;
}

// The rule inside decltype is never built; only its key's type is taken. The compiler cannot
// deduce Rule from a RuleKey, so callers name it, as in FindStoredRule<Rule>(key).
template<class Rule>
using RuleKey = decltype(KeyOf(Rule()));

/// A copy of the rule, switched on or off.
template<class Rule>
Rule Switched(Rule rule, bool on)
{
    // Neither the store nor the controller learns of this until the copy is passed on, as to
    // SwitchStoredRule().
    rule.*RuleRecord<Rule>::Enabled = on;
    return rule;
}

template<class Rule>
std::optional<Rule> FindStoredRule(const RuleKey<Rule>& key)
{
    Rule rule;
    bool found = false;
    // Has to be `if constexpr`: the branch with the other order of arguments is then discarded and
    // need not compile for this kind.
    if constexpr (std::is_same_v<Rule, AcsMultiCard_t>)
        found = std::invoke(RuleRecord<Rule>::Find, Services::Rules(), key, rule);
    else
        found = std::invoke(RuleRecord<Rule>::Find, Services::Rules(), rule, key);
    // An empty answer makes PutBackRule() withdraw the rule from its controller.
    return found ? std::optional(rule) : std::nullopt;
}
