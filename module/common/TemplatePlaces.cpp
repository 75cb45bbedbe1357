#include "TemplatePlaces.h"

#include "Lookups.h"
#include "Services.h"

namespace {

/// 0 when the controller does not hold the template.
int HeldPlace(uint32_t templateId, int64_t deviceId)
{
    std::list<VornLogic::AcsDeviceTemplate_t> templates;
    Services::Data().GetDeviceTimeTemplates(templates, deviceId);
    for (const VornLogic::AcsDeviceTemplate_t& held : templates) {
        if (held.id == templateId)
            return held.place;
    }
    return 0;
}

} // namespace

bool IsTimeZoneModeOne(int64_t deviceId)
{
    const BorrowedDevice device = g_HostServiceTable.m_pDeviceManager ? BorrowDevice(deviceId) : nullptr;
    return !device || device->GetTimeZoneMode() == 1;
}

std::vector<int64_t> ControllersHolding(uint32_t templateId)
{
    std::vector<int64_t> deviceIds;
    Services::Devices().GetAllDeviceIds(deviceIds);
    deviceIds.erase(std::remove_if(deviceIds.begin(), deviceIds.end(),
                                   [&](int64_t deviceId) { return HeldPlace(templateId, deviceId) == 0; }),
                    deviceIds.end());
    return deviceIds;
}

bool PutBackTemplate(uint32_t templateId, int64_t deviceId)
{
    return !FindDevice(deviceId) || HeldPlace(templateId, deviceId) == 0
           || Services::Rules().RightDataDownDeviceAntiPass(deviceId, templateId) != 0;
}

bool TemplatePlaceChange::Take(uint32_t templateId, int64_t deviceId, int place)
{
    if (Services::Data().AddTemplateToDevice(templateId, deviceId, place) != 0)
        return false;
    m_steps.push_back({templateId, deviceId, 0});
    return true;
}

bool TemplatePlaceChange::GiveBack(uint32_t templateId, int64_t deviceId)
{
    const int place = HeldPlace(templateId, deviceId);
    if (Services::Data().RemoveTemplateFromDevice(templateId, deviceId) != 0)
        return false;
    if (place != 0)
        m_steps.push_back({templateId, deviceId, place});
    return true;
}

void TemplatePlaceChange::Undo()
{
    for (; !m_steps.empty(); m_steps.pop_back()) {
        const Step& step = m_steps.back();
        if (step.placeGivenBack != 0)
            Services::Data().AddTemplateToDevice(step.templateId, step.deviceId, step.placeGivenBack);
        else
            Services::Data().RemoveTemplateFromDevice(step.templateId, step.deviceId);
    }
}
