#include "DoorWayBack.h"

#include "changes/Lookups.h"
#include "changes/Timeouts.h"
#include "records/MessageBus.h"
#include "shell/HostServiceTable.h"

#include <QDataStream>

#include <atomic>
#include <future>

namespace {

constexpr QDataStream::Version StreamVersion = QDataStream::Qt_5_12;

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

bool PutBackDoor(int64_t deviceId, const QByteArray& bytes)
{
    QDataStream stream(bytes);
    stream.setVersion(StreamVersion);
    qint64 doorId = 0;
    qint32 doorNumber = 0;
    QByteArray replacedBytes;
    DoorTemplateIds templates{};
    stream >> doorId >> doorNumber >> replacedBytes;
    for (uint32_t& id : templates)
        stream >> id;

    AcsDoorCfgData replaced;
    // What cannot be read names nothing that could be put back.
    if (stream.status() != QDataStream::Ok || !replaced.LoadBytes(replacedBytes))
        return true;
    // Written by an older program, which did not keep the templates that the save replaced.
    std::optional<DoorTemplateIds> replacedTemplates;
    if (!stream.atEnd()) {
        replacedTemplates.emplace();
        for (uint32_t& id : *replacedTemplates)
            stream >> id;
    }
    if (!FindDevice(deviceId) || IsDoorSaveStored(doorId, templates, replacedTemplates))
        return true;
    return WriteDoorRecord(deviceId, doorNumber, replaced);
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
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(StreamVersion);
    stream << qint64(door.id) << qint32(door.number) << replaced.ToBytes();
    for (const uint32_t id : templates)
        stream << id;
    for (const uint32_t id : StoredDoorTemplates(door.id))
        stream << id;
    return bytes;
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
