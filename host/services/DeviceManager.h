#pragma once

#include "Fleet.h"
#include "Observers.h"
#include "util/DeviceFacts.h"

namespace StandIn {

/// The client's devices, and what its own libraries know of them beside that.
class DeviceManager final : public VornLogic::IDeviceManager, public IDeviceFacts
{
public:
    DeviceManager(DeviceTables& tables, Fleet& fleet)
        : m_tables(tables)
        , m_fleet(fleet)
    {
    }

    void AddObserver(VornLogic::IVornLogicObserver* observer) override { m_observers.Add(observer); }
    void RemoveObserver(VornLogic::IVornLogicObserver* observer) override { m_observers.Remove(observer); }
    void RemoveAllObservers() { m_observers.Clear(); }

    VornLogic::IDevice* GetDevice(int64_t deviceId) override;
    int GetDeviceInfo(int64_t deviceId, DeviceInfo& device) const override;
    int GetDeviceType(int64_t deviceId) const override;
    std::string GetDeviceTypeName(int64_t deviceId) const override;
    bool IsDeviceOnline(int64_t deviceId) const override;
    void GetAllDeviceIds(std::vector<int64_t>& deviceIds) const override;
    void GetAllDeviceInfo(std::vector<DeviceInfo>& devices) const override;

    int GetChannelInfo(int64_t channelId, ChannelInfo& channel) const override;
    void GetChannelIds(int64_t deviceId, std::vector<int64_t>& channelIds) const override;
    void GetAllChannels(std::vector<ChannelInfo>& channels) const override;
    int SetChannelName(int64_t channelId, const std::string& name) override;

    std::string GetDeviceGroupName(int64_t deviceId) const override;
    int GetClockOffset(int64_t deviceId) const override;

    /// False for an id that is taken.
    bool Add(const DeviceRecord& device);
    bool Delete(int64_t deviceId);
    bool Rename(int64_t deviceId, const std::string& name);
    void SetOnline(int64_t deviceId, bool online);

private:
    void Announce(Notification code, int64_t id, LogicNotifyInfo::Payload payload = {});

    DeviceTables& m_tables;
    Fleet& m_fleet;
    Observers m_observers;
};

} // namespace StandIn
