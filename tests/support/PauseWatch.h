#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <atomic>

/// How long the thread that it was made on, the window's, goes without handling an event: a timer ticks on it every
/// 10 ms, and the longest gap between its ticks while the watch is armed is the figure. Unlike the assertions that a
/// wait happens on no such thread, it holds in release builds too.
class PauseWatch
{
public:
    /// The window's pauses that no operator notices stay well below this, in an optimised build.
    static constexpr double LimitMs = 250;

    PauseWatch();

    /// From any thread.
    void Arm() { m_armedAt = m_clock.nsecsElapsed(); }
    bool IsArmed() const { return m_armedAt >= 0; }
    /// Stops counting, for what the test does on the window's thread that the program does not. On that thread.
    void Disarm();

    /// The longest while armed, up to now. On that thread.
    double LongestMs();
    /// Forgets the pauses so far, and disarms. On that thread.
    void Forget();

private:
    void Tick();

    QElapsedTimer m_clock;
    QTimer m_ticks;
    std::atomic<qint64> m_armedAt{-1};
    qint64 m_lastTick = 0;
    qint64 m_longest = 0;
};
