#pragma once

#include "LineTurns.h"
#include "records/Notifications.h"

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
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
/// given up on. From then on, and whenever an answer comes that no write explains, the counts may disagree: the items
/// of that kind at that controller are unknown, and the controller is named as one that may differ, until it has been
/// sent what the store holds for them and its answer has been heard (see MayDiffer()).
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
        int kind;
        int index;
        bool inDoubt; ///< The item was unknown when it was sent: an answer of a forgotten write may be taken for it.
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
/// that were given up on will never be answered. Where an earlier write of the record was given up on and a later one
/// is awaited, the echo could be either's: it is held back until the next answer of that controller, which shows that
/// the controller is working off what it held and so makes it the earlier write's, or until a short while has passed
/// with nothing, which makes it the awaited write's with the door's record unknown.
void Hear(int64_t deviceId, int kind, int index, bool ok, const QByteArray& echo = {});

/// The line knows, item by item, what its controller holds: a door's record by its number, an AB lock by its index, a
/// kind whose answers name no item as a whole. An item is known, as holding what the store holds, until an answer
/// comes that no write explains (another writer's, a duplicate, one of a write that the line forgot): that makes it
/// unknown, or every item of its kind where the answer names none. It is known again only once the controller has
/// taken a write of it sent after the last such answer, and has then been quiet.
///
/// True while an item of that controller is unknown. In a job, only the kinds that the job has written there through
/// the line count, where it has.
bool MayDiffer(int64_t deviceId);
/// The items unknown at that controller, as pairs of the kind (a notification, or DoorRecord) and the index.
std::vector<std::pair<int, int>> UnknownItems(int64_t deviceId);
/// The controller has taken what the store holds, as its answer said. Where the line was unsure, that answer may have
/// been a forgotten write's: it waits, only on a worker, until the controller has been quiet for a while. Each unknown
/// item whose last taken write was sent after every doubt of it, and whose given-up writes have all been heard or
/// forgotten, is known again.
void HoldsWhatTheStoreHolds(int64_t deviceId);

/// `call` is called, on any thread and with no lock of the line held, whenever a controller's items become unknown
/// outside a job, or a job ends that left them so without naming it. Answers an id for StopWatchingDoubts().
int WatchDoubts(std::function<void()> call);
void StopWatchingDoubts(int watch);
/// A message names these controllers as ones that may differ, so that no other names them for the same doubt.
void Named(const std::vector<int64_t>& deviceIds);
/// The controllers whose doubt has arisen since, each once, and that are still unknown: whoever takes them names them,
/// and no one else does.
std::vector<int64_t> TakeDoubted();

/// The line's part of a job whose turns have been granted: for RunJob() alone (LineTurns.h). It hears the client's
/// answers while the job runs, adds to `differing` the controllers that the job wrote to and leaves unsure, and names a
/// doubt that the job leaves unnamed.
void RunHeldJob(const std::function<void()>& job, std::vector<int64_t>* differing);

/// A change under way in this run, whose record of the change no put-back may take: the change ends it. Safe from any
/// thread.
void Claim(int64_t deviceId, int64_t changeId);
void Release(int64_t changeId);
bool IsClaimed(int64_t changeId);

} // namespace ControllerLine
