#pragma once

#include "DoorChange.h"
#include "changes/ControllerLine.h"
#include "records/Notifications.h"

#include <QTimer>

#include <functional>
#include <list>
#include <memory>
#include <mutex>

/// The writes of door records that are under way. Each carries all that its answer needs, so it ends properly
/// whichever door the form shows by then.
///
/// A save that is not answered in time is reported as failed, but it counts as reached: the controller may have
/// carried it out and lost the answer, or may carry it out late. The record that it replaced is therefore sent behind
/// it, on the same controller's line, and its template places stay taken until that has been answered. A late
/// answer to the save itself changes nothing. Each answer comes from the controller's line, which knows which write it
/// belongs to; one that is owed a put-back is given it when it comes back online.
class DoorWriter : public QObject, public VornLogic::IVornLogicObserver
{
    Q_OBJECT

public:
    /// Runs a task that waits for a controller off the window's thread, and returns once it has ended.
    using Runner = std::function<void(const std::function<void()>& task)>;

    /// The writer lives on the window's thread, so the runner must carry the task to a worker.
    explicit DoorWriter(Runner runner);
    /// The places of a save that its controller may still follow stay taken for the next start to count anew.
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

    int Notify(const LogicNotifyInfo* info) override;
    int NotifyEvent(const LogicNotifyInfo* /*info*/) override { return 0; }

signals:
    /// What the operator asked for has come to an end.
    void SignalEnded(int64_t doorId, bool succeeded);
    /// IsWriting() may answer differently now.
    void SignalWritingChanged();
    /// The controller did not take back the record that a failed change replaced, and may differ from the lists.
    void SignalNotPutBack(int64_t deviceId);
    /// From a thread of the client.
    void SignalControllerChanged(int64_t deviceId);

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
        int64_t changeId = 0;               ///< The store's record of the change, kept until the door is settled.
        uint64_t lineWrite = 0;             ///< The write on the controller's line.
        std::unique_ptr<QTimer> deadline = std::make_unique<QTimer>();
    };

    void QueueDoorWrite(Write write);
    /// Sends the record that the save replaced, behind it.
    void QueuePutBack(Write& save);
    void OnOverdue(Write& write);
    void OnAnswered(uint64_t lineWrite, bool accepted);
    /// Sends again, to a controller that has come back, what its unsettled saves replaced.
    void OnControllerChanged(int64_t deviceId);
    /// True when the change has been recorded.
    bool Complete(Write& write, bool accepted);
    void SettlePutBack(Write& putBack, bool accepted, bool wasAwaited);
    /// The controller follows what the store holds: nothing is left to put back.
    static void Settle(Write& write);
    /// Any record of the door that the controller has taken replaces what an unsettled save left there.
    void SettleDoor(int64_t doorId);

    Runner m_runner;
    std::list<Write> m_writes; ///< Oldest first.
    /// Saves whose record the controller may follow, since their putting back failed.
    std::vector<Write> m_unsettled;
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
