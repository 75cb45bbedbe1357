#include "DoorWriter.h"

#include "DoorWayBack.h"
#include "common/Services.h"
#include "common/Timeouts.h"
#include "shell/HostServiceTable.h"

#include <algorithm>

void DoorWriter::Save(const ChannelInfo& door, const AcsDoorCfgData& record, const AcsDoorCfgData& before,
                      std::unique_ptr<DoorChange> change)
{
    Write write(door, record);
    write.before = before;
    write.before.hasQrvFields = record.hasQrvFields;
    if (IAcsChangeJournal* journal = Services::Journal(); journal && change)
        write.changeId = journal->BeginChange(door.deviceId, DoorWayBack.name,
                                              DoorWayBackRecord(door, write.before, change->Templates()));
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

    g_HostServiceTable.m_pMessageBus->SetDeviceConfig(int(queued.door.deviceId), queued.door.number, &queued.record);
}

void DoorWriter::OnOverdue(Write& write)
{
    if (write.change)
        write.change->ReleasePlaces();
    emit SignalWritingChanged();
    if (write.puttingBack)
        emit SignalNotPutBack(write.door.deviceId);
    if (write.reported)
        emit SignalEnded(write.door.id, false);
}

void DoorWriter::HandleReply(int deviceId, int doorNumber, const AcsDoorCfgData* record, bool accepted)
{
    std::optional<Write> write = TakeAnswered(deviceId, doorNumber, record);
    if (!write)
        return;

    const bool wasAwaited = write->IsAwaited();
    write->deadline.reset();
    const bool succeeded = accepted && Complete(*write);
    write->change.reset();
    // A refused save left the controller as it was; a refused putting back did not.
    IAcsChangeJournal* journal = Services::Journal();
    if (journal && write->changeId != 0 && (succeeded || (!accepted && !write->puttingBack)))
        static_cast<void>(journal->EndChange(write->changeId));

    emit SignalWritingChanged();
    if (write->reported && (succeeded || wasAwaited))
        emit SignalEnded(write->door.id, succeeded);
    // One that was overdue has been told of already.
    if (write->puttingBack && !accepted && wasAwaited)
        emit SignalNotPutBack(write->door.deviceId);
}

// The bus does not number its replies. Where a door has several writes open, because one was lost or is very late,
// the record that comes back tells them apart; failing that, the oldest that is still awaited is meant.
std::optional<DoorWriter::Write> DoorWriter::TakeAnswered(int deviceId, int doorNumber, const AcsDoorCfgData* record)
{
    const auto isForDoor = [&](const Write& write) {
        return write.door.deviceId == deviceId && write.door.number == doorNumber;
    };
    const auto fit = [&](const Write& write) {
        return std::tuple(isForDoor(write), record && record->ToBytes() == write.record.ToBytes(), write.IsAwaited());
    };
    const auto best = std::max_element(m_writes.begin(), m_writes.end(),
                                       [&](const Write& a, const Write& b) { return fit(a) < fit(b); });
    if (best == m_writes.end() || !isForDoor(*best))
        return std::nullopt;

    Write answered = std::move(*best);
    // A controller answers in order, so it will never answer what it was sent earlier.
    for (auto earlier = m_writes.begin(); earlier != best;)
        earlier = isForDoor(*earlier) && !earlier->IsAwaited() ? m_writes.erase(earlier) : std::next(earlier);
    m_writes.erase(best);
    return answered;
}

bool DoorWriter::Complete(Write& write)
{
    if (!write.change || write.change->Record())
        return true;

    if (!IsWriting(write.door.id)) {
        Write restore(write.door, write.before);
        restore.reported = false;
        restore.puttingBack = true;
        restore.changeId = std::exchange(write.changeId, 0);
        QueueDoorWrite(std::move(restore));
    }
    return false;
}

bool DoorWriter::IsWriting(int64_t doorId) const
{
    return std::any_of(m_writes.begin(), m_writes.end(),
                       [doorId](const Write& write) { return write.door.id == doorId && write.IsAwaited(); });
}
