#pragma once

#include "DoorChange.h"

#include <QTimer>

#include <list>
#include <memory>

/// The writes of door records that are under way. Each carries all that its answer needs, so it ends properly
/// whichever door the form shows by then.
///
/// A write that is not answered in time is reported as failed, but remembered: should the controller confirm it after
/// all, the client must still learn what the door now does.
class DoorWriter : public QObject
{
    Q_OBJECT

public:
    /// Records the change once the controller has confirmed the record. If that fails, the controller gets `before`
    /// back, so that it does not go on naming places which the client holds to be free, nor do what no list shows.
    void Save(const ChannelInfo& door, const AcsDoorCfgData& record, const AcsDoorCfgData& before,
              std::unique_ptr<DoorChange> change);
    /// A command travels in a whole record, so this sends the door's settings along as they are.
    void ClearPassCount(const ChannelInfo& door, const AcsDoorCfgData& current);

    /// A reply that no write of ours explains is ignored.
    void HandleReply(int deviceId, int doorNumber, const AcsDoorCfgData* record, bool accepted);
    bool IsWriting(int64_t doorId) const;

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
        int64_t changeId = 0;               ///< The store's record of the change, kept until the door is settled.
        std::unique_ptr<QTimer> deadline = std::make_unique<QTimer>();
    };

    void QueueDoorWrite(Write write);
    void OnOverdue(Write& write);
    std::optional<Write> TakeAnswered(int deviceId, int doorNumber, const AcsDoorCfgData* record);
    bool Complete(Write& write);

    std::list<Write> m_writes; ///< Oldest first.
};
