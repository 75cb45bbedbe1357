#include "OwedPutBacks.h"

#include "shell/HostServiceTable.h"

#include <algorithm>
#include <mutex>

namespace {

struct Kept
{
    OwedPutBacks::Debt debt;
    unsigned services; ///< The generation of the client's services that the debt belongs to.
};

std::mutex s_mutex;
std::vector<Kept> s_kept; ///< Guarded by s_mutex.
uint64_t s_lastId = 0;    ///< Guarded by s_mutex.

/// With the mutex held.
void DropStale()
{
    const unsigned services = g_HostServiceTable.m_generation;
    s_kept.erase(
        std::remove_if(s_kept.begin(), s_kept.end(), [&](const Kept& kept) { return kept.services != services; }),
        s_kept.end());
}

template<class Predicate>
void ForgetIf(Predicate predicate)
{
    const std::lock_guard<std::mutex> lock(s_mutex);
    s_kept.erase(std::remove_if(s_kept.begin(), s_kept.end(), [&](const Kept& kept) { return predicate(kept.debt); }),
                 s_kept.end());
}

} // namespace

void OwedPutBacks::Owe(int64_t deviceId, const WayBackKind& kind, const QByteArray& record, int64_t changeId)
{
    const std::lock_guard<std::mutex> lock(s_mutex);
    DropStale();
    s_kept.push_back({{++s_lastId, deviceId, &kind, record, changeId}, g_HostServiceTable.m_generation});
}

std::vector<OwedPutBacks::Debt> OwedPutBacks::Owed(std::optional<int64_t> deviceId)
{
    const std::lock_guard<std::mutex> lock(s_mutex);
    DropStale();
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
