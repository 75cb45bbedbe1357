#pragma once

#include "records/Rules.h"

#include <optional>

// A controller keeps one set of door settings, and every door-by-door rule that is saved sends it all of them: of two
// such rules switched on at one controller, it follows the one saved last, and the other is in force nowhere.

/// Empty when the rule is in force, or when the rule service cannot tell. Otherwise the name of the rule that its
/// controller follows instead, itself empty when the controller follows none: a later change switched its doors off.
std::optional<QString> RuleFollowedInstead(const AcsAntiPassBack_t& rule);

/// What the lists say of a rule that is not in force, given what RuleFollowedInstead() answered.
QString NotInForceText(const QString& deviceName, const QString& followed);
