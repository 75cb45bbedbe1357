#pragma once

#include "Listeners.h"
#include "records/Notifications.h"

namespace StandIn {

/// The int result of a call, a notification or a bus message.
constexpr int ResultOf(bool succeeded)
{
    return succeeded ? 0 : -1;
}

class Observers : public Listeners<VornLogic::IVornLogicObserver*>
{
public:
    /// Only on the courier's thread.
    void Deliver(const LogicNotifyInfo& info)
    {
        const bool isEvent = info.code == Notification::DeviceAdded || info.code == Notification::CardRecordsDrawn
                             || info.code == Notification::LogsDrawn || info.code == Notification::AlarmsDrawn;
        CallEach([&](auto* observer) { return isEvent ? observer->NotifyEvent(&info) : observer->Notify(&info); });
    }
};

} // namespace StandIn
