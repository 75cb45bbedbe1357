#pragma once

#include <QCoreApplication>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace StandIn {

/// Those who are called from the courier's thread, one at a time. Safe from any thread.
///
/// Removing a listener waits for a call to it that is under way. That call may itself be waiting for the remover's
/// thread, in a blocking queued signal, so a wait that lasts runs that thread's queued calls.
template<class Listener>
class Listeners
{
public:
    void Add(const Listener& listener)
    {
        const std::lock_guard lock(m_mutex);
        if (!Contains(listener))
            m_listeners.push_back(listener);
    }

    void Remove(const Listener& listener)
    {
        std::unique_lock lock(m_mutex);
        m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
        WaitUntil(lock, [&] { return m_called != listener; });
    }

    void Clear()
    {
        std::unique_lock lock(m_mutex);
        m_listeners.clear();
        WaitUntil(lock, [&] { return !m_called; });
    }

    template<class Call>
    void CallEach(Call call)
    {
        std::unique_lock lock(m_mutex);
        m_caller = std::this_thread::get_id();
        for (const Listener& listener : std::vector(m_listeners)) {
            if (!Contains(listener))
                continue;
            m_called = listener;
            lock.unlock();
            call(listener);
            lock.lock();
            m_called.reset();
            m_returned.notify_all();
        }
    }

private:
    static constexpr std::chrono::milliseconds Patience{20};

    bool Contains(const Listener& listener) const
    {
        return std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end();
    }

    template<class Condition>
    void WaitUntil(std::unique_lock<std::mutex>& lock, Condition returned)
    {
        while (m_caller != std::this_thread::get_id() && !m_returned.wait_for(lock, Patience, returned)) {
            lock.unlock();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_returned;
    std::vector<Listener> m_listeners;
    std::optional<Listener> m_called;
    std::thread::id m_caller;
};

} // namespace StandIn
