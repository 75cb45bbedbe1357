#include "DeviceManager.h"

namespace StandIn {

namespace {

/// The device as it was when it was lent; only its connection is followed.
class LentDevice final : public VornLogic::IDevice
{
public:
    LentDevice(DeviceRecord device, const Controller& controller)
        : m_device(std::move(device))
        , m_controller(controller)
    {
    }

    int GetType() const override { return m_device.Type(); }
    const char* GetName() const override { return m_device.name.c_str(); }
    bool IsOnline() const override { return m_controller.IsOnline(); }
    int GetChannelCount(int channelType) const override { return m_device.ChannelCount(channelType); }
    int64_t GetLoginHandle() const override { return m_device.id; }
    int GetTimeZoneMode() const override { return m_device.timeZoneMode; }
    void Release() override { delete this; }

private:
    DeviceRecord m_device;
    const Controller& m_controller;
};

DeviceInfo InfoOf(const DeviceRecord& device)
{
    DeviceInfo info{device.id, device.name, {}};
    for (const ChannelInfo& channel : device.channels)
        info.channelIds.insert(channel.id);
    return info;
}

std::string TypeNameOf(DeviceRecord::Kind kind)
{
    switch (kind) {
    case DeviceRecord::Qrv:
        return "QRV Turnstile Controller";
    case DeviceRecord::Wyv:
        return "Wyv Access Controller";
    case DeviceRecord::SingleReader:
        return "Standalone Reader";
    case DeviceRecord::Standard:
        break;
    }
    return "Access Controller";
}

} // namespace

VornLogic::IDevice* DeviceManager::GetDevice(int64_t deviceId)
{
    const auto list = m_tables.List();
    const DeviceRecord* device = list->Device(deviceId);
    return device ? new LentDevice(*device, *m_fleet.Find(deviceId)) : nullptr;
}

int DeviceManager::GetDeviceInfo(int64_t deviceId, DeviceInfo& device) const
{
    const auto list = m_tables.List();
    const DeviceRecord* stored = list->Device(deviceId);
    if (stored)
        device = InfoOf(*stored);
    return ResultOf(stored);
}

int DeviceManager::GetDeviceType(int64_t deviceId) const
{
    const auto list = m_tables.List();
    const DeviceRecord* device = list->Device(deviceId);
    return device ? device->Type() : 0;
}

std::string DeviceManager::GetDeviceTypeName(int64_t deviceId) const
{
    const auto list = m_tables.List();
    const DeviceRecord* device = list->Device(deviceId);
    return device ? TypeNameOf(device->kind) : std::string();
}

std::string DeviceManager::GetDeviceGroupName(int64_t deviceId) const
{
    const auto list = m_tables.List();
    const DeviceRecord* device = list->Device(deviceId);
    return device ? device->groupName : std::string();
}

int DeviceManager::GetClockOffset(int64_t deviceId) const
{
    const auto list = m_tables.List();
    const DeviceRecord* device = list->Device(deviceId);
    return device ? device->clockOffset : 0;
}

bool DeviceManager::IsDeviceOnline(int64_t deviceId) const
{
    const Controller* controller = m_fleet.Find(deviceId);
    return controller && controller->IsOnline();
}

void DeviceManager::GetAllDeviceIds(std::vector<int64_t>& deviceIds) const
{
    const auto list = m_tables.List();
    deviceIds.clear();
    for (const auto& [id, device] : list->devices)
        deviceIds.push_back(id);
}

void DeviceManager::GetAllDeviceInfo(std::vector<DeviceInfo>& devices) const
{
    const auto list = m_tables.List();
    devices.clear();
    for (const auto& [id, device] : list->devices)
        devices.push_back(InfoOf(device));
}

int DeviceManager::GetChannelInfo(int64_t channelId, ChannelInfo& channel) const
{
    const auto list = m_tables.List();
    const ChannelInfo* stored = list->Channel(channelId);
    if (stored)
        channel = *stored;
    return ResultOf(stored);
}

void DeviceManager::GetChannelIds(int64_t deviceId, std::vector<int64_t>& channelIds) const
{
    DeviceInfo device;
    GetDeviceInfo(deviceId, device);
    channelIds.assign(device.channelIds.begin(), device.channelIds.end());
}

void DeviceManager::GetAllChannels(std::vector<ChannelInfo>& channels) const
{
    const auto list = m_tables.List();
    channels.clear();
    for (const auto& [id, channel] : list->channels)
        channels.push_back(channel);
}

int DeviceManager::SetChannelName(int64_t channelId, const std::string& name)
{
    const bool renamed = m_tables.RenameChannel(channelId, name);
    if (renamed)
        Announce(Notification::ChannelRenamed, channelId, name);
    return ResultOf(renamed);
}

bool DeviceManager::Add(const DeviceRecord& device)
{
    if (m_tables.List()->Device(device.id))
        return false;
    // Connected first, since whoever finds a device in the list expects its controller.
    m_fleet.Connect(device);
    if (!m_tables.Add({device}))
        return false;
    Announce(Notification::DeviceAdded, device.id);
    return true;
}

bool DeviceManager::Delete(int64_t deviceId)
{
    if (!m_tables.Remove(deviceId))
        return false;
    m_fleet.Find(deviceId)->SetOnline(false);
    Announce(Notification::DeviceDeleted, deviceId);
    return true;
}

bool DeviceManager::Rename(int64_t deviceId, const std::string& name)
{
    if (!m_tables.Rename(deviceId, name))
        return false;
    Announce(Notification::DeviceChanged, deviceId);
    return true;
}

void DeviceManager::SetOnline(int64_t deviceId, bool online)
{
    if (!m_tables.List()->Device(deviceId))
        return;
    m_fleet.Find(deviceId)->SetOnline(online);
    Announce(Notification::DeviceChanged, deviceId);
}

void DeviceManager::Announce(Notification code, int64_t id, LogicNotifyInfo::Payload payload)
{
    m_fleet.Post([this, info = LogicNotifyInfo{code, 0, id, std::move(payload)}] { m_observers.Deliver(info); });
}

} // namespace StandIn
