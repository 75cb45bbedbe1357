#include "OwedUndos.h"

#include "Lookups.h"
#include "shell/HostServiceTable.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

struct Debt
{
    int64_t deviceId;
    unsigned services; ///< The generation of the client's services whose store refused the undo.
    OwedUndos::Undo undo;
    OwedUndos::Settled settled;
};

std::mutex s_mutex;
std::vector<Debt> s_debts; ///< Guarded by s_mutex.

} // namespace

void OwedUndos::Owe(int64_t deviceId, Undo undo, Settled settled)
{
    // What the store keeps of a controller that the client has deleted goes with it, and nothing is left to send.
    if (!FindDevice(deviceId))
        return;
    const std::lock_guard<std::mutex> lock(s_mutex);
    s_debts.push_back({deviceId, g_HostServiceTable.m_generation, std::move(undo), std::move(settled)});
}

namespace {

void SettleWhere(const std::function<bool(int64_t deviceId)>& isSettled)
{
    std::vector<OwedUndos::Settled> settled;
    {
        const std::lock_guard<std::mutex> lock(s_mutex);
        const unsigned services = g_HostServiceTable.m_generation;
        s_debts.erase(std::remove_if(s_debts.begin(), s_debts.end(),
                                     [&](const Debt& debt) {
                                         if (debt.services != services || !FindDevice(debt.deviceId))
                                             return true;
                                         if (!isSettled(debt.deviceId) || !debt.undo())
                                             return false;
                                         if (debt.settled)
                                             settled.push_back(debt.settled);
                                         return true;
                                     }),
                      s_debts.end());
    }
    // Sent once the store is whole again, as a rule's download reads its template's place from the store.
    for (const OwedUndos::Settled& send : settled)
        send();
}

} // namespace

void OwedUndos::Settle()
{
    SettleWhere([](int64_t /*deviceId*/) { return true; });
}

void OwedUndos::Settle(const std::vector<int64_t>& deviceIds)
{
    SettleWhere(
        [&](int64_t deviceId) { return std::find(deviceIds.begin(), deviceIds.end(), deviceId) != deviceIds.end(); });
}

bool OwedUndos::IsAnyOwed()
{
    const std::lock_guard<std::mutex> lock(s_mutex);
    const unsigned services = g_HostServiceTable.m_generation;
    return std::any_of(s_debts.begin(), s_debts.end(), [&](const Debt& debt) { return debt.services == services; });
}

bool OwedUndos::IsOwedAt(int64_t deviceId)
{
    if (!FindDevice(deviceId))
        return false;
    const std::lock_guard<std::mutex> lock(s_mutex);
    const unsigned services = g_HostServiceTable.m_generation;
    return std::any_of(s_debts.begin(), s_debts.end(),
                       [&](const Debt& debt) { return debt.services == services && debt.deviceId == deviceId; });
}
