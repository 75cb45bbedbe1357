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

/// Writes the record and waits for the controller's answer, with no page open. True when the controller took it.
bool WriteDoorRecord(int64_t deviceId, int doorNumber, const AcsDoorCfgData& record);
