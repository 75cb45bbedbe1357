/*
 * Finds the longest gap between timer ticks on the thread that made the watch, counting only while
 * armed.
 */
#include "PauseWatch.h"

#include <chrono>

PauseWatch::PauseWatch()
{
    using namespace std::chrono_literals;
    m_clock.start();
    m_ticks.setTimerType(Qt::PreciseTimer);
    m_ticks.setInterval(10ms);
    QObject::connect(&m_ticks, &QTimer::timeout, [this] { Tick(); });
    m_ticks.start();
}

void PauseWatch::Disarm()
{
    Tick();
    m_armedAt = -1;
}

double PauseWatch::LongestMs()
{
    Tick();
    return m_longest / 1e6;
}

void PauseWatch::Forget()
{
    m_armedAt = -1;
    m_longest = 0;
}

void PauseWatch::Tick()
{
    const qint64 now = m_clock.nsecsElapsed();
    const qint64 armedAt = m_armedAt;
    // Time before arming is left out: with ticks at 0 and 10 ms and arming at 4 ms, the gap is 6
    // ms.
    if (armedAt >= 0)
        m_longest = std::max(m_longest, now - std::max(m_lastTick, armedAt));
    m_lastTick = now;
}
