#pragma once

#include <cstdint>
#include <string>

/// What the client's own libraries know of a device beyond what its device manager offers a plugin: the group that
/// device trees show it in, and how far its clock is off. The client's device manager offers it too; a library finds
/// it with a cast, and does without it where that answers null.
class IDeviceFacts
{
public:
    virtual ~IDeviceFacts();

    /// Empty for a device in no group, or an unknown one.
    virtual std::string GetDeviceGroupName(int64_t deviceId) const = 0;
    /// What to add to the device's clock, in seconds; 0 for an unknown device.
    virtual int GetClockOffset(int64_t deviceId) const = 0;
};
