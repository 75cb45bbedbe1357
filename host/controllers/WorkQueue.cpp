#include "WorkQueue.h"

#include <algorithm>
#include <utility>

namespace StandIn {

WorkQueue::Ticket WorkQueue::Post(Job job, std::chrono::milliseconds delay)
{
    const std::lock_guard lock(m_mutex);
    m_entries.push_back({++m_lastTicket, std::chrono::steady_clock::now() + delay, std::move(job)});
    if (!m_stopped && !m_thread.joinable())
        m_thread = std::thread(&WorkQueue::Run, this);
    m_changed.notify_one();
    return m_lastTicket;
}

bool WorkQueue::Cancel(Ticket ticket)
{
    const std::lock_guard lock(m_mutex);
    const auto entry =
        std::find_if(m_entries.begin(), m_entries.end(), [=](const Entry& each) { return each.ticket == ticket; });
    if (entry == m_entries.end())
        return false;
    m_entries.erase(entry);
    m_changed.notify_one();
    return true;
}

void WorkQueue::Stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
        m_changed.notify_one();
    }
    if (m_thread.joinable())
        m_thread.join();
}

bool WorkQueue::IsIdle() const
{
    const std::lock_guard lock(m_mutex);
    return m_entries.empty() && !m_busy;
}

void WorkQueue::Run()
{
    std::unique_lock lock(m_mutex);
    while (!m_stopped) {
        if (m_entries.empty()) {
            m_changed.wait(lock);
        } else if (const auto due = m_entries.front().due; due > std::chrono::steady_clock::now()) {
            m_changed.wait_until(lock, due);
        } else {
            Job job = std::move(m_entries.front().job);
            m_entries.pop_front();
            m_busy = true;
            lock.unlock();
            std::exchange(job, {})();
            lock.lock();
            m_busy = false;
        }
    }
}

} // namespace StandIn
