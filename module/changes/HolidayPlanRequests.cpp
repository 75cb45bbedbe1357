/*
 * Copies the holiday day of a time template into a request and sends one such request to each
 * device that the client lists. The request is built anew for each device and filled before its
 * doors are appended, because filling sets the door count back to zero.
 */
#include "HolidayPlanRequests.h"

#include "LineWrites.h"
#include "Lookups.h"
#include "Services.h"

using Request = RbSdk::DevSetACSHolidayPlan;

namespace {

void AppendDoors(Request& request, const DeviceInfo& device)
{
    for (const int64_t channelId : device.channelIds) {
        const auto channel = FindChannel(channelId);
        // Channels that are not found or are no doors are passed over. Once MaxDoors is reached,
        // the remaining doors are left out.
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
    // The index counts from zero where ids count from one: template 1 goes to index 0.
    request->planIndex = timeTemplate.id - 1;
    request->count = 1;
    for (size_t section = 0; section < request->sections.size(); ++section)
        request->sections[section] = {enable, timeTemplate.holidayPlan.holidayDay.sections[section]};
    request->doorCount = 0;
}

void ApplyHolidayPlan(IHostMessageBus* bus, const VornLogic::AcsPlanTempletInfo_t& timeTemplate)
{
    if (!bus)
        return;
    std::vector<DeviceInfo> devices;
    Services::Devices().GetAllDeviceInfo(devices);
    for (const DeviceInfo& device : devices) {
        Request request;
        FillHolidayPlanRequest(&request, timeTemplate, true);
        AppendDoors(request, device);
        // Unanswered, like every holiday plan request: the caller is told nothing of what each device made of it.
        ControllerLine::SendHolidayPlan(device.id, request);
    }
}
