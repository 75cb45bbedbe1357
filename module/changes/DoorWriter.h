#pragma once

#include "DoorChange.h"
#include "changes/ControllerLine.h"
#include "changes/OwedPutBacks.h"

#include <QTimer>

#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <vector>

/// The writes of door records that are under way. Each carries all that its answer needs, so it ends properly
/// whichever door the form shows by then.
///
/// A save that is not answered in time is reported as failed, but it counts as reached: the controller may have
/// carried it out and lost the answer, or may carry it out late. The record that it replaced is therefore sent behind
/// it, on the same controller's line, and its template places stay taken until the controller has taken that. A late
/// answer to the save itself changes nothing. Each answer comes from the controller's line, which knows which write it
/// belongs to. A save whose putting back fails is owed its way back (OwedPutBacks), as every change that misses one
/// is, and is given it when its controller comes back, in the same put-back as at a start; its places go back once
/// that has been taken. Any record of the door that the controller takes before then replaces what the save left
/// there, and settles the debt.
class DoorWriter : public QObject
{
    Q_OBJECT

public:
    /// Runs a task that waits for a controller off the window's thread, and returns once it has ended.
    using Runner = std::function<void(const std::function<void()>& task)>;

    /// The writer lives on the window's thread, so the runner must carry the task to a worker.
    explicit DoorWriter(Runner runner);
    /// What the saves that missed their putting back are owed outlives the writer.
    ~DoorWriter() override;

    /// Records the change once the controller has confirmed the record. If that fails, the controller gets `before`
    /// back, so that it does not go on naming places which the client holds to be free, nor do what no list shows.
    void Save(const ChannelInfo& door, const AcsDoorCfgData& record, const AcsDoorCfgData& before,
              std::unique_ptr<DoorChange> change);
    /// A command travels in a whole record, so this sends the door's settings along as they are.
    void ClearPassCount(const ChannelInfo& door, const AcsDoorCfgData& current);

    bool IsWriting(int64_t doorId) const;
    /// Handles the answers that have come and wait for the window's thread, for an owner about to go: they may
    /// confirm a write that the client has yet to record.
    void DeliverQueuedAnswers();

signals:
    /// What the operator asked for has come to an end.
    void SignalEnded(int64_t doorId, bool succeeded);
    /// IsWriting() may answer differently now.
    void SignalWritingChanged();
    /// The controller did not take back the record that a failed change replaced, and may differ from the lists.
    void SignalNotPutBack(int64_t deviceId);

private:
    struct Write
    {
        Write(ChannelInfo door, AcsDoorCfgData record)
            : door(std::move(door))
            , record(std::move(record))
        {
        }

        bool IsAwaited() const { return deadline->isActive(); }

        ChannelInfo door;
        AcsDoorCfgData record;
        AcsDoorCfgData before;
        std::unique_ptr<DoorChange> change; ///< Null when there is nothing to record.
        bool reported = true;               ///< False for a write that the operator did not ask for.
        bool puttingBack = false;           ///< It gives back what a failed change replaced.
        QByteArray wayBack;                 ///< The way back of a save, in the form of DoorWayBackRecord().
        int64_t changeId = 0;               ///< The store's record of that way back, kept until the door is settled.
        uint64_t lineWrite = 0;             ///< The write on the controller's line.
        /// The door's debts, which the answer settles when the controller takes the record, and lets go otherwise.
        std::vector<OwedPutBacks::Debt> held;
        std::unique_ptr<QTimer> deadline = std::make_unique<QTimer>();
    };

    void QueueDoorWrite(Write write);
    /// Sends the record that the save replaced, behind it.
    void QueuePutBack(Write& save);
    void OnOverdue(Write& write);
    void OnAnswered(uint64_t lineWrite, bool accepted);
    /// True when the change has been recorded.
    bool Complete(Write& write, bool accepted);
    void SettlePutBack(Write& putBack, bool accepted, bool wasAwaited);
    /// The controller follows what the store holds: nothing is left to put back.
    static void Settle(Write& write);
    /// The save's way back, which its putting back missed, becomes a debt, and takes the save's places with it. With a
    /// holder, that write holds the debt from the start.
    static void Owe(Write& putBack, Write* holder = nullptr);
    /// The records of the door's saves that the client's journal keeps from an earlier run become debts of this one.
    static void OweRecordsOfEarlierRuns(const ChannelInfo& door);
    /// Those of the door's debts that no write holds yet.
    static void HoldDebts(Write& write);
    static void LetGoDebts(Write& write);
    /// Any record of the door that the controller has taken replaces what the saves that are owed their way back left
    /// there.
    void SettleDoor(Write& taken);

    Runner m_runner;
    std::list<Write> m_writes; ///< Oldest first.
    ControllerLine::Listener m_listener;
    /// Lets an answer that comes after the writer's end find nothing.
    struct Self
    {
        explicit Self(DoorWriter* writer)
            : writer(writer)
        {
        }
        std::mutex mutex;
        DoorWriter* writer;
    };
    std::shared_ptr<Self> m_self = std::make_shared<Self>(this);
};
