#include "TemplateDeletion.h"

#include "HolidayPlanRequests.h"
#include "LineWrites.h"
#include "Services.h"

#include <algorithm>

namespace {

void DisableHolidayPlan(const VornLogic::AcsPlanTempletInfo_t& timeTemplate)
{
    std::vector<ChannelInfo> channels;
    Services::Devices().GetAllChannels(channels);
    const auto door = std::find_if(channels.begin(), channels.end(),
                                   [](const ChannelInfo& channel) { return channel.type == ChannelType::Door; });
    if (door == channels.end())
        return;

    RbSdk::DevSetACSHolidayPlan request;
    FillHolidayPlanRequest(&request, timeTemplate, false);
    // Unanswered: a controller that misses it keeps the plan, which no door follows once the template has gone.
    ControllerLine::SendHolidayPlanDisable(door->deviceId, request);
}

} // namespace

int StoreTemplateDeletion(IHostMessageBus* bus, const VornLogic::AcsPlanTempletInfo_t& timeTemplate)
{
    // The store first: a template that it keeps must keep its plan at the controller too.
    const int result = Services::Data().DeleteTimeTemplate(timeTemplate.id);
    if (result == 0 && bus)
        DisableHolidayPlan(timeTemplate);
    return result;
}
