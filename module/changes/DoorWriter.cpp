#include "DoorWriter.h"

#include "DoorWayBack.h"
#include "changes/ControllerLine.h"
#include "changes/Services.h"
#include "changes/Timeouts.h"
#include "shell/HostServiceTable.h"

#include <QCoreApplication>

#include <algorithm>

void DoorWriter::Save(const ChannelInfo& door, const AcsDoorCfgData& record, const AcsDoorCfgData& before,
                      std::unique_ptr<DoorChange> change)
{
    Write write(door, record);
    write.before = before;
    write.before.hasQrvFields = record.hasQrvFields;
    if (change)
        write.changeId =
            BeginChangeRecord(door.deviceId, DoorWayBack, DoorWayBackRecord(door, write.before, change->Templates()));
    write.change = std::move(change);
    QueueDoorWrite(std::move(write));
}

void DoorWriter::ClearPassCount(const ChannelInfo& door, const AcsDoorCfgData& current)
{
    Write write(door, current);
    write.record.clearPassCount = 1;
    write.record.hasQrvFields = 1;
    QueueDoorWrite(std::move(write));
}

void DoorWriter::QueueDoorWrite(Write write)
{
    Write& queued = m_writes.emplace_back(std::move(write));
    queued.deadline->setSingleShot(true);
    connect(queued.deadline.get(), &QTimer::timeout, this, [this, &queued] { OnOverdue(queued); });
    queued.deadline->start(g_timeouts.controllerReply);
    emit SignalWritingChanged();

    const auto answered = [self = m_self](uint64_t lineWrite, bool accepted, bool /*late*/) {
        const std::lock_guard lock(self->mutex);
        if (DoorWriter* writer = self->writer) {
            QMetaObject::invokeMethod(
                writer, [writer, lineWrite, accepted] { writer->OnAnswered(lineWrite, accepted); },
                Qt::QueuedConnection);
        }
    };
    queued.lineWrite =
        ControllerLine::SendDoorRecord(queued.door.deviceId, queued.door.number, queued.record, answered);
}

void DoorWriter::QueuePutBack(Write& save)
{
    // A later write of the door replaces the record at the controller, and its own answer settles it. The places stay
    // taken, since the controller may follow the save until then; the next start counts them anew.
    if (IsWriting(save.door.id)) {
        if (save.change)
            save.change->LeavePlaces();
        Settle(save);
        return;
    }
    Write putBack(save.door, save.before);
    putBack.reported = false;
    putBack.puttingBack = true;
    putBack.changeId = std::exchange(save.changeId, 0);
    putBack.change = std::move(save.change);
    QueueDoorWrite(std::move(putBack));
}

DoorWriter::DoorWriter(Runner runner)
    : m_runner(std::move(runner))
{
    Q_ASSERT(m_runner);
    connect(this, &DoorWriter::SignalControllerChanged, this, &DoorWriter::OnControllerChanged, Qt::QueuedConnection);
    Services::Devices().AddObserver(this);
}

DoorWriter::~DoorWriter()
{
    Services::Devices().RemoveObserver(this);
    {
        const std::lock_guard lock(m_self->mutex);
        m_self->writer = nullptr;
    }
    for (Write& unsettled : m_unsettled) {
        if (unsettled.change)
            unsettled.change->LeavePlaces();
        // Left to the put-back when the controller comes back, or at the next start.
        ControllerLine::Release(unsettled.changeId);
    }
}

void DoorWriter::DeliverQueuedAnswers()
{
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

int DoorWriter::Notify(const LogicNotifyInfo* info)
{
    if (info && info->code == Notification::DeviceChanged && info->result == 0)
        emit SignalControllerChanged(info->id);
    return 0;
}

void DoorWriter::OnControllerChanged(int64_t deviceId)
{
    if (!Services::Devices().IsDeviceOnline(deviceId))
        return;
    for (auto unsettled = m_unsettled.begin(); unsettled != m_unsettled.end();) {
        if (unsettled->door.deviceId != deviceId || IsWriting(unsettled->door.id)) {
            ++unsettled;
            continue;
        }
        Write putBack(unsettled->door, unsettled->record);
        putBack.reported = false;
        putBack.puttingBack = true;
        putBack.changeId = std::exchange(unsettled->changeId, 0);
        putBack.change = std::move(unsettled->change);
        unsettled = m_unsettled.erase(unsettled);
        QueueDoorWrite(std::move(putBack));
    }
}

void DoorWriter::OnOverdue(Write& write)
{
    emit SignalWritingChanged();
    if (write.puttingBack) {
        // The controller may follow the save still, so its places stay taken, and its record for the next start.
        m_unsettled.emplace_back(write.door, write.record);
        m_unsettled.back().change = std::move(write.change);
        m_unsettled.back().changeId = std::exchange(write.changeId, 0);
        emit SignalNotPutBack(write.door.deviceId);
        return;
    }
    if (write.reported)
        emit SignalEnded(write.door.id, false);
    ControllerLine::GiveUp(write.door.deviceId, write.lineWrite);
    if (write.change)
        QueuePutBack(write);
}

void DoorWriter::OnAnswered(uint64_t lineWrite, bool accepted)
{
    const auto answered = std::find_if(m_writes.begin(), m_writes.end(),
                                       [lineWrite](const Write& write) { return write.lineWrite == lineWrite; });
    if (answered == m_writes.end())
        return;
    std::optional<Write> write(std::move(*answered));
    m_writes.erase(answered);

    const bool wasAwaited = write->IsAwaited();
    write->deadline.reset();
    emit SignalWritingChanged();
    if (write->puttingBack)
        return SettlePutBack(*write, accepted, wasAwaited);
    // An overdue write has been told of and put back already.
    if (!wasAwaited)
        return;
    const bool succeeded = Complete(*write, accepted);
    if (accepted)
        SettleDoor(write->door.id);
    if (write->reported)
        emit SignalEnded(write->door.id, succeeded);
}

void DoorWriter::SettlePutBack(Write& putBack, bool accepted, bool wasAwaited)
{
    if (accepted) {
        Settle(putBack);
        SettleDoor(putBack.door.id);
        return;
    }
    // One that was overdue has been told of, and kept, already.
    if (!wasAwaited)
        return;
    m_unsettled.push_back(std::move(putBack));
    emit SignalNotPutBack(m_unsettled.back().door.deviceId);
}

void DoorWriter::SettleDoor(int64_t doorId)
{
    for (auto unsettled = m_unsettled.begin(); unsettled != m_unsettled.end();) {
        if (unsettled->door.id != doorId) {
            ++unsettled;
            continue;
        }
        Settle(*unsettled);
        unsettled = m_unsettled.erase(unsettled);
    }
}

void DoorWriter::Settle(Write& write)
{
    // Destroyed without being recorded, the change gives its places back.
    write.change.reset();
    EndChangeRecord(std::exchange(write.changeId, 0));
}

bool DoorWriter::Complete(Write& write, bool accepted)
{
    // Recording sends the templates to the controller, and waits for it.
    bool recorded = !accepted || !write.change;
    if (!recorded) {
        const auto record = [&recorded, change = write.change.get()] { recorded = change->Record(); };
        m_runner(record);
    }
    // A refused save left the controller as it was.
    if (recorded) {
        Settle(write);
        return accepted;
    }
    // The store refused: the controller gets back the record that the save replaced.
    QueuePutBack(write);
    return false;
}

bool DoorWriter::IsWriting(int64_t doorId) const
{
    return std::any_of(m_writes.begin(), m_writes.end(),
                       [doorId](const Write& write) { return write.door.id == doorId && write.IsAwaited(); });
}
