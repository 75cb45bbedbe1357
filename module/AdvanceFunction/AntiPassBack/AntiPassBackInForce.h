#pragma once

#include "records/Rules.h"

#include <QStringList>

#include <map>
#include <optional>
#include <vector>

// A controller keeps one set of door settings, and every door-by-door rule that is saved sends it all of them: of two
// such rules switched on at one controller, it follows the one saved last, and the other is in force nowhere.

/// Empty when the rule is in force, or when the rule service cannot tell. Otherwise the name of the rule that its
/// controller follows instead, itself empty when the controller follows none: a later change switched its doors off.
std::optional<QString> RuleFollowedInstead(const AcsAntiPassBack_t& rule);

/// What the lists say of a rule that is not in force, given what RuleFollowedInstead() answered.
QString NotInForceText(const QString& deviceName, const QString& followed);

/// Notes, before a change, which rules of some controllers are in force, so that afterwards the change can name the
/// rules that it has left switched on and in force nowhere, where they were in force before it or followed another
/// rule. Without the rule service's save order it knows of none.
class RulesInForce
{
public:
    RulesInForce() = default;
    explicit RulesInForce(const std::vector<int64_t>& deviceIds);

    /// For each such rule, why it is not in force and what makes its controller follow it.
    QStringList TakenOutOfForce() const;

private:
    std::vector<int64_t> m_deviceIds;
    /// The switched-on rules, each with the key of the rule followed instead: none when in force, 0 when none is.
    std::map<uint32_t, std::optional<uint32_t>> m_followedInstead;
};
