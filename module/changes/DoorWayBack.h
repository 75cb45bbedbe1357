#pragma once

#include "DoorTemplates.h"
#include "changes/ControllerRollback.h"
#include "records/DeviceConfig.h"
#include "records/Devices.h"

#include <optional>

/// The way back for a door's save: its controller gets back the record that the save replaced, unless the store has
/// taken the save. A running save takes it when its answer does not come or the store refuses; one that it misses is
/// owed, and the controller is given it when it comes back, and a start after a crash takes the one left in the store.
/// The rest of a door's record is the controller's alone, so this is all that the store can tell of.
extern const WayBackKind DoorWayBack;
/// Kept before the record is sent: what the save replaced, and the templates that it gives the door and replaces.
QByteArray DoorWayBackRecord(const ChannelInfo& door, const AcsDoorCfgData& replaced, const DoorTemplateIds& templates);
/// True when the record is a way back of that door.
bool IsWayBackOfDoor(const QByteArray& record, int64_t doorId);
/// True when the store holds the templates that the save gave the door. A save that kept every template, or whose
/// replaced templates are unknown, cannot be told apart from none.
bool IsDoorSaveStored(int64_t doorId, const DoorTemplateIds& saved, const std::optional<DoorTemplateIds>& replaced);

/// The record that the store holds for the door where the door is owed a put-back, in this run or from an earlier one:
/// what the oldest save that its controller may follow still replaced. Nothing where no such debt is left.
std::optional<AcsDoorCfgData> OwedDoorRecord(int64_t deviceId, int64_t doorId);
/// Once the controller is known to hold the store's record for the door: the door's debts end, with their records of
/// changes under way, and their places go back. A debt whose record the store keeps stays owed.
void SettleDoorDebts(int64_t deviceId, int64_t doorId);
