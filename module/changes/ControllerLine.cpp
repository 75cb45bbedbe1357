#include "ControllerLine.h"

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
#include <deque>
#include <map>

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
};

struct Line
{
    std::deque<Write> unheard; ///< Oldest first.
    bool unsure = false;
    unsigned unexplained = 0; ///< The answers that no write explained.
    QElapsedTimer sinceHeard; ///< Since the last answer, or since a write was given up on.

    bool HasGivenUp() const
    {
        return std::any_of(unheard.begin(), unheard.end(), [](const Write& write) { return write.givenUp; });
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
    uint64_t lastId = 0;

    /// Only with the mutex held.
    void Refresh()
    {
        if (services == g_HostServiceTable.m_generation)
            return;
        services = g_HostServiceTable.m_generation;
        lines.clear();
        answers.clear();
        claimed.clear();
    }

    Line& Of(int64_t deviceId)
    {
        Refresh();
        return lines[deviceId];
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

} // namespace

void Hear(int64_t deviceId, int kind, int index, bool ok, const QByteArray& echo)
{
    Lines& state = TheLines();
    DoorAnswer answer;
    uint64_t id = 0;
    bool late = false;
    {
        const QMutexLocker lock(&state.mutex);
        Line& line = state.Of(deviceId);
        line.sinceHeard.start();
        auto fit = std::find_if(line.unheard.begin(), line.unheard.end(),
                                [&](const Write& write) { return Fits(write, kind, index); });
        if (!echo.isEmpty()) {
            // Of writes of the same record, the one still awaited is meant: for the controller they are one.
            const auto echoes = [&](const Write& write) { return Fits(write, kind, index) && write.record == echo; };
            auto echoed = std::find_if(fit, line.unheard.end(),
                                       [&](const Write& write) { return echoes(write) && !write.givenUp; });
            if (echoed == line.unheard.end())
                echoed = std::find_if(fit, line.unheard.end(), echoes);
            if (echoed != line.unheard.end()) {
                const bool wasAwaited = !echoed->givenUp;
                for (auto earlier = fit; earlier != echoed;) {
                    earlier = Fits(*earlier, kind, index) && earlier->givenUp ? line.unheard.erase(earlier)
                                                                              : std::next(earlier);
                }
                fit = std::find_if(line.unheard.begin(), line.unheard.end(), [&](const Write& write) {
                    return echoes(write) && (!write.givenUp || !wasAwaited);
                });
            }
        }
        state.changed.wakeAll();
        if (fit == line.unheard.end()) {
            // No write explains it: one that the line forgot was answered after all, and the counts may disagree.
            line.unsure = true;
            ++line.unexplained;
            return;
        }
        id = fit->id;
        late = fit->givenUp;
        answer = std::move(fit->answer);
        if (!answer && !late)
            state.answers[id] = ok;
        line.unheard.erase(fit);
    }
    if (answer)
        answer(id, ok, late);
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
    NoteTouched(deviceId);

    Lines& state = TheLines();
    QMutexLocker lock(&state.mutex);
    if (state.Of(deviceId).HasGivenUp()) {
        QDeadlineTimer limit(4 * Grace());
        for (;;) {
            Line& line = state.Of(deviceId);
            const qint64 left = Grace().count() - line.sinceHeard.elapsed();
            if (!line.HasGivenUp() || left <= 0 || limit.hasExpired())
                break;
            state.changed.wait(&state.mutex, QDeadlineTimer(std::min(left, limit.remainingTime())));
        }
        Line& line = state.Of(deviceId);
        if (line.HasGivenUp()) {
            line.unheard.erase(std::remove_if(line.unheard.begin(), line.unheard.end(),
                                              [](const Write& write) { return write.givenUp; }),
                               line.unheard.end());
            line.unsure = true;
        }
    }
    const uint64_t id = ++state.lastId;
    state.Of(deviceId).unheard.push_back({id, kind, index, false, {}, std::move(record)});
    m_sent.push_back({deviceId, id});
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
    for (const Sent& sent : std::exchange(m_sent, {})) {
        const auto answer = state.answers.find(sent.id);
        if (answer == state.answers.end()) {
            GiveUpLocked(state, sent.deviceId, sent.id);
            taken = false;
            continue;
        }
        taken &= answer->second;
        state.answers.erase(answer);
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
        state.Of(deviceId).unheard.push_back({id, DoorRecord, doorNumber, false, std::move(answer), record.ToBytes()});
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
    return state.Of(deviceId).unsure;
}

void HoldsWhatTheStoreHolds(int64_t deviceId)
{
    Lines& state = TheLines();
    QMutexLocker lock(&state.mutex);
    if (!state.Of(deviceId).unsure)
        return;
    // The answer heard may have been that of a write which the line forgot, and then the one that sent what the store
    // holds is answered after it, explained by no write. So the controller must be quiet for a while first.
    MustNotBeTheWindow("Hearing that a controller holds what the store holds");
    const unsigned unexplained = state.Of(deviceId).unexplained;
    const QDeadlineTimer limit(4 * Grace());
    for (;;) {
        const Line& line = state.Of(deviceId);
        const qint64 left = line.sinceHeard.isValid() ? Grace().count() - line.sinceHeard.elapsed() : 0;
        if (line.unexplained != unexplained || left <= 0 || limit.hasExpired())
            break;
        state.changed.wait(&state.mutex, QDeadlineTimer(std::min(left, limit.remainingTime())));
    }
    Line& line = state.Of(deviceId);
    // Not while a write that was given up on may still be answered in place of the one that sent what the store holds.
    if (!line.HasGivenUp() && line.unexplained == unexplained)
        line.unsure = false;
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
