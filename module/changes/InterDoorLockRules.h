#pragma once

#include "records/DeviceWrites.h"
#include "records/Rules.h"

#include <set>

inline constexpr int MinLockedDoors = 2;

/// The device-level configuration of a rule with the AB-lock flag; switched off for a rule that is being deleted.
void FillAbLockCfg(const AcsMultiDoorLock_t& rule, AcsAbLockCfg_t& config);

/// Removes the rule from the store, with the template place of an AB-lock rule, and tells no controller.
/// False when the store refuses.
bool RemoveStoredLock(const AcsMultiDoorLock_t& rule);

/// Stores an ordinary rule over its earlier version, whose template place goes back if that was an AB lock.
/// Answers the store's result; after a refusal the rule and the place are as they were.
int ReplaceStoredLock(const AcsMultiDoorLock_t& replaced, const AcsMultiDoorLock_t& rule);

/// Those that have a rule already, have sub-controllers or too few doors, or are of the QRV family.
std::set<int64_t> DevicesUnfitForNewLock();
bool IsQrvDevice(int64_t deviceId);
