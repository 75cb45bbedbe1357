/*
 * Turns the holiday day of a time template into device configuration requests and hands them to
 * the message bus. Both senders fill their request the same way, with no doors in it; only the
 * applying one then adds the doors of the device it is about to address.
 */
#include "HolidayPlanRequests.h"

#include "changes/Lookups.h"
#include "changes/Services.h"

using Request = RbSdk::DevSetACSHolidayPlan;

namespace {

// Appends at doorCount, so that count has to be set beforehand. Channels that the lookup does not
// find, channels that are no doors, and doors beyond MaxDoors are passed over.
void AppendDoors(Request& request, const DeviceInfo& device)
{
    for (const int64_t channelId : device.channelIds) {
        const auto channel = FindChannel(channelId);
        if (channel && channel->type == ChannelType::Door && request.doorCount < Request::MaxDoors)
            request.doorNumbers[request.doorCount++] = channel->number;
    }
}

} // namespace

void FillHolidayPlanRequest(Request* request, const VornLogic::AcsPlanTempletInfo_t& timeTemplate, bool enable)
{
    request->templateId = timeTemplate.id;
    request->templateName = timeTemplate.name;
    request->enable = enable;
    // Template 3 goes out with plan index 2.
    request->planIndex = timeTemplate.id - 1;
    request->count = 1;
    for (size_t section = 0; section < request->sections.size(); ++section)
        request->sections[section] = {enable, timeTemplate.holidayPlan.holidayDay.sections[section]};
    // AppendDoors counts on from here.
    request->doorCount = 0;
}

void DisableHolidayPlan(IHostMessageBus& bus, const VornLogic::AcsPlanTempletInfo_t& timeTemplate)
{
    std::vector<ChannelInfo> channels;
    Services::Devices().GetAllChannels(channels);
    const auto door = std::find_if(channels.begin(), channels.end(),
                                   [](const ChannelInfo& channel) { return channel.type == ChannelType::Door; });
    // Without a door there is no controller to address, so nothing is sent.
    if (door == channels.end())
        return;

    Request request;
    FillHolidayPlanRequest(&request, timeTemplate, false);
    bus.SendDeviceConfig(int(door->deviceId), &request);
}

void ApplyHolidayPlan(IHostMessageBus& bus, const VornLogic::AcsPlanTempletInfo_t& timeTemplate)
{
    std::vector<DeviceInfo> devices;
    Services::Devices().GetAllDeviceInfo(devices);
    for (const DeviceInfo& device : devices) {
        Request request;
        FillHolidayPlanRequest(&request, timeTemplate, true);
        AppendDoors(request, device);
        bus.SendDeviceConfigDirect(int(device.id), &request);
    }
}
