#include "DoorData.h"

#include "changes/Lookups.h"
#include "changes/Services.h"

#include <algorithm>

namespace {

constexpr int InterlockCount = 3;
bool HasDoor(const AcsMultiDoorLock_t& lock, int doorNumber)
{
    return std::any_of(lock.groups.begin(), lock.groups.end(), [doorNumber](const AcsDoorGroup_t& group) {
        return std::find(group.numbers.begin(), group.numbers.end(), doorNumber) != group.numbers.end();
    });
}

} // namespace

QString StoredSuperPassword(const ChannelInfo& door)
{
    AcsDoorPassword_t record;
    Services::Data().GetDoorSuperPassword(door.deviceId, door.number, record);
    return QString::fromStdString(record.password);
}

std::map<int, QString> InterlocksOf(const ChannelInfo& door)
{
    std::map<int, QString> names;
    for (int lockIndex = 0; lockIndex < InterlockCount; ++lockIndex) {
        AcsMultiDoorLock_t lock;
        Services::Rules().GetMultiDoorLockByDeviceID(door.deviceId, lockIndex, lock);
        if (lock.enabled && lock.abLock && HasDoor(lock, door.number))
            names[lockIndex] = lock.name;
    }
    return names;
}

DoorReaderUpkeep::DoorReaderUpkeep()
{
    std::vector<DeviceInfo> devices;
    Services::Devices().GetAllDeviceInfo(devices);
    for (const DeviceInfo& device : devices)
        AddDevice(device.id);

    std::set<int64_t> allDoors;
    for (const auto& [deviceId, doors] : m_doorsOfDevice)
        allDoors.insert(doors.begin(), doors.end());
    Services::Users().RemoveNoUseDoorReader(allDoors);
}

void DoorReaderUpkeep::AddDevice(int64_t deviceId)
{
    const int type = Services::Devices().GetDeviceType(deviceId);
    if (type != DeviceType::AccessController && type != DeviceType::SingleReader)
        return;

    std::set<int64_t> doors;
    for (const ChannelInfo& door : DoorsOf(deviceId))
        doors.insert(door.id);
    m_doorsOfDevice[deviceId] = std::move(doors);
}

void DoorReaderUpkeep::RemoveDevice(int64_t deviceId)
{
    if (const auto device = m_doorsOfDevice.extract(deviceId)) {
        for (const int64_t doorId : device.mapped())
            Services::Users().RemoveDoorReader(uint32_t(doorId));
    }
}
