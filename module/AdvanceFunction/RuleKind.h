#pragma once

#include "changes/Services.h"
#include "common/Styling.h"

#include <functional>
#include <optional>

// What lets one card, grid, table and page serve the four kinds of rules, whose records name things differently.

template<class Rule>
struct RuleKind;

template<>
struct RuleKind<AcsAntiPassBack_t>
{
    static constexpr auto Key = &AcsAntiPassBack_t::nID;
    static constexpr auto Device = &AcsAntiPassBack_t::nDeviceID;
    static constexpr auto Enabled = &AcsAntiPassBack_t::bEnable;
    static constexpr auto Selected = &AcsAntiPassBack_t::bSelected;
    static constexpr auto Query = &Tolvane::RightManagerAnalyse::QueryAntiPassBackInfo;
    static constexpr auto Count = &Tolvane::RightManagerAnalyse::GetAntiPassBackCount;
    static constexpr auto Find = &Tolvane::RightManagerAnalyse::GetAntiPassBackByID;
    static constexpr auto Folder = SkinFolder::Rules;
    static constexpr auto CardPageFolder = SkinFolder::Rules;
};

template<>
struct RuleKind<AcsMultiDoorLock_t>
{
    static constexpr auto Key = &AcsMultiDoorLock_t::id;
    static constexpr auto Device = &AcsMultiDoorLock_t::deviceId;
    static constexpr auto Enabled = &AcsMultiDoorLock_t::enabled;
    static constexpr auto Selected = &AcsMultiDoorLock_t::selected;
    static constexpr auto Query = &Tolvane::RightManagerAnalyse::QueryMultiDoorLockInfo;
    static constexpr auto Count = &Tolvane::RightManagerAnalyse::GetMultiDoorLockCount;
    static constexpr auto Find = &Tolvane::RightManagerAnalyse::GetMultiDoorLockByID;
    static constexpr auto Folder = SkinFolder::InterDoorLock;
    static constexpr auto CardPageFolder = SkinFolder::InterDoorLockCards;
};

template<>
struct RuleKind<AcsFirstEnterCard_t>
{
    static constexpr auto Key = &AcsFirstEnterCard_t::id;
    static constexpr auto Device = &AcsFirstEnterCard_t::deviceId;
    static constexpr auto Enabled = &AcsFirstEnterCard_t::enabled;
    static constexpr auto Selected = &AcsFirstEnterCard_t::selected;
    static constexpr auto Query = &Tolvane::RightManagerAnalyse::QueryFirstEnterInfo;
    static constexpr auto Count = &Tolvane::RightManagerAnalyse::GetFirstEnterCount;
    static constexpr auto Find = &Tolvane::RightManagerAnalyse::GetFirstEnterByID;
    static constexpr auto Folder = SkinFolder::FirstCard;
    static constexpr auto CardPageFolder = SkinFolder::FirstCard;
};

template<>
struct RuleKind<AcsMultiCard_t>
{
    static constexpr auto Key = &AcsMultiCard_t::key;
    static constexpr auto Device = &AcsMultiCard_t::deviceId;
    static constexpr auto Enabled = &AcsMultiCard_t::enabled;
    static constexpr auto Selected = &AcsMultiCard_t::selected;
    static constexpr auto Query = &Tolvane::RightManagerAnalyse::QueryMultiCardInfo;
    static constexpr auto Count = &Tolvane::RightManagerAnalyse::GetMultiCardCount;
    static constexpr auto Find = &Tolvane::RightManagerAnalyse::GetMultiCardByID;
    static constexpr auto Folder = SkinFolder::MultiCard;
    static constexpr auto CardPageFolder = SkinFolder::MultiCard;
};

template<class Rule>
auto KeyOf(const Rule& rule)
{
    return rule.*RuleKind<Rule>::Key;
}

template<class Rule>
int64_t DeviceOf(const Rule& rule)
{
    return rule.*RuleKind<Rule>::Device;
}

template<class Rule>
using RuleKey = decltype(KeyOf(Rule()));

/// A copy of the rule, switched on or off.
template<class Rule>
Rule Switched(Rule rule, bool on)
{
    rule.*RuleKind<Rule>::Enabled = on;
    return rule;
}

template<class Rule>
std::optional<Rule> FindStoredRule(const RuleKey<Rule>& key)
{
    Rule rule;
    bool found = false;
    if constexpr (std::is_same_v<Rule, AcsMultiCard_t>)
        found = std::invoke(RuleKind<Rule>::Find, Services::Rules(), key, rule);
    else
        found = std::invoke(RuleKind<Rule>::Find, Services::Rules(), rule, key);
    return found ? std::optional(rule) : std::nullopt;
}

/// While this holds, every change of a rule is dropped without a message.
inline bool IsGroupDownloadRunning()
{
    return Services::Rules().IsRuningGroupRightDown();
}

/// A text that the kinds have in common, marked with the context "RulePages". A translation in the context of the
/// class that shows it comes first.
QString KindText(const QMetaObject& shownBy, const char* source);

/// Applies the style sheet that is named after the class, on top of one that the kinds share.
void ApplyClassStyleSheet(QWidget* widget, const QMetaObject& type, const char* folder, const QString& sharedFile = {});
