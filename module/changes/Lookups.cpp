/*
 * Each answer is asked of the client's services anew, and nothing is kept between calls. The
 * device and channel calls fill an out-parameter and report 0 for success, which the Find
 * functions turn into an optional. The door lookups and the device and channel names build on
 * those, while department and template names go straight to their service.
 */
#include "Lookups.h"

#include "Services.h"

BorrowedDevice BorrowDevice(int64_t deviceId)
{
    // Wrapped at once, so that Release() runs when the caller's handle goes. A null pointer is
    // never passed to the releaser, as unique_ptr skips its deleter then.
    return BorrowedDevice(Services::Devices().GetDevice(deviceId));
}

std::optional<DeviceInfo> FindDevice(int64_t deviceId)
{
    DeviceInfo device;
    if (Services::Devices().GetDeviceInfo(deviceId, device) != 0)
        return std::nullopt;
    return device;
}

std::optional<ChannelInfo> FindChannel(int64_t channelId)
{
    ChannelInfo channel;
    if (Services::Devices().GetChannelInfo(channelId, channel) != 0)
        return std::nullopt;
    return channel;
}

std::optional<ChannelInfo> FindDoor(int64_t deviceId, int doorIndex)
{
    // Matches the channel's own number, not its place in the list: index 2 finds the door numbered
    // 2 even when it is listed first.
    for (const ChannelInfo& door : DoorsOf(deviceId)) {
        if (door.number == doorIndex)
            return door;
    }
    return std::nullopt;
}

std::vector<ChannelInfo> DoorsOf(int64_t deviceId)
{
    std::vector<int64_t> channelIds;
    Services::Devices().GetChannelIds(deviceId, channelIds);

    std::vector<ChannelInfo> doors;
    for (const int64_t channelId : channelIds) {
        // A channel whose details cannot be read is left out like one that is no door, so the
        // result may be shorter than the list of ids.
        if (const auto channel = FindChannel(channelId); channel && channel->type == ChannelType::Door)
            doors.push_back(*channel);
    }
    return doors;
}

QString DeviceName(int64_t deviceId)
{
    const auto device = FindDevice(deviceId);
    return device ? QString::fromStdString(device->name) : QString();
}

QString ChannelName(int64_t channelId)
{
    const auto channel = FindChannel(channelId);
    return channel ? QString::fromStdString(channel->name) : QString();
}

QString DepartmentName(ulong departmentId)
{
    VornModel::_DepartmentnodeInfo department;
    Services::Users().GetDepartmentByDepID(departmentId, department);
    return Services::Users().ChangeDepStuToString(department);
}

QString TemplateName(uint32_t templateId)
{
    VornLogic::AcsPlanTempletInfo_t timeTemplate;
    Services::Data().GetTimeTemplateByID(templateId, timeTemplate);
    // Works on the fetched record, so it has to stand between the fetch and the reading of the
    // name.
    Services::Rules().GetDefaultTimeTemplateName(timeTemplate);
    return QString::fromStdString(timeTemplate.name);
}

std::list<VornLogic::AcsPlanTempletInfo_t> AllTemplates()
{
    std::list<VornLogic::AcsPlanTempletInfo_t> templates;
    Services::Data().GetAllTimeTemplates(templates);
    Services::Rules().GetDefaultTimeTemplateName(templates);
    return templates;
}
