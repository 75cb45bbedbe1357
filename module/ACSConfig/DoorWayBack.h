#pragma once

#include "DoorTemplates.h"
#include "common/ControllerRollback.h"
#include "records/DeviceConfig.h"
#include "records/Devices.h"

/// The way back for a door's save, after a crash: unless the store has taken the templates that the save gave the
/// door, its controller gets back the record that the save replaced. The rest of a door's record is the controller's
/// alone, so a save that the store has taken, or that changed no template, needs nothing.
extern const WayBackKind DoorWayBack;
QByteArray DoorWayBackRecord(const ChannelInfo& door, const AcsDoorCfgData& replaced, const DoorTemplateIds& templates);

/// Writes the record and waits for the controller's answer, with no page open. True when the controller took it.
bool WriteDoorRecord(int64_t deviceId, int doorNumber, const AcsDoorCfgData& record);
