/*
 * Turns bus calls into work for the controllers and turns the outcome into messages for the
 * subscribers. A write is copied, wrapped in a change that edits the controller's state, and
 * handed to the fleet; a door read goes to the controller itself. Reads and SetDeviceConfig end in
 * Reply(), while SendDeviceConfig takes the same write path and drops the result.
 */
#include "MessageBus.h"

#include "Observers.h"

namespace StandIn {

namespace {

constexpr int NoChannel = -1;

using Config = std::shared_ptr<RbSdk::IDevConfigEx>;

// The pass-count clear is a one-time command, not a setting: a record with clearPassCount 1 is
// stored with 0 and raises passCounterClears by one. An unknown door index leaves the state
// untouched.
bool SetDoor(ControllerState& state, int doorIndex, const AcsDoorCfgData& config)
{
    AcsDoorCfgData* door = Lookup(state.doors, doorIndex);
    if (!door)
        return false;
    *door = config;
    if (std::exchange(door->clearPassCount, 0) != 0)
        ++state.passCounterClears;
    return true;
}

Controller::Change ChangeFor(const Config& config, int channel)
{
    // The capture shares ownership, so the record lives until the change runs. A null config fails
    // both casts, and the change then returns false without touching the state.
    return [config, channel](ControllerState& state) {
        if (const auto* door = dynamic_cast<const AcsDoorCfgData*>(config.get()))
            return SetDoor(state, channel, *door);

        const auto* plan = dynamic_cast<const RbSdk::DevSetACSHolidayPlan*>(config.get());
        if (plan)
            state.holidayPlans[plan->planIndex] = *plan;
        return plan != nullptr;
    };
}

Config CopyOf(const RbSdk::IDevConfigEx* config)
{
    return Config(config ? config->Clone() : nullptr);
}

} // namespace

void MessageBus::RequestDeviceConfig(int deviceId, int channel, int configKind)
{
    // A failure carries a record too, since receivers drop a reply without one.
    const auto reply = [this, deviceId, channel, configKind](const std::optional<AcsDoorCfgData>& door) {
        AcsDoorCfgData config = door.value_or(AcsDoorCfgData());
        Reply(HostBusMessage::ConfigReply, deviceId, {channel, configKind}, door.has_value(), config);
    };

    // An unknown device or another kind of record still gets an answer, a failed one, which is
    // posted rather than delivered from inside this call.
    Controller* controller = m_fleet.Find(deviceId);
    if (controller && configKind == RbSdk::DoorConfigKind)
        controller->ReadDoor(channel, reply);
    else
        m_fleet.Post([reply] { reply(std::nullopt); });
}

void MessageBus::SetDeviceConfig(int deviceId, int channel, const RbSdk::IDevConfigEx* config)
{
    const Config copy = CopyOf(config);
    // Reply() needs a record to point at, so a null config is answered with a default door record.
    // Otherwise subscribers get back the values as sent, including a clearPassCount that the
    // stored door no longer has.
    const Config echo = copy ? copy : std::make_shared<AcsDoorCfgData>();
    const Controller::DoorRecordFromTheWindow allowed;
    m_fleet.Write(deviceId, ChangeFor(copy, channel), [this, deviceId, channel, echo](bool succeeded) {
        Reply(HostBusMessage::WriteReply, deviceId, {channel, echo->kind}, succeeded, *echo);
    });
}

void MessageBus::SendDeviceConfig(int deviceId, const RbSdk::IDevConfigEx* config)
{
    m_fleet.Write(deviceId, ChangeFor(CopyOf(config), NoChannel), [](bool) {});
}

void MessageBus::SendDeviceConfigDirect(int deviceId, const RbSdk::IDevConfigEx* config)
{
    SendDeviceConfig(deviceId, config);
}

void MessageBus::Reply(HostBusMessage::Type type, int deviceId, HostBusMessage::Subject subject, bool succeeded,
                       RbSdk::IDevConfigEx& config)
{
    HostBusMessage message;
    message.type = type;
    message.result = ResultOf(succeeded);
    message.deviceId = deviceId;
    message.subject = subject;
    // The message and its record are only borrowed for the length of the callback; a subscriber
    // that needs them later must copy them.
    message.config = &config;
    m_subscribers.CallEach([&](const auto& subscriber) { subscriber.first(this, &message, subscriber.second); });
}

} // namespace StandIn
