#include "DoorWriter.h"

#include "DoorWayBack.h"
#include "changes/Services.h"
#include "changes/Timeouts.h"
#include "shell/HostServiceTable.h"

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

    g_HostServiceTable.m_pMessageBus->SetDeviceConfig(int(queued.door.deviceId), queued.door.number, &queued.record);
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
}

DoorWriter::~DoorWriter()
{
    for (Write& unsettled : m_unsettled) {
        if (unsettled.change)
            unsettled.change->LeavePlaces();
    }
}

void DoorWriter::OnOverdue(Write& write)
{
    emit SignalWritingChanged();
    if (write.puttingBack) {
        // The controller may follow the save still, so its places stay taken, and its record for the next start.
        m_unsettled.push_back(Write(write.door, write.record));
        m_unsettled.back().change = std::move(write.change);
        m_unsettled.back().changeId = std::exchange(write.changeId, 0);
        emit SignalNotPutBack(write.door.deviceId);
        return;
    }
    if (write.reported)
        emit SignalEnded(write.door.id, false);
    if (write.change)
        QueuePutBack(write);
}

void DoorWriter::HandleReply(int deviceId, int doorNumber, const AcsDoorCfgData* record, bool accepted)
{
    std::optional<Write> write = TakeAnswered(deviceId, doorNumber, record);
    if (!write)
        return;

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

bool DoorWriter::Complete(Write& write, bool accepted)
{
    // Recording sends the templates to the controller, and waits for it.
    bool recorded = !accepted || !write.change;
    if (!recorded) {
        const auto record = [&recorded, change = write.change.get()] { recorded = change->Record(); };
        m_runner ? m_runner(record) : record();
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
