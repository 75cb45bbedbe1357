#include "ControllerRollback.h"

#include "Services.h"

#include <algorithm>

namespace {

bool Holds(const std::vector<int64_t>& deviceIds, int64_t deviceId)
{
    return std::find(deviceIds.begin(), deviceIds.end(), deviceId) != deviceIds.end();
}

void EndRecord(int64_t changeId)
{
    // A record that stays only makes the next start give the controller what it already holds.
    if (IAcsChangeJournal* journal = Services::Journal(); journal && changeId != 0)
        static_cast<void>(journal->EndChange(changeId));
}

} // namespace

void ControllerRollback::Touch(int64_t deviceId, WayBack wayBack)
{
    // An offline controller refuses every request, so the change cannot reach it either.
    if (Services::Devices().IsDeviceOnline(deviceId))
        m_touched.push_back({deviceId, std::move(wayBack), 0});
}

void ControllerRollback::Touch(int64_t deviceId, const WayBackKind& kind, const QByteArray& record)
{
    if (!Services::Devices().IsDeviceOnline(deviceId))
        return;
    IAcsChangeJournal* journal = Services::Journal();
    const int64_t changeId = journal ? journal->BeginChange(deviceId, kind.name, record) : 0;
    m_touched.push_back({deviceId, [&kind, deviceId, record] { return kind.putBack(deviceId, record); }, changeId});
}

void ControllerRollback::Commit()
{
    for (const Touched& touched : m_touched)
        EndRecord(touched.changeId);
    m_touched.clear();
}

std::vector<int64_t> ControllerRollback::PutBack()
{
    std::vector<int64_t> differing;
    for (; !m_touched.empty(); m_touched.pop_back()) {
        const Touched& touched = m_touched.back();
        // A controller that has missed one way back is not asked to take the next: each would wait out its silence.
        // Its records stay, so that the next start tries again.
        if (Holds(differing, touched.deviceId))
            continue;
        if (touched.wayBack())
            EndRecord(touched.changeId);
        else
            differing.push_back(touched.deviceId);
    }
    return differing;
}

void AddDiffering(std::vector<int64_t>& differing, const std::vector<int64_t>& more)
{
    for (const int64_t deviceId : more) {
        if (!Holds(differing, deviceId))
            differing.push_back(deviceId);
    }
}

UnfinishedChanges PutBackUnfinishedChanges(const std::vector<const WayBackKind*>& kinds)
{
    std::vector<ChangeUnderWay> changes;
    if (IAcsChangeJournal* journal = Services::Journal())
        journal->GetChangesUnderWay(changes);

    UnfinishedChanges outcome;
    for (const WayBackKind* kind : kinds) {
        // The latest first, as a change puts back its own.
        for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
            if (change->kind != kind->name || Holds(outcome.differing, change->deviceId))
                continue;
            if (!kind->putBack(change->deviceId, change->record)) {
                outcome.differing.push_back(change->deviceId);
                continue;
            }
            EndRecord(change->id);
            if (kind->reachesController)
                AddDiffering(outcome.broughtBack, {change->deviceId});
        }
    }
    outcome.broughtBack.erase(std::remove_if(outcome.broughtBack.begin(), outcome.broughtBack.end(),
                                             [&](int64_t deviceId) { return Holds(outcome.differing, deviceId); }),
                              outcome.broughtBack.end());
    return outcome;
}
