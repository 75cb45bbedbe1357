#include "DoorWriter.h"

#include "DoorWayBack.h"
#include "changes/ControllerLine.h"
#include "changes/Services.h"
#include "changes/Timeouts.h"
#include "changes/WayBackRecord.h"

#include <QCoreApplication>

#include <algorithm>

void DoorWriter::Save(const ChannelInfo& door, const AcsDoorCfgData& record, const AcsDoorCfgData& before,
                      std::unique_ptr<DoorChange> change)
{
    Write write(door, record);
    write.before = before;
    write.before.hasQrvFields = record.hasQrvFields;
    if (change) {
        write.wayBack = DoorWayBackRecord(door, write.before, change->Templates());
        write.changeId = BeginChangeRecord(door.deviceId, DoorWayBack, write.wayBack);
    }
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
    // Before the record goes: a put-back of the door's older record must not follow it to the controller.
    HoldDebts(queued);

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
    // A later write of the door replaces the record at the controller: its answer settles what the save is owed, or
    // lets it go. The places stay taken meanwhile, since the controller may follow the save until then.
    const auto later = std::find_if(m_writes.begin(), m_writes.end(), [&](const Write& write) {
        return write.door.id == save.door.id && write.IsAwaited();
    });
    if (later != m_writes.end()) {
        Owe(save, &*later);
        for (OwedPutBacks::Debt& debt : std::exchange(save.held, {}))
            later->held.push_back(std::move(debt));
        emit SignalNotPutBack(save.door.deviceId);
        return;
    }
    Write putBack(save.door, save.before);
    putBack.reported = false;
    putBack.puttingBack = true;
    putBack.wayBack = std::move(save.wayBack);
    putBack.changeId = std::exchange(save.changeId, 0);
    putBack.change = std::move(save.change);
    // Handed on without letting go, so that no put-back takes them in between.
    putBack.held = std::exchange(save.held, {});
    QueueDoorWrite(std::move(putBack));
}

DoorWriter::DoorWriter(Runner runner)
    : m_runner(std::move(runner))
{
    Q_ASSERT(m_runner);
}

DoorWriter::~DoorWriter()
{
    {
        const std::lock_guard lock(m_self->mutex);
        m_self->writer = nullptr;
    }
    // No answer settles them now: they are owed as before, to the put-back when the controller comes back.
    for (Write& write : m_writes)
        LetGoDebts(write);
}

void DoorWriter::DeliverQueuedAnswers()
{
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void DoorWriter::OnOverdue(Write& write)
{
    emit SignalWritingChanged();
    // A put-back on return may send the same record: its answer must not be taken for this one's.
    ControllerLine::GiveUp(write.door.deviceId, write.lineWrite);
    if (write.puttingBack) {
        LetGoDebts(write);
        // The controller may follow the save still, so its places stay taken until the debt is settled.
        Owe(write);
        emit SignalNotPutBack(write.door.deviceId);
        return;
    }
    if (write.reported)
        emit SignalEnded(write.door.id, false);
    if (write.change)
        QueuePutBack(write);
    else
        LetGoDebts(write);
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
        SettleDoor(*write);
    else
        LetGoDebts(*write);
    if (write->reported)
        emit SignalEnded(write->door.id, succeeded);
}

void DoorWriter::SettlePutBack(Write& putBack, bool accepted, bool wasAwaited)
{
    if (accepted) {
        Settle(putBack);
        SettleDoor(putBack);
        return;
    }
    // One that was overdue has been told of, and owed, already.
    if (!wasAwaited)
        return;
    LetGoDebts(putBack);
    Owe(putBack);
    emit SignalNotPutBack(putBack.door.deviceId);
}

void DoorWriter::Owe(Write& putBack, Write* holder)
{
    OwedPutBacks::Settled settled;
    if (putBack.change) {
        // Dropped unrun, with the client's services of its time, it leaves the places for the next start to count.
        const std::shared_ptr<DoorChange> change(putBack.change.release(), [](DoorChange* left) {
            left->LeavePlaces();
            delete left;
        });
        settled = [change] { change->ReleasePlaces(); };
    }
    // The record stays claimed while a write holds the debt.
    if (!holder)
        ControllerLine::Release(putBack.changeId);
    OwedPutBacks::Debt debt =
        OwedPutBacks::Owe(putBack.door.deviceId, DoorWayBack, putBack.wayBack, std::exchange(putBack.changeId, 0),
                          std::move(settled), holder != nullptr);
    if (holder)
        holder->held.push_back(std::move(debt));
}

void DoorWriter::OweRecordsOfEarlierRuns(const ChannelInfo& door)
{
    IAcsChangeJournal* journal = Services::Journal();
    if (!journal)
        return;
    std::vector<ChangeUnderWay> changes;
    journal->GetChangesUnderWay(changes);
    const std::vector<OwedPutBacks::Debt> owed = OwedPutBacks::Owed(door.deviceId);
    for (const ChangeUnderWay& change : changes) {
        // Those of this run are claimed by their change, or are debts already.
        if (change.deviceId != door.deviceId || change.kind != DoorWayBack.name || ControllerLine::IsClaimed(change.id)
            || IsOfNewerProgram(change.record) || !IsWayBackOfDoor(change.record, door.id)
            || std::any_of(owed.begin(), owed.end(),
                           [&](const OwedPutBacks::Debt& debt) { return debt.changeId == change.id; }))
            continue;
        static_cast<void>(OwedPutBacks::Owe(door.deviceId, DoorWayBack, change.record, change.id));
    }
}

void DoorWriter::HoldDebts(Write& write)
{
    // A save that an earlier run left under way, whose controller has stayed out of reach since, is held as well: the
    // put-back when that controller comes back must not send its older record over this one.
    OweRecordsOfEarlierRuns(write.door);
    for (const OwedPutBacks::Debt& debt : OwedPutBacks::Owed(write.door.deviceId)) {
        if (debt.kind == &DoorWayBack && IsWayBackOfDoor(debt.record, write.door.id) && OwedPutBacks::Hold(debt.id))
            write.held.push_back(debt);
    }
}

void DoorWriter::LetGoDebts(Write& write)
{
    for (const OwedPutBacks::Debt& debt : std::exchange(write.held, {}))
        OwedPutBacks::LetGo(debt.id);
}

void DoorWriter::SettleDoor(Write& taken)
{
    std::vector<OwedPutBacks::Debt> settled = std::exchange(taken.held, {});
    for (Write& write : m_writes) {
        if (write.door.id == taken.door.id) {
            for (OwedPutBacks::Debt& debt : std::exchange(write.held, {}))
                settled.push_back(std::move(debt));
        }
    }
    for (OwedPutBacks::Debt& debt : OwedPutBacks::Owed(taken.door.deviceId)) {
        if (debt.kind == &DoorWayBack && IsWayBackOfDoor(debt.record, taken.door.id))
            settled.push_back(std::move(debt));
    }
    // As a put-back that has been taken settles it: the record ends, and the places of the save go back.
    for (const OwedPutBacks::Debt& debt : settled) {
        EndChangeRecord(debt.changeId);
        OwedPutBacks::Forget(debt.id);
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
