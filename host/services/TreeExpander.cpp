#include "TreeExpander.h"

#include <algorithm>

namespace StandIn {

namespace {

const SubControllerRecord* SubControllerOf(const DeviceRecord& device, int doorIndex)
{
    for (const SubControllerRecord& sub : device.subControllers) {
        if (std::count(sub.doorIndexes.begin(), sub.doorIndexes.end(), doorIndex) != 0)
            return &sub;
    }
    return nullptr;
}

/// Readers are numbered through the whole device, so a one-way door of a two-way device leaves a number out.
std::vector<int> ReadersOf(const DeviceRecord& device, const SubControllerRecord& sub, int doorIndex)
{
    const int wayIn = device.twoWay ? 2 * doorIndex + 1 : doorIndex + 1;
    return sub.twoWay ? std::vector{wayIn, wayIn + 1} : std::vector{wayIn};
}

TreeExpander::tagACSSubControlInfo InfoOf(const DeviceRecord& device, const SubControllerRecord& sub)
{
    TreeExpander::tagACSSubControlInfo info;
    info.name = sub.name;
    info.number = sub.number;
    info.connected = true;
    info.twoWay = sub.twoWay;
    for (const int doorIndex : sub.doorIndexes) {
        for (const int reader : ReadersOf(device, sub, doorIndex))
            info.doors[doorIndex] << QString::number(reader);
    }
    return info;
}

} // namespace

std::shared_ptr<const DeviceRecord> TreeExpander::Device(int64_t deviceId) const
{
    const auto list = m_tables.List();
    const DeviceRecord* device = list->Device(deviceId);
    return device ? std::shared_ptr<const DeviceRecord>(list, device) : std::make_shared<DeviceRecord>();
}

void TreeExpander::GetAllInExpandListDevice(std::vector<int64_t>& deviceIds) const
{
    const auto list = m_tables.List();
    deviceIds.clear();
    for (const auto& [id, device] : list->devices) {
        if (!device.subControllers.empty())
            deviceIds.push_back(id);
    }
}

bool TreeExpander::DeviceIsInExpandList(int64_t deviceId) const
{
    return !Device(deviceId)->subControllers.empty();
}

void TreeExpander::GetSubControlInfo(int64_t deviceId, std::vector<tagACSSubControlInfo>& subControllers) const
{
    const auto device = Device(deviceId);
    subControllers.clear();
    for (const SubControllerRecord& sub : device->subControllers)
        subControllers.push_back(InfoOf(*device, sub));
}

bool TreeExpander::GetSubControlInfo(int64_t deviceId, int number, tagACSSubControlInfo& subController) const
{
    const auto device = Device(deviceId);
    for (const SubControllerRecord& sub : device->subControllers) {
        if (sub.number == number) {
            subController = InfoOf(*device, sub);
            return true;
        }
    }
    return false;
}

bool TreeExpander::SubControlIsBidirection(int64_t deviceId, int doorIndex) const
{
    const auto device = Device(deviceId);
    const SubControllerRecord* sub = SubControllerOf(*device, doorIndex);
    return sub && sub->twoWay;
}

void TreeExpander::GetReadersOfSubControl(int64_t deviceId, int doorIndex, std::vector<int>& readerNumbers) const
{
    const auto device = Device(deviceId);
    const SubControllerRecord* sub = SubControllerOf(*device, doorIndex);
    readerNumbers = sub ? ReadersOf(*device, *sub, doorIndex) : std::vector<int>();
}

bool TreeExpander::IsBidirectionDevice(int64_t deviceId) const
{
    return Device(deviceId)->twoWay;
}

bool TreeExpander::IsQrv(int64_t deviceId) const
{
    return Device(deviceId)->kind == DeviceRecord::Qrv;
}

bool TreeExpander::IsFirstChipWyv(int64_t deviceId) const
{
    return Device(deviceId)->kind == DeviceRecord::Wyv;
}

} // namespace StandIn
