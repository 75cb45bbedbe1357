#pragma once

#include "records/Notifications.h"

#include <QMutex>
#include <QObject>
#include <QWaitCondition>

#include <set>

class QWidget;

/// Waits for the answers to writes that controllers acknowledge one by one. Safe from any thread, for one series of
/// writes at a time: Expect() before each write, Count() for each answer, then Wait().
class ControllerReplies : public QObject
{
    Q_OBJECT

public:
    /// The page whose window takes no input while the UI thread waits; without one, no window takes any.
    explicit ControllerReplies(const QWidget* page);

    void Expect(int64_t deviceId);
    /// An answer that its controller does not owe is ignored.
    void Count(int64_t deviceId, bool ok);

    /// True when every write was taken; too long a silence is a failure. On the UI thread events are handled
    /// meanwhile, so the page may be reloaded and a controller may go; a worker thread simply blocks.
    [[nodiscard]] bool Wait();

signals:
    void SignalCounted();

private:
    void WaitHandlingEvents();
    void WaitBlocked();
    bool IsComplete() const;

    const QWidget* m_page;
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
    ~HeardReplies() override;
    Q_DISABLE_COPY_MOVE(HeardReplies)

    int Notify(const LogicNotifyInfo* info) override;
    int NotifyEvent(const LogicNotifyInfo* /*info*/) override { return 0; }
};
