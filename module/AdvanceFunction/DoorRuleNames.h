#pragma once

#include "changes/Lookups.h"

/// Looks up the names of a first-card or multi-card rule's controller and door, and the door's id. False when the
/// controller or the door is gone. Both are found by what identifies them, never by their names, which may be empty.
template<class Rule>
bool FillDoorNames(Rule& rule)
{
    const std::optional<DeviceInfo> device = FindDevice(rule.deviceId);
    std::optional<ChannelInfo> door = FindDoor(rule.deviceId, rule.doorIndex);
    if (!door && rule.doorId != 0) {
        door = FindChannel(rule.doorId);
        if (door && (door->type != ChannelType::Door || door->deviceId != rule.deviceId))
            door.reset();
    }
    rule.deviceName = device ? QString::fromStdString(device->name) : QString();
    rule.doorName = door ? QString::fromStdString(door->name) : QString();
    if (door)
        rule.doorId = door->id;
    return device && door;
}
