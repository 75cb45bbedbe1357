#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace DeviceType {
inline constexpr int Video = 1;
inline constexpr int AccessController = 12;
inline constexpr int SingleReader = 16;
} // namespace DeviceType

namespace ChannelType {
inline constexpr int AlarmInput = 3;
inline constexpr int Door = 6;
} // namespace ChannelType

struct ChannelInfo
{
    int64_t id = 0;
    int64_t deviceId = 0;
    std::string name;
    int number = 0; ///< A door's index on its controller, from 0.
    int type = 0;
};

struct DeviceInfo
{
    int64_t id = 0;
    std::string name;
    std::set<int64_t> channelIds;
};

namespace VornLogic {

class IVornLogicObserver;

/// A device on loan from the manager. It stays usable until it is released, even if the device is deleted.
class IDevice
{
public:
    virtual int GetType() const = 0;
    /// UTF-8, valid until Release(); null means empty.
    virtual const char* GetName() const = 0;
    virtual bool IsOnline() const = 0;
    virtual int GetChannelCount(int channelType) const = 0;
    virtual int64_t GetLoginHandle() const = 0;
    /// In mode 1 the template at place k has the index 2k - 2 on the device, otherwise k - 1.
    virtual int GetTimeZoneMode() const = 0;
    virtual void Release() = 0;

protected:
    ~IDevice() = default;
};

/// The client's devices and their channels. Safe from any thread; an int result is 0 for success, and every list
/// that is handed in has its content replaced.
class IDeviceManager
{
public:
    virtual ~IDeviceManager() = default;

    virtual void AddObserver(IVornLogicObserver* observer) = 0;
    /// No notification arrives once this has returned.
    virtual void RemoveObserver(IVornLogicObserver* observer) = 0;

    /// Null for an unknown device.
    virtual IDevice* GetDevice(int64_t deviceId) = 0;
    virtual int GetDeviceInfo(int64_t deviceId, DeviceInfo& device) const = 0;
    virtual int GetDeviceType(int64_t deviceId) const = 0;
    virtual std::string GetDeviceTypeName(int64_t deviceId) const = 0;
    virtual bool IsDeviceOnline(int64_t deviceId) const = 0;
    virtual void GetAllDeviceIds(std::vector<int64_t>& deviceIds) const = 0;
    virtual void GetAllDeviceInfo(std::vector<DeviceInfo>& devices) const = 0;

    virtual int GetChannelInfo(int64_t channelId, ChannelInfo& channel) const = 0;
    virtual void GetChannelIds(int64_t deviceId, std::vector<int64_t>& channelIds) const = 0;
    virtual void GetAllChannels(std::vector<ChannelInfo>& channels) const = 0;
    virtual int SetChannelName(int64_t channelId, const std::string& name) = 0;
};

} // namespace VornLogic
