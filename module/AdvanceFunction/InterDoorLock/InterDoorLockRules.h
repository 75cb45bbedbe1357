#pragma once

#include "records/DeviceWrites.h"
#include "records/Rules.h"

/// The device-level configuration of a rule with the AB-lock flag; switched off for a rule that is being deleted.
void FillAbLockCfg(const AcsMultiDoorLock_t& rule, AcsAbLockCfg_t& config);

/// Removes the rule from the store, with the template place of an AB-lock rule, and tells no controller.
/// False when the store refuses.
bool RemoveStoredLock(const AcsMultiDoorLock_t& rule);
