#include "UnknownItems.h"

#include "AntiPassBackWriter.h"
#include "ControllerLine.h"
#include "OwedPutBacks.h"
#include "RulePutBack.h"
#include "WayBackRecord.h"
#include "changes/Lookups.h"

#include <algorithm>

namespace {

bool IsAntiPassBack(int kind)
{
    return kind == int(Notification::DoorAntiPassBackWritten) || kind == int(Notification::OpenDoorRouteWritten)
           || kind == int(Notification::DeviceAntiPassBackWritten);
}

/// Those of the items that the store can give back.
std::vector<std::pair<int, int>> Sendable(std::vector<std::pair<int, int>> items)
{
    items.erase(std::remove_if(items.begin(), items.end(),
                               [](const std::pair<int, int>& item) {
                                   return item.first != int(Notification::InterDoorLockWritten)
                                          && !IsAntiPassBack(item.first);
                               }),
                items.end());
    return items;
}

bool SendStoredAbLocks(int64_t deviceId, int lockIndex)
{
    std::vector<AcsMultiDoorLock_t> rules;
    Services::Rules().GetMultiDoorLockByDeviceID(deviceId, rules);
    bool taken = true;
    bool sent = false;
    for (const AcsMultiDoorLock_t& rule : rules) {
        if (rule.abLock && (lockIndex == ControllerLine::AnyIndex || int(rule.lockIndex) == lockIndex)) {
            taken &= SendStoredRule(rule);
            sent = true;
        }
    }
    if (sent || lockIndex == ControllerLine::AnyIndex)
        return taken;
    // The store holds no AB lock there: the controller is to hold it switched off.
    AcsMultiDoorLock_t none;
    none.deviceId = deviceId;
    none.abLock = true;
    none.lockIndex = uint32_t(lockIndex);
    return WithdrawRule(none);
}

bool SendStoredAntiPassBack(int64_t deviceId)
{
    ControllerReplies replies;
    AntiPassBackWriter writer(replies);
    const std::vector<AcsAntiPassBack_t> rules = StoredRulesOfDevice(deviceId);
    const auto deviceLevel = std::find_if(rules.rbegin(), rules.rend(),
                                          [](const AcsAntiPassBack_t& rule) { return rule.nDeviceLevel != 0; });
    if (deviceLevel != rules.rend())
        return writer.SendStored(*deviceLevel);
    AcsAntiPassBack_t none;
    none.nDeviceID = uint32_t(deviceId);
    return writer.Withdraw(none);
}

bool PutBackUnknownItems(int64_t deviceId, const QByteArray& record)
{
    std::vector<qint32> kinds;
    std::vector<qint32> indexes;
    // What cannot be read names nothing that could be put back, and a controller that the client no longer knows holds
    // nothing.
    if (!ReadRecord(record, kinds, indexes) || kinds.size() != indexes.size() || !FindDevice(deviceId))
        return true;
    bool taken = true;
    bool antiPassBackSent = false;
    for (std::size_t item = 0; item < kinds.size(); ++item) {
        if (kinds[item] == int(Notification::InterDoorLockWritten)) {
            taken &= SendStoredAbLocks(deviceId, indexes[item]);
        } else if (IsAntiPassBack(kinds[item]) && !antiPassBackSent) {
            taken &= SendStoredAntiPassBack(deviceId);
            antiPassBackSent = true;
        }
    }
    return taken;
}

} // namespace

const WayBackKind UnknownItemsWayBack{"unknown items", WayBackKind::Rules, &PutBackUnknownItems};

bool OweWhatTheStoreHolds(int64_t deviceId)
{
    const std::vector<std::pair<int, int>> items = Sendable(ControllerLine::UnknownItems(deviceId));
    if (items.empty())
        return false;
    std::vector<qint32> kinds;
    std::vector<qint32> indexes;
    for (const auto& [kind, index] : items) {
        kinds.push_back(kind);
        indexes.push_back(index);
    }
    const QByteArray record = WriteRecord(kinds, indexes);
    const int64_t changeId = BeginChangeRecord(deviceId, UnknownItemsWayBack, record);
    // Nothing of this run ends it but the put-back.
    ControllerLine::Release(changeId);
    static_cast<void>(OwedPutBacks::Owe(deviceId, UnknownItemsWayBack, record, changeId));
    return true;
}
