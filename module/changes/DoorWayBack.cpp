#include "DoorWayBack.h"

#include "LineWrites.h"
#include "changes/ControllerLine.h"
#include "changes/Lookups.h"
#include "changes/OwedPutBacks.h"
#include "changes/Services.h"
#include "changes/WayBackRecord.h"

#include <algorithm>

namespace {

/// A door's save as its record holds it.
struct RecordedSave
{
    qint64 doorId = 0;
    qint32 doorNumber = 0;
    AcsDoorCfgData replaced;
    DoorTemplateIds templates{};
    std::optional<DoorTemplateIds> replacedTemplates; ///< Missing from the oldest unmarked records.
};

std::optional<RecordedSave> ReadDoorRecord(const QByteArray& record)
{
    // The unmarked format has the same fields, only without the marker and the version; its oldest records end before
    // the templates that the save replaced.
    const bool isEarlier = IsOfEarlierProgram(record);
    RecordReader reader(record, isEarlier ? RecordReader::Headerless : RecordReader::Marked);
    RecordedSave save;
    QByteArray replacedBytes;
    reader >> save.doorId >> save.doorNumber >> replacedBytes >> save.templates;
    if (!isEarlier || !reader.AtEnd())
        reader >> save.replacedTemplates.emplace();
    return reader.IsWhole() && save.replaced.LoadBytes(replacedBytes) ? std::optional(save) : std::nullopt;
}

enum class Standing { Stored, Owed, Replaced };

/// What the store makes of a save that its controller may follow. Only a save whose record the controller took first is
/// stored, so a store that holds neither what a save gave the door nor what it replaced holds a later save, which
/// its controller took over this one.
Standing StandingOf(const RecordedSave& save)
{
    if (IsDoorSaveStored(save.doorId, save.templates, save.replacedTemplates))
        return Standing::Stored;
    if (save.replacedTemplates && StoredDoorTemplates(save.doorId) != *save.replacedTemplates)
        return Standing::Replaced;
    return Standing::Owed;
}

bool PutBackDoor(int64_t deviceId, const QByteArray& record)
{
    const std::optional<RecordedSave> save = ReadDoorRecord(record);
    // What cannot be read names nothing that could be put back; a record older than what the store holds is never sent.
    if (!save || !FindDevice(deviceId) || StandingOf(*save) != Standing::Owed)
        return true;
    return ControllerLine::WriteDoorRecord(deviceId, save->doorNumber, save->replaced);
}

/// A save of the door that its controller may still follow.
struct OwedSave
{
    RecordedSave save;
    int64_t changeId; ///< Its record of changes under way, or 0.
    std::optional<uint64_t> debt;
};

/// Oldest first: those that the journal keeps, of this run or an earlier one, then the debts of this run that it does
/// not. Those that a change under way claims are that change's.
std::vector<OwedSave> OwedSaves(int64_t deviceId, int64_t doorId)
{
    std::vector<OwedSave> owed;
    std::vector<ChangeUnderWay> changes;
    if (IAcsChangeJournal* journal = Services::Journal())
        journal->GetChangesUnderWay(changes);
    for (const ChangeUnderWay& change : changes) {
        if (change.deviceId != deviceId || change.kind != DoorWayBack.name || ControllerLine::IsClaimed(change.id)
            || IsOfNewerProgram(change.record))
            continue;
        if (const std::optional<RecordedSave> save = ReadDoorRecord(change.record); save && save->doorId == doorId)
            owed.push_back({*save, change.id, std::nullopt});
    }
    for (const OwedPutBacks::Debt& debt : OwedPutBacks::Owed(deviceId)) {
        if (debt.kind != &DoorWayBack)
            continue;
        const auto recorded = std::find_if(owed.begin(), owed.end(), [&](const OwedSave& each) {
            return debt.changeId != 0 && each.changeId == debt.changeId;
        });
        if (recorded != owed.end())
            recorded->debt = debt.id;
        else if (const std::optional<RecordedSave> save = ReadDoorRecord(debt.record); save && save->doorId == doorId)
            owed.push_back({*save, debt.changeId, debt.id});
    }
    return owed;
}

} // namespace

std::optional<AcsDoorCfgData> OwedDoorRecord(int64_t deviceId, int64_t doorId)
{
    for (const OwedSave& owed : OwedSaves(deviceId, doorId)) {
        if (StandingOf(owed.save) == Standing::Owed)
            return owed.save.replaced;
    }
    return std::nullopt;
}

void SettleDoorDebts(int64_t deviceId, int64_t doorId)
{
    for (const OwedSave& owed : OwedSaves(deviceId, doorId)) {
        if (EndChangeRecord(owed.changeId) && owed.debt)
            OwedPutBacks::Forget(*owed.debt);
    }
}

const WayBackKind DoorWayBack{"door", WayBackKind::Doors, &PutBackDoor};

bool IsDoorSaveStored(int64_t doorId, const DoorTemplateIds& saved, const std::optional<DoorTemplateIds>& replaced)
{
    // A save that changed no template leaves nothing in the store to tell by.
    return StoredDoorTemplates(doorId) == saved && (!replaced || *replaced != saved);
}

QByteArray DoorWayBackRecord(const ChannelInfo& door, const AcsDoorCfgData& replaced, const DoorTemplateIds& templates)
{
    return WriteRecord(qint64(door.id), qint32(door.number), replaced.ToBytes(), templates,
                       StoredDoorTemplates(door.id));
}

bool IsWayBackOfDoor(const QByteArray& record, int64_t doorId)
{
    const std::optional<RecordedSave> save = ReadDoorRecord(record);
    return save && save->doorId == doorId;
}
