#include "ControllerLine.h"

#include "ControllerRollback.h"
#include "LineWrites.h"
#include "changes/Services.h"
#include "changes/Timeouts.h"
#include "records/MessageBus.h"
#include "shell/HostServiceTable.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace ControllerLine {
namespace {

struct Write
{
    uint64_t id;
    int kind;
    int index;
    bool givenUp = false;
    DoorAnswer answer; ///< Empty for a write whose series waits for it.
    QByteArray record; ///< A door's record.
    uint64_t sentAt = 0;
};

/// What the line knows of one thing that its controller holds, kept once the line has had a doubt of it. Under
/// AnyIndex it stands for every thing of its kind. The times are the line's ticks, so that an answer can be told to
/// have come before or after a write was sent.
struct Item
{
    uint64_t doubtedAt = 0; ///< The last answer that made it unknown.
    uint64_t knownAt = 0;   ///< The last time it was found to hold what the store holds.
    uint64_t takenAt = 0;   ///< When the last write of it that the controller took was sent.
};

using ItemKey = std::pair<int, int>;

/// An answer as the client gave it.
struct Heard
{
    int kind;
    int index;
    bool ok;
    QByteArray echo;
};

/// An echo that could be either of two writes of the same record, held back until the next answer tells which.
struct Held
{
    Heard heard;
    uint64_t token;
};

struct Line
{
    std::deque<Write> unheard; ///< Oldest first.
    std::map<ItemKey, Item> items;
    QElapsedTimer sinceHeard; ///< Since the last answer, or since a write was given up on.
    uint64_t lastDoubt = 0;
    std::optional<Held> held;
    int jobs = 0;      ///< The jobs under way that have written to it.
    bool said = false; ///< Its doubt has been named since it arose.

    bool HasGivenUp() const
    {
        return std::any_of(unheard.begin(), unheard.end(), [](const Write& write) { return write.givenUp; });
    }

    bool HasGivenUp(ItemKey key) const
    {
        return std::any_of(unheard.begin(), unheard.end(), [&](const Write& write) {
            return write.givenUp && write.kind == key.first
                   && (key.second == AnyIndex || write.index == AnyIndex || write.index == key.second);
        });
    }

    /// An item is unknown when a doubt of it, or of every item of its kind, came after it was last known.
    bool IsUnknown(ItemKey key) const
    {
        const auto own = items.find(key);
        const auto whole = items.find({key.first, AnyIndex});
        uint64_t doubted = 0;
        uint64_t known = 0;
        for (const auto& found : {own, whole}) {
            if (found != items.end()) {
                doubted = std::max(doubted, found->second.doubtedAt);
                known = std::max(known, found->second.knownAt);
            }
        }
        return doubted > known;
    }

    bool HasUnknown(std::optional<int> kind = std::nullopt) const
    {
        return std::any_of(items.begin(), items.end(), [&](const auto& item) {
            return (!kind || item.first.first == *kind) && IsUnknown(item.first);
        });
    }
};

/// What the lines know, for the client's services of one generation.
struct Lines
{
    QMutex mutex;
    QWaitCondition changed;
    unsigned services = 0;
    std::map<int64_t, Line> lines;
    std::map<uint64_t, bool> answers;   ///< Heard, for the series that waits for it.
    std::map<int64_t, int64_t> claimed; ///< The controller of each change under way in this run, by its record.
    std::vector<int64_t> doubted;       ///< Those whose doubt arose outside a job, and is yet to be named.
    uint64_t lastId = 0;
    uint64_t tick = 0;

    /// Only with the mutex held.
    void Refresh()
    {
        if (services == g_HostServiceTable.m_generation)
            return;
        services = g_HostServiceTable.m_generation;
        lines.clear();
        answers.clear();
        claimed.clear();
        doubted.clear();
    }

    Line& Of(int64_t deviceId)
    {
        Refresh();
        return lines[deviceId];
    }

    /// Makes the item unknown. True when the doubt is to be named now: it arose outside a job, and nothing names the
    /// controller yet.
    bool Doubt(int64_t deviceId, ItemKey key)
    {
        Line& line = Of(deviceId);
        line.items[key].doubtedAt = line.lastDoubt = ++tick;
        if (line.said || line.jobs > 0)
            return false;
        line.said = true;
        doubted.push_back(deviceId);
        return true;
    }
};

Lines& TheLines()
{
    static Lines lines;
    return lines;
}

bool OnWindowThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void MustNotBeTheWindow(const char* what)
{
    // Release builds keep this: a window that waits for a controller is a fault that the operator sees.
    if (OnWindowThread()) {
        qCritical("%s waits for a controller on the window's thread", what);
        Q_ASSERT_X(false, what, "waits for a controller on the window's thread");
    }
}

std::chrono::milliseconds Grace()
{
    return std::min(g_timeouts.answerGrace, g_timeouts.controllerReply);
}

/// With the mutex held, on a worker: waits until the controller has been quiet for a while, or a new doubt has come,
/// but not for ever while it goes on answering.
template<class NewDoubt>
void WaitUntilQuiet(Lines& state, int64_t deviceId, NewDoubt&& newDoubt)
{
    const QDeadlineTimer limit(4 * Grace());
    for (;;) {
        const Line& line = state.Of(deviceId);
        const qint64 left = line.sinceHeard.isValid() ? Grace().count() - line.sinceHeard.elapsed() : 0;
        if (newDoubt() || left <= 0 || limit.hasExpired())
            break;
        state.changed.wait(&state.mutex, QDeadlineTimer(std::min(left, limit.remainingTime())));
    }
}

bool Fits(const Write& write, int kind, int index)
{
    return write.kind == kind && (index == AnyIndex || write.index == AnyIndex || write.index == index);
}

/// With the mutex held.
void GiveUpLocked(Lines& state, int64_t deviceId, uint64_t id)
{
    Line& line = state.Of(deviceId);
    for (Write& write : line.unheard) {
        if (write.id == id && !write.givenUp) {
            write.givenUp = true;
            line.sinceHeard.start();
        }
    }
}

/// Those who are told when a doubt arises outside a job.
struct Watchers
{
    std::mutex mutex;
    int lastId = 0;
    std::map<int, std::function<void()>> calls;
};

Watchers& TheWatchers()
{
    static Watchers watchers;
    return watchers;
}

void TellWatchers()
{
    Watchers& watchers = TheWatchers();
    const std::lock_guard lock(watchers.mutex);
    for (const auto& watcher : watchers.calls)
        watcher.second();
}

} // namespace

namespace {

/// What is handed on, outside the lock, of an answer matched to a door's write.
struct Delivery
{
    DoorAnswer answer;
    uint64_t id = 0;
    bool ok = false;
    bool late = false;
};

/// With the mutex held. A door's echo is the oldest write's of that record, or, with `awaited`, the oldest awaited
/// one's, which is only a guess. The writes of the door before it that were given up on will never be answered.
Delivery MatchLocked(Lines& state, int64_t deviceId, const Heard& heard, bool awaited, bool& doubtArose)
{
    Line& line = state.Of(deviceId);
    const auto fits = [&](const Write& write) { return Fits(write, heard.kind, heard.index); };
    const auto echoes = [&](const Write& write) {
        return fits(write) && write.record == heard.echo && (!awaited || !write.givenUp);
    };
    auto fit = std::find_if(line.unheard.begin(), line.unheard.end(), fits);
    if (!heard.echo.isEmpty() && fit != line.unheard.end()) {
        const auto echoed = std::find_if(fit, line.unheard.end(), echoes);
        if (awaited && echoed != line.unheard.end())
            doubtArose |= state.Doubt(deviceId, {heard.kind, heard.index});
        for (auto earlier = fit; echoed != line.unheard.end() && earlier != echoed;)
            earlier = fits(*earlier) && earlier->givenUp ? line.unheard.erase(earlier) : std::next(earlier);
        // An echo of a record that no write sent is explained by none.
        fit = std::find_if(line.unheard.begin(), line.unheard.end(), echoes);
    }
    if (fit == line.unheard.end()) {
        // No write explains it: another writer's, a duplicate, or one that the line forgot answered after all.
        doubtArose |= state.Doubt(deviceId, {heard.kind, heard.index});
        return {};
    }
    Delivery delivery{std::move(fit->answer), fit->id, heard.ok, fit->givenUp};
    if (heard.ok) {
        Item& item = line.items[{fit->kind, fit->index}];
        item.takenAt = std::max(item.takenAt, fit->sentAt);
        if (fit->index != AnyIndex) {
            Item& whole = line.items[{fit->kind, AnyIndex}];
            whole.takenAt = std::max(whole.takenAt, fit->sentAt);
        }
    }
    if (!delivery.answer && !delivery.late)
        state.answers[delivery.id] = heard.ok;
    line.unheard.erase(fit);
    return delivery;
}

/// True when a door's echo could be an earlier write's of the same record, given up on, as well as a later one's that
/// is still awaited.
bool IsAmbiguous(const Line& line, const Heard& heard)
{
    const auto echoes = [&](const Write& write) {
        return Fits(write, heard.kind, heard.index) && write.record == heard.echo;
    };
    const auto first = std::find_if(line.unheard.begin(), line.unheard.end(), echoes);
    return !heard.echo.isEmpty() && first != line.unheard.end() && first->givenUp
           && std::any_of(std::next(first), line.unheard.end(),
                          [&](const Write& write) { return echoes(write) && !write.givenUp; });
}

void Deliver(std::vector<Delivery>& deliveries, bool doubtArose)
{
    if (doubtArose)
        TellWatchers();
    for (Delivery& delivery : deliveries) {
        if (delivery.answer)
            delivery.answer(delivery.id, delivery.ok, delivery.late);
    }
}

/// Nothing has come since the ambiguous echo: the earlier write's answer is taken to be lost.
void SettleHeld(int64_t deviceId, uint64_t token)
{
    Lines& state = TheLines();
    std::vector<Delivery> deliveries;
    bool doubtArose = false;
    {
        const QMutexLocker lock(&state.mutex);
        Line& line = state.Of(deviceId);
        if (!line.held || line.held->token != token)
            return;
        const Heard heard = std::exchange(line.held, std::nullopt)->heard;
        deliveries.push_back(MatchLocked(state, deviceId, heard, true, doubtArose));
        state.changed.wakeAll();
    }
    Deliver(deliveries, doubtArose);
}

/// Runs calls when their time has come, on a thread of its own, which ends with the program before the lines do.
class Settler
{
public:
    Settler()
        : m_thread([this] { Run(); })
    {
    }

    ~Settler()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }

    Settler(const Settler&) = delete;
    Settler& operator=(const Settler&) = delete;

    void After(std::chrono::milliseconds wait, std::function<void()> call)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_calls.emplace(std::chrono::steady_clock::now() + wait, std::move(call));
        }
        m_changed.notify_all();
    }

private:
    void Run()
    {
        std::unique_lock lock(m_mutex);
        while (!m_stopping) {
            if (m_calls.empty()) {
                m_changed.wait(lock);
                continue;
            }
            const auto next = m_calls.begin();
            if (m_changed.wait_until(lock, next->first) == std::cv_status::no_timeout)
                continue;
            std::function<void()> call = std::move(next->second);
            m_calls.erase(next);
            lock.unlock();
            call();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::multimap<std::chrono::steady_clock::time_point, std::function<void()>> m_calls;
    bool m_stopping = false;
    std::thread m_thread; ///< Last, so that it starts once the rest is made.
};

Settler& TheSettler()
{
    // Made after the lines, and so ended before them.
    TheLines();
    static Settler settler;
    return settler;
}

} // namespace

void Hear(int64_t deviceId, int kind, int index, bool ok, const QByteArray& echo)
{
    Lines& state = TheLines();
    const Heard heard{kind, index, ok, echo};
    std::vector<Delivery> deliveries;
    bool doubtArose = false;
    uint64_t held = 0;
    {
        const QMutexLocker lock(&state.mutex);
        Line& line = state.Of(deviceId);
        line.sinceHeard.start();
        state.changed.wakeAll();
        // The controller answers in order: one more answer means that it is working off writes that it held, and the
        // echo held back was the earlier write's.
        if (line.held) {
            const Heard before = std::exchange(line.held, std::nullopt)->heard;
            deliveries.push_back(MatchLocked(state, deviceId, before, false, doubtArose));
        }
        if (IsAmbiguous(line, heard)) {
            held = ++state.lastId;
            line.held = Held{heard, held};
        } else {
            deliveries.push_back(MatchLocked(state, deviceId, heard, false, doubtArose));
        }
    }
    Deliver(deliveries, doubtArose);
    if (held != 0) {
        // Answers that a controller held come one right behind the other.
        const auto settle = std::max(Grace() / 8, std::chrono::milliseconds(1));
        TheSettler().After(settle, [deviceId, held] { SettleHeld(deviceId, held); });
    }
}

namespace {

class Hearing final : public VornLogic::IVornLogicObserver
{
public:
    int Notify(const LogicNotifyInfo* info) override
    {
        static constexpr std::array WriteAnswers{
            Notification::DoorAntiPassBackWritten, Notification::OpenDoorRouteWritten,
            Notification::DeviceAntiPassBackWritten, Notification::InterDoorLockWritten};
        if (!info || std::find(WriteAnswers.begin(), WriteAnswers.end(), info->code) == WriteAnswers.end())
            return 0;
        const auto* index = std::get_if<int32_t>(&info->payload);
        const bool indexed = info->code == Notification::InterDoorLockWritten && index;
        Hear(info->id, int(info->code), indexed ? *index : AnyIndex, info->result == 0);
        return 0;
    }

    int NotifyEvent(const LogicNotifyInfo* /*info*/) override { return 0; }

    static int HearBus(void* /*source*/, const HostBusMessage* message, void* /*userData*/)
    {
        if (!message || message->type != HostBusMessage::WriteReply)
            return 0;
        const RbSdk::IDevConfigEx* config = message->config;
        const QByteArray echo = config && config->kind == RbSdk::DoorConfigKind
                                    ? static_cast<const AcsDoorCfgData*>(config)->ToBytes()
                                    : QByteArray();
        Hear(message->deviceId, DoorRecord, message->subject.channel, message->result == 0, echo);
        return 0;
    }
};

struct Listening
{
    std::mutex mutex;
    int count = 0;
    unsigned services = 0;
    Hearing hearing;
};

Listening& TheListening()
{
    static Listening listening;
    return listening;
}

thread_local std::vector<int64_t>* t_touched = nullptr;
/// The kinds that the job has written, by controller.
thread_local std::vector<std::pair<int64_t, int>>* t_kinds = nullptr;

} // namespace

Listener::Listener()
    : m_services(g_HostServiceTable.m_generation)
{
    Listening& listening = TheListening();
    const std::lock_guard lock(listening.mutex);
    if (listening.count > 0 && listening.services != m_services)
        listening.count = 0; // The services that it listened to are gone, and took the registration with them.
    if (listening.count++ > 0 || !g_HostServiceTable.m_pAcsDataManager)
        return;
    listening.services = m_services;
    Services::Data().AddObserver(&listening.hearing);
    if (IHostMessageBus* bus = g_HostServiceTable.m_pMessageBus)
        bus->Subscribe(&Hearing::HearBus, nullptr);
}

Listener::~Listener()
{
    Listening& listening = TheListening();
    const std::lock_guard lock(listening.mutex);
    if (listening.services != m_services || listening.count == 0 || --listening.count > 0
        || m_services != g_HostServiceTable.m_generation || !g_HostServiceTable.m_pAcsDataManager)
        return;
    Services::Data().RemoveObserver(&listening.hearing);
    if (IHostMessageBus* bus = g_HostServiceTable.m_pMessageBus)
        bus->Unsubscribe(&Hearing::HearBus, nullptr);
}

Writes::Writes() = default;

Writes::~Writes()
{
    Lines& state = TheLines();
    const QMutexLocker lock(&state.mutex);
    for (const Sent& sent : m_sent) {
        if (state.answers.erase(sent.id) == 0)
            GiveUpLocked(state, sent.deviceId, sent.id);
    }
}

void Writes::Expect(int64_t deviceId, Notification kind, int index)
{
    ExpectOf(deviceId, int(kind), index);
}

void Writes::ExpectDoorRecord(int64_t deviceId, int doorNumber, const AcsDoorCfgData& record)
{
    ExpectOf(deviceId, DoorRecord, doorNumber, record.ToBytes());
}

void Writes::ExpectOf(int64_t deviceId, int kind, int index, QByteArray record)
{
    MustNotBeTheWindow("A write");
    Lines& state = TheLines();
    QMutexLocker lock(&state.mutex);
    if (t_touched && std::find(t_touched->begin(), t_touched->end(), deviceId) == t_touched->end()) {
        t_touched->push_back(deviceId);
        ++state.Of(deviceId).jobs;
    }
    if (t_kinds && std::find(t_kinds->begin(), t_kinds->end(), std::pair(deviceId, kind)) == t_kinds->end())
        t_kinds->emplace_back(deviceId, kind);

    if (state.Of(deviceId).HasGivenUp()) {
        QDeadlineTimer limit(4 * Grace());
        for (;;) {
            Line& line = state.Of(deviceId);
            const qint64 left = Grace().count() - line.sinceHeard.elapsed();
            if (!line.HasGivenUp() || left <= 0 || limit.hasExpired())
                break;
            state.changed.wait(&state.mutex, QDeadlineTimer(std::min(left, limit.remainingTime())));
        }
        // What is forgotten may still be answered, in place of a later write of its kind.
        Line& line = state.Of(deviceId);
        for (auto write = line.unheard.begin(); write != line.unheard.end();) {
            if (!write->givenUp) {
                ++write;
                continue;
            }
            static_cast<void>(state.Doubt(deviceId, {write->kind, write->index}));
            write = line.unheard.erase(write);
        }
    }
    const uint64_t id = ++state.lastId;
    state.Of(deviceId).unheard.push_back({id, kind, index, false, {}, std::move(record), ++state.tick});
    m_sent.push_back({deviceId, id, kind, index, state.Of(deviceId).IsUnknown({kind, index})});
}

bool Writes::Wait()
{
    MustNotBeTheWindow("A series of writes");
    Lines& state = TheLines();
    QMutexLocker lock(&state.mutex);
    const auto answered = [&] {
        return std::count_if(m_sent.begin(), m_sent.end(),
                             [&](const Sent& sent) { return state.answers.count(sent.id) != 0; });
    };
    // No event loop here: an answer queued to one that has ended would wait on this pool thread for good. A refusal
    // does not end the wait, so that each answer still to come is matched to its own write.
    QDeadlineTimer silence(g_timeouts.controllerReply);
    for (auto heard = answered(); heard < std::ptrdiff_t(m_sent.size());) {
        if (!state.changed.wait(&state.mutex, silence))
            break;
        if (const auto now = answered(); now != heard) {
            heard = now;
            silence.setRemainingTime(g_timeouts.controllerReply);
        }
    }
    bool taken = true;
    const std::vector<Sent> series = std::exchange(m_sent, {});
    for (const Sent& sent : series) {
        const auto answer = state.answers.find(sent.id);
        if (answer == state.answers.end()) {
            GiveUpLocked(state, sent.deviceId, sent.id);
            taken = false;
            continue;
        }
        taken &= answer->second;
        state.answers.erase(answer);
    }
    // Where an item was in doubt when it was sent, its answer may have been a forgotten write's, with the one that it
    // seemed to answer still to come: the write counts as taken only once the controller has been quiet after it, with
    // no further doubt of that item, and the item is then known again.
    for (const Sent& sent : series) {
        const ItemKey key{sent.kind, sent.index};
        if (!taken || !sent.inDoubt || !state.Of(sent.deviceId).IsUnknown(key))
            continue;
        const auto doubtedAt = [&] {
            const Line& line = state.Of(sent.deviceId);
            uint64_t doubted = 0;
            for (const ItemKey& each : {key, ItemKey{key.first, AnyIndex}}) {
                if (const auto found = line.items.find(each); found != line.items.end())
                    doubted = std::max(doubted, found->second.doubtedAt);
            }
            return doubted;
        };
        const uint64_t doubt = doubtedAt();
        WaitUntilQuiet(state, sent.deviceId, [&] { return doubtedAt() != doubt; });
        Line& line = state.Of(sent.deviceId);
        taken = doubtedAt() == doubt && line.items[key].takenAt > doubt && !line.HasGivenUp(key);
        if (taken)
            line.items[key].knownAt = ++state.tick;
    }
    return taken;
}

uint64_t SendDoorRecord(int64_t deviceId, int doorNumber, const AcsDoorCfgData& record, DoorAnswer answer)
{
    Lines& state = TheLines();
    uint64_t id = 0;
    {
        const QMutexLocker lock(&state.mutex);
        id = ++state.lastId;
        state.Of(deviceId).unheard.push_back(
            {id, DoorRecord, doorNumber, false, std::move(answer), record.ToBytes(), ++state.tick});
    }
    SendDoorRecordNow(deviceId, doorNumber, record);
    return id;
}

void GiveUp(int64_t deviceId, uint64_t write)
{
    Lines& state = TheLines();
    const QMutexLocker lock(&state.mutex);
    GiveUpLocked(state, deviceId, write);
}

bool MayDiffer(int64_t deviceId)
{
    Lines& state = TheLines();
    const QMutexLocker lock(&state.mutex);
    const Line& line = state.Of(deviceId);
    // A job asks of what it has written there, where it has written through the line.
    if (t_kinds
        && std::any_of(t_kinds->begin(), t_kinds->end(), [&](const auto& each) { return each.first == deviceId; })) {
        return std::any_of(t_kinds->begin(), t_kinds->end(),
                           [&](const auto& each) { return each.first == deviceId && line.HasUnknown(each.second); });
    }
    return line.HasUnknown();
}

std::vector<std::pair<int, int>> UnknownItems(int64_t deviceId)
{
    Lines& state = TheLines();
    const QMutexLocker lock(&state.mutex);
    const Line& line = state.Of(deviceId);
    std::vector<std::pair<int, int>> unknown;
    for (const auto& item : line.items) {
        if (line.IsUnknown(item.first))
            unknown.push_back(item.first);
    }
    return unknown;
}

void HoldsWhatTheStoreHolds(int64_t deviceId)
{
    Lines& state = TheLines();
    QMutexLocker lock(&state.mutex);
    if (!state.Of(deviceId).HasUnknown())
        return;
    // The answer heard may have been that of a write which the line forgot, and then the one that sent what the store
    // holds is answered after it, explained by no write. So the controller must be quiet for a while first, and an
    // item is known only where no doubt of it came after its last taken write was sent, whenever the doubt came.
    MustNotBeTheWindow("Hearing that a controller holds what the store holds");
    const uint64_t doubt = state.Of(deviceId).lastDoubt;
    WaitUntilQuiet(state, deviceId, [&] { return state.Of(deviceId).lastDoubt != doubt; });
    Line& line = state.Of(deviceId);
    std::vector<ItemKey> known;
    for (const auto& [key, item] : line.items) {
        const auto whole = line.items.find({key.first, AnyIndex});
        const uint64_t doubted = std::max(item.doubtedAt, whole != line.items.end() ? whole->second.doubtedAt : 0);
        // Not while a write that was given up on may still be answered in place of the one that sent it.
        if (line.IsUnknown(key) && item.takenAt > doubted && !line.HasGivenUp(key))
            known.push_back(key);
    }
    for (const ItemKey& key : known)
        line.items[key].knownAt = ++state.tick;
    if (!line.HasUnknown())
        line.said = false;
}

int WatchDoubts(std::function<void()> call)
{
    Watchers& watchers = TheWatchers();
    const std::lock_guard lock(watchers.mutex);
    watchers.calls.emplace(++watchers.lastId, std::move(call));
    return watchers.lastId;
}

void StopWatchingDoubts(int watch)
{
    Watchers& watchers = TheWatchers();
    const std::lock_guard lock(watchers.mutex);
    watchers.calls.erase(watch);
}

std::vector<int64_t> TakeDoubted()
{
    Lines& state = TheLines();
    const QMutexLocker lock(&state.mutex);
    state.Refresh();
    std::vector<int64_t> doubted = std::exchange(state.doubted, {});
    doubted.erase(std::remove_if(doubted.begin(), doubted.end(),
                                 [&](int64_t deviceId) { return !state.Of(deviceId).HasUnknown(); }),
                  doubted.end());
    return doubted;
}

void Named(const std::vector<int64_t>& deviceIds)
{
    Lines& state = TheLines();
    const QMutexLocker lock(&state.mutex);
    for (const int64_t deviceId : deviceIds) {
        Line& line = state.Of(deviceId);
        line.said = line.said || line.HasUnknown();
    }
}

namespace {

/// Once a job has ended: a doubt that it has not named is named now.
void EndJob(const std::vector<int64_t>& touched, const std::vector<int64_t>& named)
{
    Lines& state = TheLines();
    bool doubtArose = false;
    {
        const QMutexLocker lock(&state.mutex);
        for (const int64_t deviceId : touched) {
            Line& line = state.Of(deviceId);
            line.jobs = std::max(line.jobs - 1, 0);
            if (line.jobs > 0 || line.said || !line.HasUnknown())
                continue;
            line.said = true;
            if (std::find(named.begin(), named.end(), deviceId) == named.end()) {
                state.doubted.push_back(deviceId);
                doubtArose = true;
            }
        }
    }
    if (doubtArose)
        TellWatchers();
}

} // namespace

void RunHeldJob(const std::function<void()>& job, std::vector<int64_t>* differing)
{
    std::vector<int64_t> touched;
    std::vector<std::pair<int64_t, int>> kinds;
    t_touched = &touched;
    t_kinds = &kinds;
    std::vector<int64_t> named;
    {
        const Listener listener;
        job();
        for (const int64_t deviceId : touched) {
            if (differing && MayDiffer(deviceId))
                AddDiffering(named, {deviceId});
        }
    }
    t_kinds = nullptr;
    t_touched = nullptr;
    if (differing)
        AddDiffering(*differing, named);
    EndJob(touched, named);
}

void Claim(int64_t deviceId, int64_t changeId)
{
    if (changeId == 0)
        return;
    Lines& state = TheLines();
    const QMutexLocker lock(&state.mutex);
    state.Refresh();
    state.claimed[changeId] = deviceId;
}

void Release(int64_t changeId)
{
    Lines& state = TheLines();
    const QMutexLocker lock(&state.mutex);
    state.Refresh();
    state.claimed.erase(changeId);
}

bool IsClaimed(int64_t changeId)
{
    Lines& state = TheLines();
    const QMutexLocker lock(&state.mutex);
    state.Refresh();
    return state.claimed.count(changeId) != 0;
}

} // namespace ControllerLine
