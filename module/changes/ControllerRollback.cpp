#include "ControllerRollback.h"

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
    return journal ? journal->BeginChange(deviceId, kind.name, record) : 0;
}

void EndChangeRecord(int64_t changeId)
{
    if (IAcsChangeJournal* journal = Services::Journal(); journal && changeId != 0)
        static_cast<void>(journal->EndChange(changeId));
}

ControllerRollback::ControllerRollback()
{
    OwedUndos::Settle();
}

void ControllerRollback::Touch(int64_t deviceId, const WayBackKind& kind, const QByteArray& record)
{
    // An offline controller refuses every request, so the change cannot reach it either.
    if (!kind.owedWhileOffline && !Services::Devices().IsDeviceOnline(deviceId))
        return;
    const int64_t changeId = BeginChangeRecord(deviceId, kind, record);
    m_touched.push_back({deviceId, [&kind, deviceId, record] { return kind.putBack(deviceId, record); }, changeId});
}

void ControllerRollback::Commit()
{
    for (const Touched& touched : m_touched)
        EndChangeRecord(touched.changeId);
    m_touched.clear();
}

std::vector<int64_t> ControllerRollback::PutBack()
{
    std::vector<int64_t> missed;
    std::vector<int64_t> differing;
    for (; !m_touched.empty(); m_touched.pop_back()) {
        const Touched& touched = m_touched.back();
        // A controller that has missed one way back is not asked to take the next: each would wait out its silence.
        // Its records stay, so that the next start tries again.
        if (Holds(missed, touched.deviceId))
            continue;
        if (!touched.wayBack())
            missed.push_back(touched.deviceId);
        else if (OwedUndos::IsOwedAt(touched.deviceId))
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

/// Those that this program can put back: of a kind that it knows, in a record that it reads.
std::vector<ChangeUnderWay> ChangesUnderWay(std::optional<int64_t> deviceId)
{
    std::vector<ChangeUnderWay> changes;
    if (IAcsChangeJournal* journal = Services::Journal())
        journal->GetChangesUnderWay(changes);
    changes.erase(std::remove_if(changes.begin(), changes.end(),
                                 [&](const ChangeUnderWay& change) {
                                     return (deviceId && change.deviceId != *deviceId)
                                            || !WayBackKind::Named(change.kind) || IsOfNewerProgram(change.record);
                                 }),
                  changes.end());
    return changes;
}

} // namespace

bool HasChangesUnderWay(std::optional<int64_t> deviceId)
{
    return !ChangesUnderWay(deviceId).empty();
}

UnfinishedChanges PutBackUnfinishedChanges(std::optional<int64_t> deviceId)
{
    const std::vector<ChangeUnderWay> changes = ChangesUnderWay(deviceId);

    UnfinishedChanges outcome;
    for (const WayBackKind* kind : WayBackKind::All()) {
        // The latest first, as a change puts back its own.
        for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
            if (change->kind != kind->name || Holds(outcome.differing, change->deviceId))
                continue;
            if (!kind->putBack(change->deviceId, change->record)) {
                outcome.differing.push_back(change->deviceId);
                continue;
            }
            EndChangeRecord(change->id);
            if (kind->reachesController)
                AddDiffering(outcome.broughtBack, {change->deviceId});
        }
    }
    outcome.broughtBack.erase(std::remove_if(outcome.broughtBack.begin(), outcome.broughtBack.end(),
                                             [&](int64_t deviceId) { return Holds(outcome.differing, deviceId); }),
                              outcome.broughtBack.end());
    return outcome;
}
