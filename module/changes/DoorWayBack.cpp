#include "DoorWayBack.h"

#include "LineWrites.h"
#include "changes/ControllerLine.h"
#include "changes/Lookups.h"
#include "changes/Timeouts.h"
#include "changes/WayBackRecord.h"
#include "records/MessageBus.h"
#include "shell/HostServiceTable.h"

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

bool PutBackDoor(int64_t deviceId, const QByteArray& record)
{
    const std::optional<RecordedSave> save = ReadDoorRecord(record);
    // What cannot be read names nothing that could be put back.
    if (!save || !FindDevice(deviceId) || IsDoorSaveStored(save->doorId, save->templates, save->replacedTemplates))
        return true;
    return WriteDoorRecord(deviceId, save->doorNumber, save->replaced);
}

} // namespace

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

bool WriteDoorRecord(int64_t deviceId, int doorNumber, const AcsDoorCfgData& record)
{
    IHostMessageBus* bus = g_HostServiceTable.m_pMessageBus;
    if (!bus)
        return false;

    ControllerLine::Writes writes;
    writes.ExpectDoorRecord(deviceId, doorNumber, record);
    ControllerLine::SendDoorRecordNow(deviceId, doorNumber, record);
    return writes.Wait();
}
