#pragma once

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// A way back that can be written down: how to give a controller what the store holds for one thing, read from that
/// thing as a change sent it. Written in the store before the change's first write, it outlasts a crash. Each kind
/// registers itself when it is made, so that a start takes the ways back of every kind that the program knows.
class WayBackKind
{
public:
    using PutBack = bool (*)(int64_t deviceId, const QByteArray& record);
    /// A start takes the kinds stage by stage, in this order: what the store keeps of a change cut off between its
    /// writes is taken back first, then the template places are counted from what the store then holds, and only then
    /// are the controllers sent what uses them.
    enum Stage { Store, Places, Rules, Templates, Doors };
    /// True when the controller, or the store for a kind that does not reach one, holds again what the store holds.
    enum Reach { Controller, StoreOnly };

    WayBackKind(const char* name, Stage stage, PutBack putBack, Reach reach = Controller,
                bool owedWhileOffline = false);
    Q_DISABLE_COPY_MOVE(WayBackKind)

    /// Every kind, in the order in which a start takes them.
    static std::vector<const WayBackKind*> All();
    /// Null for a kind that no code of this program knows.
    static const WayBackKind* Named(const std::string& name);

    const char* name; ///< Kept in the store, so never renamed.
    Stage stage;
    PutBack putBack;
    bool reachesController;
    /// True when the store's change leaves an offline controller behind, so that it is owed the way back too.
    bool owedWhileOffline;
};

/// Writes down a way back of the kind before the change's first write to the controller. 0 when the client keeps no
/// record of changes under way, or refuses to write it.
int64_t BeginChangeRecord(int64_t deviceId, const WayBackKind& kind, const QByteArray& record);
/// Once the controller holds what the store holds. A record that stays only makes the next start give the controller
/// what it already holds. Nothing for 0.
void EndChangeRecord(int64_t changeId);

/// A thing that leaves the store because the client has deleted its controller may still be held there, should the
/// client add the controller back under its id: from then on the controller is owed the way back, which finds nothing
/// stored and takes it off. Nothing for a controller that the client knows. A start that finds the controller still
/// unknown ends the debt unsent.
void OweToADeletedController(int64_t deviceId, const WayBackKind& kind, const QByteArray& record);

/// What a change has done at the controllers, and the way back from it.
///
/// A change goes to its controllers before the store takes it, so a failure part-way leaves a controller holding what
/// no list shows. Before its first write to a controller, a change names the way back: a call that sends that
/// controller what the store holds at the time of the call, for the rule or template concerned. Unless the change is
/// committed, PutBack() takes those ways, the latest first, once the store is as it was before the change.
///
/// A way back needs nothing but the client's services and reads everything from the store, so it serves just as well
/// at a start after a crash, when no page is open and nothing of the change is left but the names of what it touched.
/// A way back of a WayBackKind is kept in the store for that until the change is committed or has been put back.
class ControllerRollback
{
public:
    /// What an earlier change left owed is settled by the job that this change runs in, on the controller's line, so
    /// that the change starts from what the store holds once that is undone.
    ControllerRollback() = default;
    /// A change that is neither committed nor put back is put back here, though nobody then learns of a failure.
    ~ControllerRollback() { static_cast<void>(PutBack()); }
    Q_DISABLE_COPY_MOVE(ControllerRollback)

    /// A way back that a crash does not lose; nothing for a controller that is offline, unless the kind is owed
    /// while offline. Should the store refuse to keep it, the change still goes ahead.
    void Touch(int64_t deviceId, const WayBackKind& kind, const QByteArray& record);
    /// Call it right after the change's last write to the store. A controller whose line cannot tell its answers apart
    /// is sent what the store now holds, so that it is known to hold the change.
    void Commit();
    /// The controllers that could not be given back what the store holds, and that may therefore differ from the lists.
    /// Each of those that missed its way back is owed it, and is given it when it comes back online.
    [[nodiscard]] std::vector<int64_t> PutBack();
    /// Leaves the controllers as they are, and the records for the next start: for a change whose way back would send
    /// what the store still owes an undo of.
    void Leave();

private:
    struct Touched
    {
        /// True when the controller has taken all of what the store holds.
        bool WayBack() const { return kind->putBack(deviceId, record); }

        int64_t deviceId;
        const WayBackKind* kind;
        QByteArray record;
        int64_t changeId; ///< Its record in the store, or 0.
    };

    std::vector<Touched> m_touched;
};

/// Adds those that it does not hold yet.
void AddDiffering(std::vector<int64_t>& differing, const std::vector<int64_t>& more);

/// What a start did with the changes that the program left under way when it last ended.
struct UnfinishedChanges
{
    /// Each given what the store holds, and known by its line to hold it. A controller that the client no longer knows
    /// is neither brought back nor differing: what it was owed ends.
    std::vector<int64_t> broughtBack;
    /// Each out of reach, or given what the store holds by a line that cannot tell its answers apart. One out of reach
    /// stays owed, and is tried again when it comes back online, and at the next start where the client keeps the
    /// record of changes under way.
    std::vector<int64_t> differing;
};

/// The ways back that controllers still miss: those that the store's record of changes under way holds, and those
/// that controllers missed in this run, which count also on a client that keeps no record. With a device id, only
/// those of that controller count. Those that PutBackUnfinishedChanges() leaves for another program count for nothing,
/// and so do those that a change under way in this run claims or holds.
bool HasChangesUnderWay(std::optional<int64_t> deviceId = std::nullopt);
/// Takes those ways back, kind by kind in the order of WayBackKind::All() and the latest first, each once: a record
/// and the debt of this run that it keeps too are one, and so are two of the same thing, which read the same store.
/// Those of a kind that this program does not know, or in a record of a newer version than it reads, stay for a
/// program that knows them. With a device id, only those of that controller.
UnfinishedChanges PutBackUnfinishedChanges(std::optional<int64_t> deviceId = std::nullopt);
