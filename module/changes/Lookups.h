#pragma once

#include "records/Devices.h"
#include "records/TimeTemplates.h"

#include <QString>

#include <memory>
#include <optional>

// Questions that many pages ask the client. Safe from any thread; a name is empty when its owner is unknown.

struct DeviceReleaser
{
    void operator()(VornLogic::IDevice* device) const { device->Release(); }
};

using BorrowedDevice = std::unique_ptr<VornLogic::IDevice, DeviceReleaser>;

/// Null for an unknown device.
BorrowedDevice BorrowDevice(int64_t deviceId);

std::optional<DeviceInfo> FindDevice(int64_t deviceId);
std::optional<ChannelInfo> FindChannel(int64_t channelId);
std::optional<ChannelInfo> FindDoor(int64_t deviceId, int doorIndex);
/// In the device's own order.
std::vector<ChannelInfo> DoorsOf(int64_t deviceId);

QString DeviceName(int64_t deviceId);
QString ChannelName(int64_t channelId);
/// The display text, which is its path.
QString DepartmentName(ulong departmentId);
/// The display name.
QString TemplateName(uint32_t templateId);
/// Every template, under its display name.
std::list<VornLogic::AcsPlanTempletInfo_t> AllTemplates();
