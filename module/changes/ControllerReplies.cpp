#include "ControllerReplies.h"

#include "changes/Services.h"
#include "changes/Timeouts.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <array>

void ControllerReplies::Expect(int64_t deviceId)
{
    const QMutexLocker lock(&m_mutex);
    m_owed.insert(deviceId);
}

void ControllerReplies::Count(int64_t deviceId, bool ok)
{
    const QMutexLocker lock(&m_mutex);
    const auto owed = m_owed.find(deviceId);
    if (owed == m_owed.end())
        return;

    m_owed.erase(owed);
    m_refused |= !ok;
    ++m_answers;
    m_answered.wakeAll();
}

bool ControllerReplies::Wait()
{
    Q_ASSERT(QThread::currentThread() != QCoreApplication::instance()->thread());
    // No event loop here: an answer queued to one that has ended would wait on this pool thread for good. A refusal
    // does not end the wait: the answers still to come would be taken for those of the next series.
    QMutexLocker lock(&m_mutex);
    QDeadlineTimer silence(g_timeouts.controllerReply);
    for (int heard = m_answers; !m_owed.empty(); heard = m_answers) {
        if (!m_answered.wait(&m_mutex, silence))
            break;
        if (m_answers != heard)
            silence.setRemainingTime(g_timeouts.controllerReply);
    }
    const bool allAnswered = std::exchange(m_owed, {}).empty();
    return !std::exchange(m_refused, false) && allAnswered;
}

HeardReplies::HeardReplies()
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
