/*
 * Keeps the list of bus subscribers and passes configuration reads and writes on to the fleet,
 * whose answers come back to the subscribers through Reply().
 */
#pragma once

#include "Fleet.h"
#include "Listeners.h"
#include "records/MessageBus.h"

namespace StandIn {

class MessageBus final : public IHostMessageBus
{
public:
    // The fleet must outlive the bus, and the bus must outlive the replies it has asked for, since
    // they capture it.
    explicit MessageBus(Fleet& fleet)
        : m_fleet(fleet)
    {
    }

    // Callback and userData together identify a subscriber: the same pair is added once, but one
    // callback with two userData values is called twice.
    void Subscribe(HostBusCallback callback, void* userData) override { m_subscribers.Add({callback, userData}); }
    void Unsubscribe(HostBusCallback callback, void* userData) override { m_subscribers.Remove({callback, userData}); }
    void UnsubscribeAll() { m_subscribers.Clear(); }
    void Reserved3() override {}

    void RequestDeviceConfig(int deviceId, int channel, int configKind) override;
    void SetDeviceConfig(int deviceId, int channel, const RbSdk::IDevConfigEx* config) override;
    void SendDeviceConfig(int deviceId, const RbSdk::IDevConfigEx* config) override;
    void SendDeviceConfigDirect(int deviceId, const RbSdk::IDevConfigEx* config) override;

private:
    void Reply(HostBusMessage::Type type, int deviceId, HostBusMessage::Subject subject, bool succeeded,
               RbSdk::IDevConfigEx& config);

    Fleet& m_fleet;
    Listeners<std::pair<HostBusCallback, void*>> m_subscribers;
};

} // namespace StandIn
