#pragma once

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class WayBackKind;

// A controller that misses its way back, as one that is offline, is owed it: it is given what the store holds when it
// comes back. The debt is kept here for the running program, whether or not the client keeps a record of changes under
// way; where it does, the record is the same debt, which only outlasts the program too. A debt belongs to the client's
// services of its time, as OwedUndos' do.
namespace OwedPutBacks {

struct Debt
{
    uint64_t id;
    int64_t deviceId;
    const WayBackKind* kind;
    QByteArray record;
    int64_t changeId; ///< The client's record of the same debt, or 0.
};

/// Runs once, when the debt is settled: its way back was taken, or the controller took what replaces it. It gives
/// back what the controller may follow until then, such as template places. A debt that goes with the services of
/// its time drops it unrun, leaving that to the next start.
using Settled = std::function<void()>;

Debt Owe(int64_t deviceId, const WayBackKind& kind, const QByteArray& record, int64_t changeId, Settled settled = {});
/// Oldest first; with a device id, only those of that controller.
std::vector<Debt> Owed(std::optional<int64_t> deviceId = std::nullopt);
/// Once the controller has been given what the store holds, or has taken what replaces it. Runs its Settled.
void Forget(uint64_t id);
/// The same, for a debt that its record in the client's journal names.
void ForgetChange(int64_t changeId);

} // namespace OwedPutBacks
