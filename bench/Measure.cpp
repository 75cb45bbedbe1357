/*
 * Measures time, event loop pauses and memory for the benchmarks. Compare runs both sides in turn
 * and reduces each to its median. The timing of painted work counts paint events on the view's
 * viewport and turns the event loop until they stop coming. Memory is read from Linux's /proc for
 * the resident peak and from glibc for the heap.
 */
#include "Measure.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>

#include <malloc.h>

namespace {

constexpr double Kilo = 1024;

class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }

    int Count() const { return m_count; }

    /// A view lays its rows out in one turn of the event loop and paints them in the next.
    void FinishPainting() const
    {
        FinishEvents();
        // Goes on until a turn adds no paint. If 4 paints are counted at first and the next turn
        // adds one, seen goes from -1 to 4 to 5, and the loop ends after a further turn leaves 5.
        for (int seen = -1; std::exchange(seen, m_count) != m_count;)
            FinishEvents();
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_count;
        return false;
    }

private:
    int m_count = 0;
};

double OwnPeakResident()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    return PeakResident(status.readAll());
}

void ResetPeakResident()
{
    QFile control("/proc/self/clear_refs");
    // Writing 5 sets the peak back to the present resident size. Unbuffered, so that a refusal
    // shows in the result of the write.
    if (!control.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || control.write("5") != 1)
        qFatal("The peak of the resident size cannot be reset");
}

} // namespace

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // For an even number of values this is the upper of the two middle ones. An empty list throws.
    return values.at(values.size() / 2);
}

Reading Compare(int rounds, const Sample& ours, const Sample& floor)
{
    std::vector<double> ourSamples;
    std::vector<double> floorSamples;
    for (int round = 0; round < rounds; ++round) {
        ourSamples.push_back(ours());
        floorSamples.push_back(floor());
    }
    return {Median(ourSamples), Median(floorSamples)};
}

double Milliseconds(const std::function<void()>& work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.nsecsElapsed() / 1e6;
}

double MillisecondsUntilPainted(QAbstractItemView* view, const std::function<void()>& work)
{
    PaintCounter paints(view->viewport());
    // Paints still due from earlier work must not count as this work's.
    paints.FinishPainting();
    const int before = paints.Count();
    const double time = Milliseconds([&] {
        work();
        paints.FinishPainting();
    });
    if (paints.Count() == before)
        qFatal("The work changed nothing on the screen");
    return time;
}

void FinishEvents()
{
    // processEvents alone may leave objects passed to deleteLater alive, so their deletion is
    // asked for by type. It goes first, so that repaints it causes are handled next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

double LongestPause(const std::function<void()>& work)
{
    // A timer of no interval fires at each turn of the loop.
    QElapsedTimer sinceTurn;
    double longest = 0;
    QTimer turns;
    QObject::connect(&turns, &QTimer::timeout, [&] {
        longest = std::max(longest, sinceTurn.nsecsElapsed() / 1e6);
        sinceTurn.restart();
    });
    turns.start(0);
    sinceTurn.start();
    work();
    // The stretch after the last turn counts too: turns at 5, 12 and 90 ms and an end at 95 give
    // 78. Work that never runs the loop is one single pause.
    return std::max(longest, sinceTurn.nsecsElapsed() / 1e6);
}

double PeakResident(const QByteArray& status)
{
    const QRegularExpressionMatch peak = QRegularExpression(R"(VmHWM:\s*(\d+) kB)").match(status);
    if (!peak.hasMatch())
        qFatal("The status of the process has no peak resident size");
    return peak.captured(1).toDouble() / Kilo;
}

Reading ResidentDuring(const std::function<void()>& work)
{
    // Or the work would hide in what earlier work has freed.
    malloc_trim(0);
    ResetPeakResident();
    // Just after the reset the peak equals the present size, so this reads what is resident before
    // the work.
    const double before = OwnPeakResident();
    work();
    return {OwnPeakResident(), before};
}

double HeapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    // Blocks in use within the arenas, and those that malloc has mapped on their own.
    return (heap.uordblks + heap.hblkhd) / Kilo / Kilo;
}
