#include "DeviceTables.h"

#include "NumberLists.h"

#include <algorithm>

namespace StandIn {

namespace {

constexpr int IdsPerDevice = 100;
constexpr int FirstDoorId = 1;
constexpr int FirstInputId = 50;

DeviceList Load(Database& db)
{
    DeviceList list;
    db.ForEach("SELECT id, name, group_name, kind, two_way, face, online, time_zone_mode, clock_offset FROM device",
               [&](Row row) {
                   DeviceRecord device;
                   row.Read(device.id, device.name, device.groupName, device.kind, device.twoWay, device.face,
                            device.startsOnline, device.timeZoneMode, device.clockOffset);
                   list.devices[device.id] = device;
               });
    db.ForEach("SELECT id, device_id, name, number, type FROM channel ORDER BY id", [&](Row row) {
        ChannelInfo channel;
        row.Read(channel.id, channel.deviceId, channel.name, channel.number, channel.type);
        list.devices[channel.deviceId].channels.push_back(channel);
        list.channels[channel.id] = channel;
    });
    db.ForEach("SELECT device_id, number, name, two_way, doors FROM sub_controller ORDER BY 1, 2", [&](Row row) {
        SubControllerRecord& sub = list.devices[row.Next<int64_t>()].subControllers.emplace_back();
        row.Read(sub.number, sub.name, sub.twoWay);
        const Numbers doors = DecodeNumbers(row.Next<std::string>());
        sub.doorIndexes.assign(doors.begin(), doors.end());
    });
    return list;
}

} // namespace

int DeviceRecord::ChannelCount(int channelType) const
{
    const auto isOfType = [=](const ChannelInfo& channel) { return channel.type == channelType; };
    return static_cast<int>(std::count_if(channels.begin(), channels.end(), isOfType));
}

const ChannelInfo* DeviceRecord::Channel(int channelType, int number) const
{
    for (const ChannelInfo& channel : channels) {
        if (channel.type == channelType && channel.number == number)
            return &channel;
    }
    return nullptr;
}

const ChannelInfo& DeviceRecord::AddChannel(int channelType, std::string name)
{
    const int number = ChannelCount(channelType);
    const int64_t firstId = id * IdsPerDevice + (channelType == ChannelType::Door ? FirstDoorId : FirstInputId);
    return channels.emplace_back(ChannelInfo{firstId + number, id, std::move(name), number, channelType});
}

const ChannelInfo* DeviceList::Door(int64_t deviceId, int doorIndex) const
{
    const DeviceRecord* device = Device(deviceId);
    return device ? device->Channel(ChannelType::Door, doorIndex) : nullptr;
}

QString DeviceList::DeviceName(int64_t deviceId) const
{
    const DeviceRecord* device = Device(deviceId);
    return device ? QString::fromStdString(device->name) : QString();
}

DeviceTables::DeviceTables(Database& db)
    : m_db(db)
    , m_list(db, Load)
{
}

bool DeviceTables::Add(const std::vector<DeviceRecord>& devices)
{
    return m_list.Write([&] {
        for (const DeviceRecord& device : devices)
            Insert(device);
        return true;
    });
}

void DeviceTables::Insert(const DeviceRecord& device)
{
    m_db.Execute("INSERT INTO device VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", device.id, device.name, device.groupName,
                 device.kind, device.twoWay, device.face, device.startsOnline, device.timeZoneMode, device.clockOffset);
    for (const ChannelInfo& channel : device.channels) {
        m_db.Execute("INSERT INTO channel VALUES (?, ?, ?, ?, ?)", channel.id, device.id, channel.name, channel.number,
                     channel.type);
    }
    for (const SubControllerRecord& sub : device.subControllers) {
        m_db.Execute("INSERT INTO sub_controller VALUES (?, ?, ?, ?, ?)", device.id, sub.number, sub.name, sub.twoWay,
                     EncodeNumbers(sub.doorIndexes));
    }
}

bool DeviceTables::Rename(int64_t deviceId, const std::string& name)
{
    return m_list.Write([&] { return m_db.Execute("UPDATE device SET name = ? WHERE id = ?", name, deviceId) > 0; });
}

bool DeviceTables::RenameChannel(int64_t channelId, const std::string& name)
{
    return m_list.Write([&] { return m_db.Execute("UPDATE channel SET name = ? WHERE id = ?", name, channelId) > 0; });
}

bool DeviceTables::Remove(int64_t deviceId)
{
    return m_list.Write([&] { return m_db.Execute("DELETE FROM device WHERE id = ?", deviceId) > 0; });
}

} // namespace StandIn
