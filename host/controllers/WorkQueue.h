#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace StandIn {

/// Runs jobs in the order posted, on a thread that starts with the first of them. Safe from any thread.
class WorkQueue
{
public:
    using Job = std::function<void()>;
    using Ticket = uint64_t;

    ~WorkQueue() { Stop(); }

    /// The job waits at least for the delay, and the jobs behind it wait with it.
    Ticket Post(Job job, std::chrono::milliseconds delay = {});
    /// False when the job has begun.
    bool Cancel(Ticket ticket);
    /// Waits for the running job. The others, and any that are posted later, never run.
    void Stop();
    bool IsIdle() const;

private:
    struct Entry
    {
        Ticket ticket;
        std::chrono::steady_clock::time_point due;
        Job job;
    };

    void Run();

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Entry> m_entries;
    Ticket m_lastTicket = 0;
    bool m_busy = false;
    bool m_stopped = false;
    std::thread m_thread;
};

} // namespace StandIn
