#include "OwedPutBacks.h"

#include "shell/HostServiceTable.h"

#include <algorithm>
#include <iterator>
#include <mutex>

namespace {

struct Kept
{
    OwedPutBacks::Debt debt;
    OwedPutBacks::Settled settled;
    unsigned services; ///< The generation of the client's services that the debt belongs to.
};

std::mutex s_mutex;
std::vector<Kept> s_kept; ///< Guarded by s_mutex.
uint64_t s_lastId = 0;    ///< Guarded by s_mutex.

/// With the mutex held. What it answers is to be dropped once the mutex is free, since a Settled may own what takes
/// locks of its own as it goes.
std::vector<Kept> DropStale()
{
    const unsigned services = g_HostServiceTable.m_generation;
    const auto stale = std::stable_partition(s_kept.begin(), s_kept.end(),
                                             [&](const Kept& kept) { return kept.services == services; });
    std::vector<Kept> dropped(std::make_move_iterator(stale), std::make_move_iterator(s_kept.end()));
    s_kept.erase(stale, s_kept.end());
    return dropped;
}

template<class Predicate>
void ForgetIf(Predicate predicate)
{
    std::vector<OwedPutBacks::Settled> settled;
    std::vector<Kept> dropped;
    {
        const std::lock_guard<std::mutex> lock(s_mutex);
        // A Settled of earlier services must not give places back in these.
        dropped = DropStale();
        for (Kept& kept : s_kept) {
            if (predicate(kept.debt) && kept.settled)
                settled.push_back(std::move(kept.settled));
        }
        s_kept.erase(
            std::remove_if(s_kept.begin(), s_kept.end(), [&](const Kept& kept) { return predicate(kept.debt); }),
            s_kept.end());
    }
    // Outside the lock: giving places back writes to the store, which may owe an undo or end a record in turn.
    for (const OwedPutBacks::Settled& each : settled)
        each();
}

} // namespace

OwedPutBacks::Debt OwedPutBacks::Owe(int64_t deviceId, const WayBackKind& kind, const QByteArray& record,
                                     int64_t changeId, Settled settled)
{
    std::vector<Kept> dropped;
    const std::lock_guard<std::mutex> lock(s_mutex);
    dropped = DropStale();
    const Debt debt{++s_lastId, deviceId, &kind, record, changeId};
    s_kept.push_back({debt, std::move(settled), g_HostServiceTable.m_generation});
    return debt;
}

std::vector<OwedPutBacks::Debt> OwedPutBacks::Owed(std::optional<int64_t> deviceId)
{
    std::vector<Kept> dropped;
    const std::lock_guard<std::mutex> lock(s_mutex);
    dropped = DropStale();
    std::vector<Debt> owed;
    for (const Kept& kept : s_kept) {
        if (!deviceId || kept.debt.deviceId == *deviceId)
            owed.push_back(kept.debt);
    }
    return owed;
}

void OwedPutBacks::Forget(uint64_t id)
{
    ForgetIf([id](const Debt& debt) { return debt.id == id; });
}

void OwedPutBacks::ForgetChange(int64_t changeId)
{
    if (changeId != 0)
        ForgetIf([changeId](const Debt& debt) { return debt.changeId == changeId; });
}
