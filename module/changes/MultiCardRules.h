#pragma once

#include "records/Rules.h"

#include <vector>

class ControllerRollback;

// A multi-card rule goes to its controller first, with the members that the store gives its groups, and is stored
// only when that has taken it.

/// With the members that the store gives its groups now.
bool DownloadMultiCard(const AcsMultiCard_t& rule);

/// A new rule takes its key from its door. After a failure `differing` has the controller if it could not be given
/// back what the store holds.
[[nodiscard]] bool SaveMultiCardRule(AcsMultiCard_t rule, bool adding, std::vector<int64_t>& differing);

/// Takes the rule off its controller first when there is a rollback, and then out of the store.
[[nodiscard]] bool DeleteMultiCardRule(AcsMultiCard_t rule, ControllerRollback* rollback);
