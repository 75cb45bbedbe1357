/*
 * Keeps the jobs in one list, in the order in which they asked, and lets a job start when no
 * earlier entry shares a controller with it. An entry stays listed while its job runs; erasing it
 * wakes the waiting jobs, which then look again. Two thread-local variables mark the thread that
 * holds turns, so that a nested job runs straight through and a write can be checked against the
 * turns held. The counts of writes sent have a mutex of their own.
 */
#include "LineTurns.h"

#include "ControllerLine.h"
#include "OwedUndos.h"
#include "shell/HostServiceTable.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <algorithm>
#include <list>
#include <map>

namespace ControllerLine {
namespace {

/// The turns that a job holds: every one, or those of the controllers named, sorted.
struct Held
{
    bool every = false;
    Controllers ids;

    // The binary search needs sorted ids, which RunJob sees to before a job is queued.
    bool Covers(int64_t deviceId) const { return every || std::binary_search(ids.begin(), ids.end(), deviceId); }

    bool SharesWith(const Held& other) const
    {
        if (every || other.every)
            return true;
        return std::any_of(ids.begin(), ids.end(), [&](int64_t deviceId) { return other.Covers(deviceId); });
    }
};

struct TurnTable
{
    QMutex mutex;
    QWaitCondition changed;
    /// In the order in which they asked, those that run and those that wait.
    std::list<Held> jobs;
};

TurnTable& TheTurns()
{
    static TurnTable turns;
    return turns;
}

struct SentCounts
{
    QMutex mutex;
    unsigned services = 0;
    std::map<int64_t, int> sent;
};

SentCounts& TheCounts()
{
    static SentCounts counts;
    return counts;
}

thread_local int t_depth = 0;
thread_local const Held* t_held = nullptr;

bool OnWindowThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

std::list<Held>::iterator TakeTurns(Held held)
{
    TurnTable& turns = TheTurns();
    QMutexLocker lock(&turns.mutex);
    // A list keeps this iterator, and the pointer to the entry in t_held, valid while other jobs
    // come and go.
    const auto mine = turns.jobs.insert(turns.jobs.end(), std::move(held));
    const auto mayRun = [&] {
        // Waiting jobs count as well as running ones. With {1} running and {1, 2} waiting, a new
        // {2} waits too, although controller 2 is idle; otherwise it would overtake the second
        // job.
        return std::none_of(turns.jobs.begin(), mine, [&](const Held& earlier) { return earlier.SharesWith(*mine); });
    };
    while (!mayRun())
        turns.changed.wait(&turns.mutex);
    return mine;
}

void GiveBack(std::list<Held>::iterator mine)
{
    TurnTable& turns = TheTurns();
    const QMutexLocker lock(&turns.mutex);
    turns.jobs.erase(mine);
    // All are woken, since one ending can free several jobs that share nothing with each other.
    turns.changed.wakeAll();
}

void Run(Held held, const std::function<void()>& job, std::vector<int64_t>* differing)
{
    // A nested job's own controllers and `differing` are not used here. What it writes to must
    // therefore be covered by the outer job's turns.
    if (t_depth > 0) {
        job();
        return;
    }
    if (OnWindowThread()) {
        // Release builds keep this: a window that waits for a controller is a fault that the operator sees.
        qCritical("A job waits for a controller on the window's thread");
        Q_ASSERT_X(false, "ControllerLine::RunJob", "waits for a controller on the window's thread");
    }
    const auto mine = TakeTurns(std::move(held));
    ++t_depth;
    // Set before the job runs, because Sending checks writes against it, and cleared before
    // GiveBack destroys the entry that it points to.
    t_held = &*mine;
    RunHeldJob(
        [&] {
            if (mine->every)
                OwedUndos::Settle();
            else
                OwedUndos::Settle(mine->ids);
            job();
        },
        differing);
    t_held = nullptr;
    --t_depth;
    GiveBack(mine);
}

} // namespace

void RunJob(const Controllers& controllers, const std::function<void()>& job, std::vector<int64_t>* differing)
{
    Held held{false, controllers};
    std::sort(held.ids.begin(), held.ids.end());
    // Removes neighbouring duplicates, hence the sort before it: {5, 2, 5} becomes {2, 5}.
    held.ids.erase(std::unique(held.ids.begin(), held.ids.end()), held.ids.end());
    Run(std::move(held), job, differing);
}

void RunJob(const std::function<void()>& job, std::vector<int64_t>* differing)
{
    Run({true, {}}, job, differing);
}

bool IsOnTheLine()
{
    return t_depth > 0;
}

void Sending(int64_t deviceId)
{
    if (!t_held || !t_held->Covers(deviceId)) {
        // Release builds keep this: a write beside the line can overtake a change under way on that controller.
        qCritical("A write to controller %lld outside its turn", static_cast<long long>(deviceId));
    }
    SentCounts& counts = TheCounts();
    const QMutexLocker lock(&counts.mutex);
    // Counts belong to one generation of the host's services; the first write under a new one
    // drops them all.
    if (counts.services != g_HostServiceTable.m_generation) {
        counts.services = g_HostServiceTable.m_generation;
        counts.sent.clear();
    }
    ++counts.sent[deviceId];
}

int SentTo(int64_t deviceId)
{
    SentCounts& counts = TheCounts();
    const QMutexLocker lock(&counts.mutex);
    // Until a write has cleared them, counts of an earlier generation are still in the map and
    // must read as zero.
    if (counts.services != g_HostServiceTable.m_generation)
        return 0;
    const auto sent = counts.sent.find(deviceId);
    return sent == counts.sent.end() ? 0 : sent->second;
}

} // namespace ControllerLine
