#include "../tests/system/Changes.h"
#include "Areas.h"
#include "Measure.h"
#include "Session.h"
#include "changes/LineWrites.h"
#include "common/RunWithWaitDialog.h"
#include "records/DeviceWrites.h"

#include <atomic>

// How long a change on a controller that answers at once takes while a job on another controller's line waits for that
// controller, which is silent: the job sends it a setting and waits for the answer for the module's whole time-out,
// ten seconds, holding that controller's turn meanwhile. The floor is the same change alone, from the gesture until
// its result is shown. A change that had to wait for the other job would take that job's time-out.

namespace {

using namespace std::chrono_literals;

constexpr int Rounds = 3;
constexpr int64_t Silent = TestSite::Warehouse;

const Change& ChangeNamed(const char* name)
{
    const auto found = std::find_if(AllChanges().begin(), AllChanges().end(),
                                    [&](const Change& change) { return change.name == name; });
    if (found == AllChanges().end())
        qFatal("The catalogue has no change \"%s\"", name);
    return *found;
}

/// On a fresh test site, with the change prepared against controllers that answer at once.
double ChangeTakes(const Change& change, bool besideASilentJob)
{
    HostFixture host;
    host.AcceptAllPrompts();
    const std::unique_ptr<QWidget> page = change.makePage();
    Show(page.get());
    change.prepare(host, page.get());
    host.Settle();

    StandIn::Controller& silent = host->ControllerOf(Silent);
    std::atomic<bool> sent{false};
    QFuture<void> job;
    if (besideASilentJob) {
        host.Silence(silent, true);
        job = RunInBackground([&sent] {
            ControllerLine::RunJob({Silent}, [&sent] {
                ControllerLine::Writes series;
                ControllerLine::SetDeviceAntiPassBack(series, Silent, AntiPassBackDeviceCfg());
                sent = true;
                static_cast<void>(series.Wait());
            });
        });
        WaitUntil([&] { return sent.load(); }, "the silent controller's job to send");
    }
    const double taken = Milliseconds([&] { change.perform(host, page.get()); });
    if (besideASilentJob) {
        if (job.isFinished())
            Fail("The silent controller's job ended before the change did");
        WaitUntil([&] { return job.isFinished(); }, "the silent controller's job to end");
        host.Silence(silent, false);
    }
    host.Settle();
    return taken;
}

} // namespace

void MeasureTurns(Session& session)
{
    session.CloseSite();
    const std::pair<const char*, const char*> kinds[] = {{"inter-door lock switch", "switch inter-door lock"},
                                                         {"first-card switch", "switch first-card"}};
    for (const auto& [label, name] : kinds) {
        const Change& change = ChangeNamed(name);
        const Reading reading = Compare(
            Rounds, [&] { return ChangeTakes(change, true); }, [&] { return ChangeTakes(change, false); });
        session.Add({QString("beside a silent controller: %1").arg(label), "ms", reading, {Target::TimesFloor, 2}});
    }
}
