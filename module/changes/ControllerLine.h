#pragma once

#include "LineTurns.h"
#include "records/Notifications.h"

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct AcsDoorCfgData;

/// Every controller has one line in the engine, and every write to that controller goes through it, whoever sends it:
/// a change, its way back, the put-back at a start or when the controller comes back, an owed undo, a re-send, a
/// door's save. It offers a typed write for each of the client's write operations (LineWrites.h), and nothing else in
/// the module calls them. The jobs that write take their controllers' turns (LineTurns.h), on a worker, so that nothing
/// runs over a change under way on the same controller, and a put-back runs behind the changes that are.
///
/// The client's answers name only the controller (an inter-door lock's also its index, a door's its number), so the
/// line matches them by its own order: an answer is the oldest unheard write's of its kind, also of one that was given
/// up on, and never a later one's. An answer to a write that was given up on only tells that the write was reached,
/// which the line counted it as already. Once a write has been given up on, a lost answer cannot be told from a late
/// one; before the line sends again, it waits until the controller has been quiet for a while and forgets what was
/// given up on. From then on, and whenever an answer comes that no write explains, the counts may disagree: the line
/// trusts no answer of that controller, which is named as one that may differ, until it has been sent what the store
/// holds and its answer has been heard.
namespace ControllerLine {

/// While one lives, the line hears the client's answers even when no series waits: the module keeps one for its life,
/// so that a late answer is still matched to its write.
class Listener
{
public:
    Listener();
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    unsigned m_services;
};

/// What answers a door's record: a write reply on the message bus, for the door's number.
constexpr int DoorRecord = 0;
/// An answer that carries no index fits any write of its kind.
constexpr int AnyIndex = -1;

/// One series of writes of a job at a time, each to be answered once: Expect() before each write, then Wait(), only on
/// a worker.
class Writes
{
public:
    Writes();
    ~Writes();
    Writes(const Writes&) = delete;
    Writes& operator=(const Writes&) = delete;

    /// `kind` is the notification that answers the write, or DoorRecord. Waits first, where the line has given up on a
    /// write, until that controller has been quiet for a while.
    void Expect(int64_t deviceId, Notification kind, int index = AnyIndex);
    void ExpectDoorRecord(int64_t deviceId, int doorNumber, const AcsDoorCfgData& record);
    /// True when every write of the series was taken. A write that is not answered in time is given up on: it counts
    /// as reached, but as not taken.
    [[nodiscard]] bool Wait();

private:
    void ExpectOf(int64_t deviceId, int kind, int index, QByteArray record = {});

    struct Sent
    {
        int64_t deviceId;
        uint64_t id;
    };
    std::vector<Sent> m_sent;
    Listener m_listener; ///< So that a series is answered also where the module keeps no listener.
};

/// Sends a door's record without waiting, for a writer whose answer comes back to the window's thread. The answer
/// comes on a thread of the client, with `late` true when the write had been given up on.
using DoorAnswer = std::function<void(uint64_t write, bool accepted, bool late)>;
uint64_t SendDoorRecord(int64_t deviceId, int doorNumber, const AcsDoorCfgData& record, DoorAnswer answer);
/// The write counts as reached, and its answer, should one come, is taken as its own.
void GiveUp(int64_t deviceId, uint64_t write);

/// An answer of the client's, as the line hears it from the client's data manager and message bus. A door's reply
/// that echoes the record it answers is matched to the oldest write of that record; the writes of the door before it
/// that were given up on will never be answered.
void Hear(int64_t deviceId, int kind, int index, bool ok, const QByteArray& echo = {});

/// True while the line cannot tell which of that controller's answers belong to which write.
bool MayDiffer(int64_t deviceId);
/// The controller has taken what the store holds, as its answer said. Where the line was unsure, that answer may have
/// been a forgotten write's: it waits, only on a worker, until the controller has been quiet for a while, and stays
/// unsure if an answer comes meanwhile that no write explains.
void HoldsWhatTheStoreHolds(int64_t deviceId);

/// A change under way in this run, whose record of the change no put-back may take: the change ends it. Safe from any
/// thread.
void Claim(int64_t deviceId, int64_t changeId);
void Release(int64_t changeId);
bool IsClaimed(int64_t changeId);

} // namespace ControllerLine
