#pragma once

#include "Factory.h"
#include "WorkQueue.h"

#include <atomic>
#include <optional>

class QThread;

namespace StandIn {

/// A simulated controller. It works off its requests in order on a thread of its own, and keeps its state across
/// restarts. Safe from any thread.
class Controller
{
public:
    /// Answers false to refuse, and then nothing of it is kept.
    using Change = std::function<bool(ControllerState&)>;
    using Answer = std::function<void(bool succeeded)>;

    /// Its files are named by the path with a suffix. Answers are delivered on the courier's thread, so that a
    /// receiver who keeps one waiting cannot hold up the controller.
    Controller(QString path, const ControllerModel& model, bool online, WorkQueue& courier);

    ControllerState State() const;
    /// Changes the state behind the client's back, as a technician at the device would.
    void Alter(const std::function<void(ControllerState&)>& change);
    void SetCapabilities(const NetSdk::UnlockCapabilities& capabilities);
    void AddRecords(const StoredRecords& records);

    /// Refuses the n-th write from now, counted from 1, and changes nothing for it; 0 calls that off. Each setting,
    /// each download and the start of each extraction stage is one write.
    void RefuseWrite(int n);
    /// True from RefuseWrite() until that write has come.
    bool IsRefusalPending() const;
    /// A silent controller drops the requests that arrive: it neither acts nor answers.
    void SetSilent(bool silent);
    bool IsSilent() const { return m_silent; }

    // Faults for tests, in which the client cannot know what became of a write: it hears nothing of it in time.
    // Each counts writes from now, from 1, and 0 calls it off. Off, the controller behaves as without them.

    /// Carries the n-th write out and loses its answer: the client never hears of it.
    void LoseAnswer(int n);
    /// Keeps the n-th write, and every request behind it, until ReleaseHeldWrite(): they are then carried out and
    /// answered, however long ago the client gave up waiting. A write that arrives meanwhile is never withdrawn,
    /// since the controller has taken it; the client's time-out of a synchronous write ends its wait only.
    void HoldWrite(int n);
    void ReleaseHeldWrite();
    /// True from HoldWrite() until ReleaseHeldWrite(), also before that write has come.
    bool IsHoldingWrite() const;
    /// Falls silent from the n-th write on, that write included, until SetSilent(false).
    void FallSilentAt(int n);
    /// Calls `call` on the sending thread as the n-th write arrives, before the controller sees it.
    void CallAtWrite(int n, std::function<void()> call);
    /// Each request that arrives from now on waits this long before it is carried out and answered.
    void SetDelay(std::chrono::milliseconds delay);
    /// How many records an extraction delivers at a time.
    void SetBatchSize(int records);

    /// The writes that have arrived so far, whatever became of them.
    int WriteCount() const;
    /// Of those, the ones that a test made itself, under SetUpByTheTest.
    int SetUpWriteCount() const;

    /// For tests: a write that arrives on this thread, the window's, is refused and logged as critical, since the
    /// module must not write to a controller from there. Null calls it off.
    static void FailWritesArrivingOn(QThread* thread);

    /// While one lives on a thread, its writes are let through: a test that sets a controller up itself, as the site
    /// does when the host starts, is not the module.
    class SetUpByTheTest
    {
    public:
        SetUpByTheTest();
        ~SetUpByTheTest();
        SetUpByTheTest(const SetUpByTheTest&) = delete;
        SetUpByTheTest& operator=(const SetUpByTheTest&) = delete;
    };
    /// True when every request has been worked off and its answer delivered, or waits behind a held write.
    bool IsIdle() const;

    // The client's side of the connection. A request fails while the controller is offline.

    bool IsOnline() const { return m_online; }
    void SetOnline(bool online) { m_online = online; }

    /// An empty change stands for a command that leaves the settings as they are.
    void Write(Change change, Answer answer);
    /// A write that is not carried out in time is withdrawn.
    bool WriteAndWait(Change change, std::chrono::milliseconds timeout);
    void ReadDoor(int doorIndex, std::function<void(const std::optional<AcsDoorCfgData>&)> answer);
    /// Asks whether the controller is still there.
    void Poll(Answer answer);

    /// Nothing while it is offline or silent.
    std::optional<NetSdk::UnlockCapabilities> Capabilities() const;
    /// Nothing when its memory is damaged.
    std::optional<StoredRecords> Records() const;
    int BatchSize() const { return m_batchSize; }

    /// Drops what is left to do, a held write included. Its thread has ended when this returns.
    void Stop();

private:
    using Work = std::function<bool()>;
    static constexpr int DefaultBatchSize = 100;

    /// A request as the controller has taken it.
    struct Request
    {
        Work work;
        bool answerLost = false;
        bool held = false; ///< The request at which the controller stops until ReleaseHeldWrite().
        int holdRound = 0; ///< Of the hold that it was taken in, if any: it waits, and is never withdrawn.
    };

    Request ArrivingWrite(Change change);
    void Submit(Request request, Answer answer);
    /// Counts the request in, and notes whether it waits behind a held write.
    void Take(Request& request);
    /// On the controller's thread: false when the controller stops before the held write is released.
    bool AwaitRelease(const Request& request);
    void Done(const Request& request);
    bool Apply(const Change& change);
    std::optional<ControllerState> LoadState() const;

    const QString m_path;
    const ControllerModel m_model;
    WorkQueue& m_courier;

    std::atomic<bool> m_online;
    std::atomic<bool> m_silent{false};
    std::atomic<std::chrono::milliseconds> m_delay{{}};
    std::atomic<int> m_batchSize{DefaultBatchSize};

    mutable std::mutex m_mutex; ///< Guards the members below.
    NetSdk::UnlockCapabilities m_capabilities;
    int m_writeCount = 0;
    int m_setUpWrites = 0;
    int m_refusedWrite = 0;
    int m_lostAnswer = 0;
    int m_heldWrite = 0;
    int m_silentFrom = 0;
    int m_callAt = 0;
    std::function<void()> m_call;
    int m_unanswered = 0;
    bool m_holding = false;
    bool m_stopping = false;
    int m_holdRound = 1;
    int m_behindHold = 0; ///< Requests taken in this round of holding and not yet answered, the held write included.
    std::condition_variable m_released;

    std::mutex m_filesMutex; ///< Held from reading a file to replacing it: the files are all the memory it has.
    WorkQueue m_queue;
};

} // namespace StandIn
