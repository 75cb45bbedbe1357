#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// An undo that the store refuses, as while another connection locks it, leaves the store with a part of a change that
// failed. The undo is then owed: each change first tries the owed undos again, so that the part does not stay until the
// next start, and gives the controllers of those that the store takes what it then holds. A debt belongs to the
// client's services of its time; services that were reset since took their debts with them, and the next start gives
// those controllers what their store holds, from the record of changes under way. A debt at a controller that the
// client no longer knows ends unsettled: what the store kept of it goes with the controller.
namespace OwedUndos {

/// False while the store refuses it. It may be tried any number of times.
using Undo = std::function<bool()>;
/// Gives the controller what the store holds once the undo has been taken.
using Settled = std::function<void()>;

void Owe(int64_t deviceId, Undo undo, Settled settled = {});
/// Tries the owed undos again, in the order in which they were owed. The controllers are given what the store holds
/// once every undo that the store takes has been taken.
void Settle();
/// The same for the debts at those controllers alone, for a job that holds their turns only.
void Settle(const std::vector<int64_t>& deviceIds);
bool IsAnyOwed();
/// True while an undo at the controller is owed: until the store takes it, the controller may follow what the store
/// is yet to take back, whatever way back it was given.
bool IsOwedAt(int64_t deviceId);

} // namespace OwedUndos
