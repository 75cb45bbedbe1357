#include "DoorWayBack.h"

#include "changes/Lookups.h"
#include "changes/Timeouts.h"
#include "changes/WayBackRecord.h"
#include "records/MessageBus.h"
#include "shell/HostServiceTable.h"

#include <atomic>
#include <future>

namespace {

struct Awaited
{
    int deviceId;
    int doorNumber;
    std::promise<bool> taken;
    std::atomic<bool> isAnswered = false;
};

int HearAnswer(void* /*source*/, const HostBusMessage* message, void* userData)
{
    auto* awaited = static_cast<Awaited*>(userData);
    if (message->type == HostBusMessage::WriteReply && message->deviceId == awaited->deviceId
        && message->subject.channel == awaited->doorNumber && !awaited->isAnswered.exchange(true))
        awaited->taken.set_value(message->result == 0);
    return 0;
}

/// A door's save as its record holds it.
struct RecordedSave
{
    qint64 doorId = 0;
    qint32 doorNumber = 0;
    AcsDoorCfgData replaced;
    DoorTemplateIds templates{};
    std::optional<DoorTemplateIds> replacedTemplates; ///< Not kept by the programs before the earlier one.
};

std::optional<RecordedSave> ReadDoorRecord(const QByteArray& record)
{
    // The earlier program wrote the same fields, only without the marker and the version; before it, one that did not
    // keep the templates that the save replaced.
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

bool WriteDoorRecord(int64_t deviceId, int doorNumber, const AcsDoorCfgData& record)
{
    IHostMessageBus* bus = g_HostServiceTable.m_pMessageBus;
    if (!bus)
        return false;

    Awaited awaited{int(deviceId), doorNumber, {}, false};
    std::future<bool> taken = awaited.taken.get_future();
    bus->Subscribe(HearAnswer, &awaited);
    bus->SetDeviceConfig(int(deviceId), doorNumber, &record);
    const bool isTaken = taken.wait_for(g_timeouts.controllerReply) == std::future_status::ready && taken.get();
    bus->Unsubscribe(HearAnswer, &awaited);
    return isTaken;
}
