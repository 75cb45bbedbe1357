#pragma once

#include "changes/Lookups.h"
#include "changes/Services.h"

/// Looks up the names of a first-card or multi-card rule's controller and door, and the door's id. False when the
/// controller or the door is gone.
template<class Rule>
bool FillDoorNames(Rule& rule)
{
    rule.deviceName = DeviceName(rule.deviceId);
    rule.doorName = Services::Rules().GetDoorName(rule.deviceId, rule.doorIndex, rule.doorId);
    return !rule.deviceName.isEmpty() && !rule.doorName.isEmpty();
}
