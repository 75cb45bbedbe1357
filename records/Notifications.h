#pragma once

#include "Events.h"
#include "Rules.h"

#include <variant>

/// The id of a notification is that of a device unless noted.
enum class Notification : int {
    // Through Notify()
    DeviceDeleted = 1020,
    DeviceChanged = 1021,  ///< It was renamed, or went online or offline.
    ChannelRenamed = 1031, ///< The id is the channel's; the payload is its new name.
    DoorAntiPassBackRead = 1159,
    DoorAntiPassBackWritten = 1160,
    OpenDoorRouteRead = 1161,
    OpenDoorRouteWritten = 1162,
    CardDrawStarted = 1169,
    CardDrawStopped = 1170,
    WyvLogDrawStarted = 1171,
    WyvLogDrawStopped = 1172,
    LogDrawStarted = 1173,
    LogDrawStopped = 1174,
    DeviceAntiPassBackWritten = 1187,
    InterDoorLockWritten = 1189, ///< The payload is the lock index.

    // Through NotifyEvent()
    DeviceAdded = 1040,
    CardRecordsDrawn = 1176,
    LogsDrawn = 1177,
    AlarmsDrawn = 1179,
};

template<class Item>
struct DrawnBatch
{
    std::vector<Item> items;
    uint32_t total = 0; ///< Card records only: how many the controller has to deliver in all.
    bool final = false;
};

/// The payload of DoorAntiPassBackRead.
struct DoorAntiPassBackState
{
    int32_t doorIndex = 0;
    bool enabled = false;
};

struct LogicNotifyInfo
{
    using Payload = std::variant<std::monostate, std::string, int32_t, DoorAntiPassBackState, AcsAntiPassBack_t,
                                 DrawnBatch<DevCardRecItem_t>, DrawnBatch<DevLogItem_t>, DrawnBatch<DevAlarmItem_t>>;

    Notification code{};
    int result = 0; ///< 0 is success. A failure may come without its payload.
    int64_t id = 0;
    Payload payload{};
};

namespace VornLogic {

/// Called on threads of the client, never on the UI thread. The notification is valid only during the call.
class IVornLogicObserver
{
public:
    virtual int Notify(const LogicNotifyInfo* info) = 0;
    virtual int NotifyEvent(const LogicNotifyInfo* info) = 0;

protected:
    ~IVornLogicObserver() = default;
};

} // namespace VornLogic
