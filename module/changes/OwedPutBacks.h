#pragma once

#include <QByteArray>

#include <cstdint>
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

void Owe(int64_t deviceId, const WayBackKind& kind, const QByteArray& record, int64_t changeId);
/// Oldest first; with a device id, only those of that controller.
std::vector<Debt> Owed(std::optional<int64_t> deviceId = std::nullopt);
/// Once the controller has been given what the store holds.
void Forget(uint64_t id);
/// The same, for a debt that its record in the client's journal names.
void ForgetChange(int64_t changeId);

} // namespace OwedPutBacks
