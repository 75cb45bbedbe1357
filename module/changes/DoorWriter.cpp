#include "DoorWriter.h"

#include "DoorWayBack.h"
#include "changes/ControllerLine.h"
#include "changes/LineWrites.h"

#include <algorithm>

namespace {

bool Holds(const std::vector<int64_t>& deviceIds, int64_t deviceId)
{
    return std::find(deviceIds.begin(), deviceIds.end(), deviceId) != deviceIds.end();
}

} // namespace

ChangeResult DoorWriter::Save(const ChannelInfo& door, const AcsDoorCfgData& record, const AcsDoorCfgData& asRead,
                              std::unique_ptr<DoorChange> change)
{
    // A debt that takes the change along and goes with the services of its time, unsettled, leaves the places for the
    // next start to count.
    const std::shared_ptr<DoorChange> places(change.release(), [](DoorChange* left) {
        left->LeavePlaces();
        delete left;
    });
    bool handedOver = false;
    // Set where the controller took the way back; a debt may run it long after this save.
    const auto wentBack = std::make_shared<bool>(false);
    ChangeResult result = CarryChange([&](ControllerRollback& rollback, ChangeResult& carried) {
        AcsDoorCfgData replaced = OwedDoorRecord(door.deviceId, door.id).value_or(asRead);
        replaced.hasQrvFields = record.hasQrvFields;
        handedOver = rollback.Touch(door.deviceId, DoorWayBack, DoorWayBackRecord(door, replaced, places->Templates()),
                                    [places, wentBack] {
                                        *wentBack = true;
                                        places->ReleasePlaces();
                                    });
        if (!ControllerLine::WriteDoorRecord(door.deviceId, door.number, record))
            return false;
        if (!places->Record()) {
            carried.storeRefused = true;
            return false;
        }
        // Before the save's own record ends, so that no start sends an earlier save's record over this one.
        SettleDoorDebts(door.deviceId, door.id);
        return true;
    });
    if (!result.done && !handedOver)
        places->ReleasePlaces();
    if (*wentBack && !Holds(result.differing, door.deviceId))
        SettleDoorDebts(door.deviceId, door.id);
    return result;
}

ChangeResult DoorWriter::ClearPassCount(const ChannelInfo& door, const AcsDoorCfgData& asRead)
{
    AcsDoorCfgData record = asRead;
    record.clearPassCount = 1;
    record.hasQrvFields = 1;
    ChangeResult result = CarryChange([&](ControllerRollback& /*rollback*/) {
        return ControllerLine::WriteDoorRecord(door.deviceId, door.number, record);
    });
    if (OwedDoorRecord(door.deviceId, door.id))
        AddDiffering(result.differing, {door.deviceId});
    return result;
}
