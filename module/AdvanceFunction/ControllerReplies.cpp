#include "ControllerReplies.h"

#include "common/Services.h"
#include "common/Timeouts.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <array>

namespace {

/// Drops what the operator does to one window. QEventLoop::ExcludeUserInputEvents would only put it off, and a
/// second click on a switch would then take the first one back.
class InputBlock : public QObject
{
public:
    explicit InputBlock(const QWidget* window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }

    ~InputBlock() override { QApplication::restoreOverrideCursor(); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || (m_window && widget->window() != m_window))
            return false;

        switch (event->type()) {
        case QEvent::Close:
            event->ignore();
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
            return true;
        default:
            return false;
        }
    }

private:
    const QWidget* m_window;
};

} // namespace

ControllerReplies::ControllerReplies(const QWidget* page)
    : m_page(page)
{
}

void ControllerReplies::Expect(int64_t deviceId)
{
    const QMutexLocker lock(&m_mutex);
    m_owed.insert(deviceId);
}

void ControllerReplies::Count(int64_t deviceId, bool ok)
{
    QMutexLocker lock(&m_mutex);
    const auto owed = m_owed.find(deviceId);
    if (owed == m_owed.end())
        return;

    m_owed.erase(owed);
    m_refused |= !ok;
    ++m_answers;
    m_answered.wakeAll();
    lock.unlock();
    emit SignalCounted();
}

bool ControllerReplies::Wait()
{
    if (QThread::currentThread() == qApp->thread())
        WaitHandlingEvents();
    else
        WaitBlocked();

    const QMutexLocker lock(&m_mutex);
    const bool allAnswered = std::exchange(m_owed, {}).empty();
    return !std::exchange(m_refused, false) && allAnswered;
}

void ControllerReplies::WaitHandlingEvents()
{
    const InputBlock block(m_page ? m_page->window() : nullptr);
    QEventLoop loop;
    QTimer silence;
    connect(&silence, &QTimer::timeout, &loop, &QEventLoop::quit);
    // A refusal does not end the wait: the answers still to come would be taken for those of the next series.
    connect(this, &ControllerReplies::SignalCounted, &loop, [&] { IsComplete() ? loop.quit() : silence.start(); });
    silence.start(g_timeouts.controllerReply);
    if (!IsComplete())
        loop.exec();
}

void ControllerReplies::WaitBlocked()
{
    // No event loop here: an answer queued to one that has ended would wait on this pool thread for good.
    const QMutexLocker lock(&m_mutex);
    QDeadlineTimer silence(g_timeouts.controllerReply);
    for (int heard = m_answers; !m_owed.empty(); heard = m_answers) {
        if (!m_answered.wait(&m_mutex, silence))
            break;
        if (m_answers != heard)
            silence.setRemainingTime(g_timeouts.controllerReply);
    }
}

bool ControllerReplies::IsComplete() const
{
    const QMutexLocker lock(&m_mutex);
    return m_owed.empty();
}

HeardReplies::HeardReplies()
    : ControllerReplies(nullptr)
{
    Services::Data().AddObserver(this);
}

HeardReplies::~HeardReplies()
{
    Services::Data().RemoveObserver(this);
}

int HeardReplies::Notify(const LogicNotifyInfo* info)
{
    static constexpr std::array WriteAnswers{Notification::DoorAntiPassBackWritten, Notification::OpenDoorRouteWritten,
                                             Notification::DeviceAntiPassBackWritten,
                                             Notification::InterDoorLockWritten};
    if (info && std::find(WriteAnswers.begin(), WriteAnswers.end(), info->code) != WriteAnswers.end())
        Count(info->id, info->result == 0);
    return 0;
}
