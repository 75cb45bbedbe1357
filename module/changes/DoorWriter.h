#pragma once

#include "CarryChange.h"
#include "DoorChange.h"
#include "records/DeviceConfig.h"

#include <memory>

/// The writes of a door's record, each a job on its controller's line, carried out by CarryChange(); only on a worker.
///
/// A save reaches the controller before the store takes it, as every change. Its way back gives the controller what the
/// store holds for the door: the record that the save replaced or, where the door is owed a put-back already, the one
/// that that debt gives, since the form then shows what a save that the store did not take left at the door. A save
/// whose answer does not come counts as reached; one that also misses its putting back is owed it as every change is,
/// and keeps its template places until that debt is settled. A door's debts end only once the controller is known to
/// hold the store's record: with a save that the store has taken, before that save's own record ends, or with a way
/// back that the controller has taken. A record that the controller takes otherwise settles nothing.
namespace DoorWriter {

/// `asRead` is the record that the form read from the controller, and `change` the client's side of the save, prepared.
ChangeResult Save(const ChannelInfo& door, const AcsDoorCfgData& record, const AcsDoorCfgData& asRead,
                  std::unique_ptr<DoorChange> change);
/// A command travels in a whole record, so this sends the door's record as read along with it. Where the door is owed a
/// put-back, the controller is among those that may differ, whatever it answers.
ChangeResult ClearPassCount(const ChannelInfo& door, const AcsDoorCfgData& asRead);

} // namespace DoorWriter
