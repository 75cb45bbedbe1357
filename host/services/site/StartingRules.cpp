#include "StartingRules.h"

#include "services/ServiceSet.h"

namespace StandIn {

namespace {

std::vector<std::string> ReaderTexts(const AcsDoorGroup_t& group)
{
    std::vector<std::string> texts;
    texts.reserve(group.numbers.size());
    for (const int32_t reader : group.numbers)
        texts.push_back(std::to_string(reader));
    return texts;
}

void SetDeviceLevel(ControllerState& state, const AcsAntiPassBack_t& rule, int place)
{
    AntiPassBackDeviceCfg& config = state.deviceAntiPassBack[rule.nCentralIndex];
    config = {rule.nCentralIndex, {}, place - 1, rule.bEnable, rule.strName.toStdString()};
    for (const AcsDoorGroup_t& group : rule.vecDoorGroup)
        config.groups.push_back({group.count, ReaderTexts(group)});
}

void SetRoutes(ControllerState& state, const AcsAntiPassBack_t& rule, int readersPerDoor)
{
    const auto resetTime = static_cast<int32_t>(rule.nResetTime);
    int groupIndex = 0;
    for (const AcsDoorGroup_t& group : rule.vecDoorGroup) {
        OpenDoorRoute& route = state.routes[groupIndex / 2];
        if (groupIndex++ % 2 == 0)
            route = {{}, static_cast<int32_t>(rule.nTimeTemplateIndex), resetTime};
        route.groups.push_back({ReaderTexts(group), resetTime});
        for (const int32_t reader : group.numbers)
            state.doorAntiPassBack[(reader - 1) / readersPerDoor] = rule.bEnable;
    }
}

void SetAbLock(ControllerState& state, const AcsMultiDoorLock_t& rule, int place)
{
    AcsAbLockCfg_t& config = state.abLocks[static_cast<int>(rule.lockIndex)];
    config = {rule.lockIndex, {}, static_cast<uint32_t>(place - 1), rule.enabled, rule.name.toStdString()};
    for (const AcsDoorGroup_t& group : rule.groups)
        config.groups.push_back({static_cast<uint32_t>(group.count), group.numbers});
}

void Demand(bool downloaded)
{
    if (!downloaded)
        throw std::runtime_error("Cannot write the site's rules to its controllers");
}

/// Answers the place.
int PlaceTemplate(ServiceSet& services, uint32_t templateId, int64_t deviceId)
{
    services.data.AddTemplateToDevice(templateId, deviceId, 0);
    Demand(services.downloads.SendTemplate(deviceId, templateId));
    return services.data.GetTemplateIndexOnDevice(templateId, deviceId);
}

void Install(ServiceSet& services, const DeviceRecord& device, AcsAntiPassBack_t rule)
{
    const int place = PlaceTemplate(services, rule.nTimeTemplateID, rule.nDeviceID);
    rule.nTimeTemplateIndex = (place - 1) * (device.timeZoneMode == 1 ? 2 : 1);
    services.fleet.Find(rule.nDeviceID)->Alter([&](ControllerState& state) {
        if (rule.nDeviceLevel != 0)
            SetDeviceLevel(state, rule, place);
        else
            SetRoutes(state, rule, device.twoWay ? 2 : 1);
    });
    services.rules.AddAntiPassBack(rule);
}

void Install(ServiceSet& services, const AcsMultiDoorLock_t& rule)
{
    if (rule.abLock) {
        const int place = PlaceTemplate(services, rule.periodId, rule.deviceId);
        services.fleet.Find(rule.deviceId)->Alter([&](ControllerState& state) { SetAbLock(state, rule, place); });
    } else {
        Demand(services.downloads.Send(rule));
    }
    services.rules.AddMultiDoorLock(rule);
}

} // namespace

void InstallRules(const Site& site, const DeviceList& devices, ServiceSet& services)
{
    for (const UserGroup& group : site.userGroups)
        services.rules.AddMultiCardUserGroup(group);
    for (const AcsAntiPassBack_t& rule : site.antiPassBacks)
        Install(services, *devices.Device(rule.nDeviceID), rule);
    for (const AcsMultiDoorLock_t& rule : site.interDoorLocks)
        Install(services, rule);

    for (const auto& [rule, persons] : site.firstCards) {
        services.data.AddTemplateToDevice(rule.templateId, rule.deviceId, 0);
        services.rules.AddFirstEnter(rule);
        services.rules.AddOrDeleteFirstEnterUser(rule.id, persons, {});
        Demand(services.downloads.Send(rule));
    }
    for (const AcsMultiCard_t& rule : site.multiCards) {
        Demand(services.downloads.Send(rule));
        services.rules.AddMultiCard(rule);
    }
}

} // namespace StandIn
