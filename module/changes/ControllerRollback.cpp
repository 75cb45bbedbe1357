#include "ControllerRollback.h"

#include "ControllerLine.h"
#include "Lookups.h"
#include "OwedPutBacks.h"
#include "OwedUndos.h"
#include "Services.h"
#include "WayBackRecord.h"

#include <algorithm>

namespace {

bool Holds(const std::vector<int64_t>& deviceIds, int64_t deviceId)
{
    return std::find(deviceIds.begin(), deviceIds.end(), deviceId) != deviceIds.end();
}

std::vector<const WayBackKind*>& Registry()
{
    static std::vector<const WayBackKind*> kinds;
    return kinds;
}

} // namespace

WayBackKind::WayBackKind(const char* name, Stage stage, PutBack putBack, Reach reach, bool owedWhileOffline)
    : name(name)
    , stage(stage)
    , putBack(putBack)
    , reachesController(reach == Controller)
    , owedWhileOffline(owedWhileOffline)
{
    Registry().push_back(this);
}

std::vector<const WayBackKind*> WayBackKind::All()
{
    std::vector<const WayBackKind*> kinds = Registry();
    std::stable_sort(kinds.begin(), kinds.end(),
                     [](const WayBackKind* a, const WayBackKind* b) { return a->stage < b->stage; });
    return kinds;
}

const WayBackKind* WayBackKind::Named(const std::string& name)
{
    const std::vector<const WayBackKind*>& kinds = Registry();
    const auto found =
        std::find_if(kinds.begin(), kinds.end(), [&](const WayBackKind* kind) { return kind->name == name; });
    return found != kinds.end() ? *found : nullptr;
}

int64_t BeginChangeRecord(int64_t deviceId, const WayBackKind& kind, const QByteArray& record)
{
    IAcsChangeJournal* journal = Services::Journal();
    const int64_t changeId = journal ? journal->BeginChange(deviceId, kind.name, record) : 0;
    // A put-back that runs while the change is under way, as when its controller comes back, leaves it to the change.
    ControllerLine::Claim(deviceId, changeId);
    return changeId;
}

bool EndChangeRecord(int64_t changeId)
{
    if (changeId == 0)
        return true;
    // A record that the store keeps is sent again by the next start, so the debt stays too, and the claim that keeps
    // a put-back of this run from sending it over what replaced it.
    if (IAcsChangeJournal* journal = Services::Journal(); journal && journal->EndChange(changeId) != 0)
        return false;
    ControllerLine::Release(changeId);
    // The record and the debt of this run that names it are one.
    OwedPutBacks::ForgetChange(changeId);
    return true;
}

void OweToADeletedController(int64_t deviceId, const WayBackKind& kind, const QByteArray& record)
{
    if (FindDevice(deviceId))
        return;
    const int64_t changeId = BeginChangeRecord(deviceId, kind, record);
    // No change of this run ends it: the put-back does, once the controller is back.
    ControllerLine::Release(changeId);
    OwedPutBacks::Owe(deviceId, kind, record, changeId);
}

bool ControllerRollback::Touch(int64_t deviceId, const WayBackKind& kind, const QByteArray& record,
                               std::function<void()> settled)
{
    // An offline controller refuses every request, so the change cannot reach it either.
    if (!kind.owedWhileOffline && !Services::Devices().IsDeviceOnline(deviceId))
        return false;
    const int64_t changeId = BeginChangeRecord(deviceId, kind, record);
    m_touched.push_back({deviceId, &kind, record, changeId, std::move(settled)});
    return true;
}

void ControllerRollback::Commit()
{
    std::vector<int64_t> confirmed;
    for (auto touched = m_touched.rbegin(); touched != m_touched.rend(); ++touched) {
        EndChangeRecord(touched->changeId);
        if (!touched->kind->reachesController || Holds(confirmed, touched->deviceId)
            || !ControllerLine::MayDiffer(touched->deviceId))
            continue;
        // Its answers may have been another write's: what the store now holds is sent once more, and heard.
        confirmed.push_back(touched->deviceId);
        if (touched->WayBack())
            ControllerLine::HoldsWhatTheStoreHolds(touched->deviceId);
    }
    m_touched.clear();
}

void ControllerRollback::Leave()
{
    // The records stay for the next start; in this run the debt that made the change leave them settles them.
    m_touched.clear();
}

std::vector<int64_t> ControllerRollback::PutBack()
{
    std::vector<int64_t> missed;
    std::vector<int64_t> differing;
    for (; !m_touched.empty(); m_touched.pop_back()) {
        const Touched& touched = m_touched.back();
        // A controller that has missed one way back is not asked to take the next: each would wait out its silence.
        // It is owed them, so that its return tries again, and its records stay for the next start.
        if (Holds(missed, touched.deviceId) || !touched.WayBack()) {
            AddDiffering(missed, {touched.deviceId});
            ControllerLine::Release(touched.changeId);
            OwedPutBacks::Owe(touched.deviceId, *touched.kind, touched.record, touched.changeId,
                              std::move(m_touched.back().settled));
            continue;
        }
        if (touched.settled)
            touched.settled();
        if (touched.kind->reachesController)
            ControllerLine::HoldsWhatTheStoreHolds(touched.deviceId);
        if (OwedUndos::IsOwedAt(touched.deviceId) || ControllerLine::MayDiffer(touched.deviceId))
            AddDiffering(differing, {touched.deviceId});
        else
            EndChangeRecord(touched.changeId);
    }
    AddDiffering(differing, missed);
    return differing;
}

void AddDiffering(std::vector<int64_t>& differing, const std::vector<int64_t>& more)
{
    for (const int64_t deviceId : more) {
        if (!Holds(differing, deviceId))
            differing.push_back(deviceId);
    }
}

namespace {

/// A way back that a controller still misses: a record of the client's journal, a debt of this run, or both.
struct Owed
{
    ChangeUnderWay change; ///< Its id is 0 for a debt that no record keeps.
    const WayBackKind* kind;
    std::optional<uint64_t> debt;
};

/// Those that this program can put back: of a kind that it knows, in a record that it reads.
std::vector<Owed> OwedWayBacks(std::optional<int64_t> deviceId)
{
    std::vector<ChangeUnderWay> changes;
    if (IAcsChangeJournal* journal = Services::Journal())
        journal->GetChangesUnderWay(changes);
    std::vector<Owed> owed;
    for (ChangeUnderWay& change : changes) {
        // Those of changes under way in this run are theirs to end.
        if ((deviceId && change.deviceId != *deviceId) || ControllerLine::IsClaimed(change.id)
            || IsOfNewerProgram(change.record))
            continue;
        if (const WayBackKind* kind = WayBackKind::Named(change.kind))
            owed.push_back({std::move(change), kind, std::nullopt});
    }
    for (OwedPutBacks::Debt& debt : OwedPutBacks::Owed(deviceId)) {
        const auto recorded = std::find_if(owed.begin(), owed.end(), [&](const Owed& each) {
            return debt.changeId != 0 && each.change.id == debt.changeId;
        });
        if (recorded != owed.end()) {
            recorded->debt = debt.id;
            continue;
        }
        ChangeUnderWay change{0, debt.deviceId, debt.kind->name, std::move(debt.record)};
        owed.push_back({std::move(change), debt.kind, debt.id});
    }
    return owed;
}

/// The way back has been taken, or has been found to be another's that was taken.
void Settled(const Owed& owed)
{
    if (EndChangeRecord(owed.change.id) && owed.debt)
        OwedPutBacks::Forget(*owed.debt);
}

bool IsSameWayBack(const Owed& a, const Owed& b)
{
    return a.kind == b.kind && a.change.deviceId == b.change.deviceId && a.change.record == b.change.record;
}

} // namespace

bool HasChangesUnderWay(std::optional<int64_t> deviceId)
{
    return !OwedWayBacks(deviceId).empty();
}

UnfinishedChanges PutBackUnfinishedChanges(std::optional<int64_t> deviceId)
{
    const std::vector<Owed> owedWayBacks = OwedWayBacks(deviceId);

    UnfinishedChanges outcome;
    std::vector<const Owed*> taken;
    for (const WayBackKind* kind : WayBackKind::All()) {
        // The latest first, as a change puts back its own.
        for (auto owed = owedWayBacks.rbegin(); owed != owedWayBacks.rend(); ++owed) {
            const int64_t owedAt = owed->change.deviceId;
            if (owed->kind != kind || Holds(outcome.differing, owedAt))
                continue;
            // A controller that the client no longer knows holds nothing that it could be given back, and is not one
            // that was brought back; what the store kept of it went with it. Its debt ends unsent.
            if (!FindDevice(owedAt)) {
                Settled(*owed);
                continue;
            }
            const bool isTaken =
                std::any_of(taken.begin(), taken.end(), [&](const Owed* each) { return IsSameWayBack(*each, *owed); });
            if (!isTaken && !kind->putBack(owedAt, owed->change.record)) {
                outcome.differing.push_back(owedAt);
                continue;
            }
            if (kind->reachesController) {
                ControllerLine::HoldsWhatTheStoreHolds(owedAt);
                // Its answers may have been another write's: it stays owed, and is named.
                if (ControllerLine::MayDiffer(owedAt)) {
                    outcome.differing.push_back(owedAt);
                    continue;
                }
                AddDiffering(outcome.broughtBack, {owedAt});
            }
            Settled(*owed);
            taken.push_back(&*owed);
        }
    }
    // One whose line cannot tell its answers apart may still hold what an earlier write left there.
    for (const int64_t deviceId : outcome.broughtBack) {
        if (ControllerLine::MayDiffer(deviceId))
            AddDiffering(outcome.differing, {deviceId});
    }
    outcome.broughtBack.erase(std::remove_if(outcome.broughtBack.begin(), outcome.broughtBack.end(),
                                             [&](int64_t deviceId) { return Holds(outcome.differing, deviceId); }),
                              outcome.broughtBack.end());
    ControllerLine::Named(outcome.differing);
    return outcome;
}
