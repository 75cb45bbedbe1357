/*
 * Offers the event categories to choose from, and writes the chosen events and tree nodes into the
 * store's query condition. CategoryChoices() supplies the code lists from which AdmitEvents()
 * picks, while AdmitNode() adds one controller or door with each call.
 */
#include "QueryCondition.h"

#include "EventVocabulary.h"
#include "changes/Lookups.h"
#include "changes/Services.h"
#include "models/TreeRoles.h"

#include <QCoreApplication>

std::vector<CategoryChoice> CategoryChoices()
{
    using Events = EventVocabulary;
    // Built anew on each call, so the names follow the current translation. The first choice has
    // no codes and a null function for names, which a caller must test before using it.
    return {
        {QCoreApplication::translate("EventCenterWidget", "All"), {}, nullptr},
        {QCoreApplication::translate("EventCenterWidget", "Alarm"), Events::AlarmEventList, Events::GetAlarmEventName},
        {QCoreApplication::translate("EventCenterWidget", "Normal"), Events::NormalEventList,
         Events::GetNormalEventName},
        {QCoreApplication::translate("EventCenterWidget", "Unnormal"), Events::UnnormalEventList,
         Events::GetUnnormalEventName},
    };
}

void AdmitEvents(EventLogQueryCond_t& condition, const CategoryChoice& category, int code)
{
    QStringList codes;
    for (const int offered : category.codes) {
        // EventCode::All admits the whole list. A code that the category does not offer leaves the
        // text empty, just as a category without codes does.
        if (code == EventCode::All || code == offered)
            codes << QString::number(offered);
    }
    condition.strEventCodes = codes.join(',').toStdString();
}

void AdmitNode(EventLogQueryCond_t& condition, int nodeType, int64_t id)
{
    // Both lists grow together: the door at an index belongs to the device at the same index.
    const auto admit = [&](int64_t deviceId, const std::string& door) {
        condition.vecDevice.push_back(DeviceName(deviceId).toStdString());
        condition.vecDoor.push_back(door);
    };

    if (nodeType == NodeType::Device) {
        // A device node names no door, so its entry is empty.
        admit(id, {});
    } else if (nodeType == NodeType::Channel) {
        const auto channel = FindChannel(id);
        // A channel that is not found, or whose device is no access controller, adds nothing.
        if (channel && Services::Devices().GetDeviceType(channel->deviceId) == DeviceType::AccessController)
            admit(channel->deviceId, channel->name);
    }
}
