#pragma once

#include "records/Notifications.h"

#include <QMutex>
#include <QWaitCondition>

#include <set>

/// Waits for the answers to writes that controllers acknowledge one by one. Safe from any thread, for one series of
/// writes at a time: Expect() before each write, Count() for each answer, then Wait() on a worker thread, since the
/// window's thread must never wait for a controller and is often the one that counts.
class ControllerReplies
{
public:
    ControllerReplies() = default;
    Q_DISABLE_COPY_MOVE(ControllerReplies)

    void Expect(int64_t deviceId);
    /// An answer that its controller does not owe is ignored.
    void Count(int64_t deviceId, bool ok);

    /// True when every write was taken; too long a silence is a failure.
    [[nodiscard]] bool Wait();

private:
    mutable QMutex m_mutex;
    QWaitCondition m_answered;
    std::multiset<int64_t> m_owed;
    int m_answers = 0;
    bool m_refused = false;
};

/// Hears the answers itself, from the client's access-control data manager, so that writes can be made and waited for
/// with no page open.
class HeardReplies final : public ControllerReplies, public VornLogic::IVornLogicObserver
{
public:
    HeardReplies();
    ~HeardReplies();
    Q_DISABLE_COPY_MOVE(HeardReplies)

    int Notify(const LogicNotifyInfo* info) override;
    int NotifyEvent(const LogicNotifyInfo* /*info*/) override { return 0; }
};
