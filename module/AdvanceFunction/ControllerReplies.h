#pragma once

#include <QMutex>
#include <QObject>

#include <set>

class QWidget;

/// Waits for the answers to writes that controllers acknowledge one by one. Safe from any thread, for one series of
/// writes at a time: Expect() before each write, Count() for each answer, then Wait().
class ControllerReplies : public QObject
{
    Q_OBJECT

public:
    /// The page whose window takes no input while the UI thread waits.
    explicit ControllerReplies(const QWidget* page);

    void Expect(int64_t deviceId);
    /// An answer that its controller does not owe is ignored.
    void Count(int64_t deviceId, bool ok);

    /// True when every write was taken; too long a silence is a failure. Events are handled meanwhile, so the page
    /// may be reloaded and a controller may go.
    [[nodiscard]] bool Wait();

signals:
    void SignalCounted();

private:
    bool IsComplete() const;

    const QWidget* m_page;
    mutable QMutex m_mutex;
    std::multiset<int64_t> m_owed;
    bool m_refused = false;
};
