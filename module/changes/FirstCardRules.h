#pragma once

#include "records/Persons.h"
#include "records/Rules.h"

#include <functional>

class ControllerRollback;

// A first-card rule is three things in the store: the rule, its persons and a place for its template. A change that
// fails takes all three back; what the store refuses to take back is owed (OwedUndos), and the controller is left as it
// is until a later change settles that.

using FirstCardUsers = std::vector<Tolvane::AcsFirstEnterCardUser>;

/// Picks the text for a rule's status from those of the view that shows it.
QString StatusText(uint32_t status, const QString& keepOpen, const QString& normal, const QString& other);

FirstCardUsers StoredFirstCardUsers(uint32_t ruleId);
FirstCardUsers MakeFirstCardUsers(uint32_t ruleId, const std::vector<VornModel::_PERSON>& persons);

/// How far the download has come, in percent: 0 as it starts and 100 once it has ended.
using DownloadProgress = std::function<void(int percent)>;

/// Stores first, because a download takes the persons and the template's place from the store, and then sends the rule
/// to its controller. After a failure `differing` has the controller if it could not be given back what the store
/// holds. A change that the store will not take back once all of it is stored stands, whatever the controller
/// answered: it is then given what the store holds, and `differing` has it if it did not take that either.
[[nodiscard]] bool SaveFirstCardRule(const AcsFirstEnterCard_t& rule, const FirstCardUsers& users, bool adding,
                                     const DownloadProgress& progress, std::vector<int64_t>& differing);

/// The switch's download: the rule as it is, with the persons that the store gives it.
bool DownloadFirstCard(const AcsFirstEnterCard_t& rule);

/// With a rollback, the controller must drop the rule first. True also when the rule is gone already.
[[nodiscard]] bool DeleteFirstCardRule(uint32_t ruleId, ControllerRollback* rollback);
