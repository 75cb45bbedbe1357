#include "../tests/system/Changes.h"
#include "Areas.h"
#include "Session.h"
#include "support/PauseWatch.h"

#include <QAbstractButton>

// How long the window goes without handling an event while a change waits for a controller that takes 2.5 s to carry
// out each write, or that is silent. A timer ticks on the window's thread, and the longest gap between its ticks, from
// the moment the change first writes to a controller until it has ended, is the figure. Its floor is the same change
// against controllers that answer at once. One round each: a stall is the worst case of the work, not noise. A silent
// controller is given up on after the fixture's short time-out, which is still three times the check's limit.

namespace {

using namespace std::chrono_literals;

constexpr auto SlowWrite = 2500ms;
/// A stall of the window should go unnoticed; one of a quarter of a second fails the check.
constexpr Target Responsive{Target::Absolute, 100, PauseWatch::LimitMs};

enum class Controllers { Prompt, Slow, Silent };

/// The kinds of change, each by the catalogue's name of it. Each counts from its first write to a controller, or from
/// a press of the button named.
struct Kind
{
    const char* label;
    const char* change;
    const char* button = nullptr;
};

const Kind Kinds[] = {
    {"anti-passback save", "edit anti-passback"},
    {"anti-passback switch", "switch anti-passback"},
    {"anti-passback delete", "delete anti-passback"},
    {"anti-passback several delete", "delete several anti-passback"},
    {"inter-door lock save", "edit inter-door lock"},
    {"inter-door lock switch", "switch inter-door lock"},
    {"inter-door lock delete", "delete inter-door lock"},
    {"inter-door lock several delete", "delete several inter-door lock"},
    {"first-card save", "edit first-card"},
    {"first-card switch", "switch first-card"},
    {"first-card delete", "delete first-card"},
    {"first-card several delete", "delete several first-card"},
    {"multi-card save", "edit multi-card"},
    {"multi-card switch", "switch multi-card"},
    {"multi-card delete", "delete multi-card"},
    {"multi-card several delete", "delete several multi-card"},
    {"template edit", "edit template"},
    {"holiday edit", "edit holiday of a held template"},
    {"user group edit", "edit user group of a rule"},
    {"door save", "save door"},
    // The save before it is the catalogue's.
    {"Clear pass count", "save door, clear pass count", "clearPassBtn"},
};

const Change& ChangeNamed(const char* name)
{
    const auto found = std::find_if(AllChanges().begin(), AllChanges().end(),
                                    [&](const Change& change) { return change.name == name; });
    if (found == AllChanges().end())
        qFatal("The catalogue has no change \"%s\"", name);
    return *found;
}

/// On a fresh test site, with the change prepared against controllers that answer at once.
double LongestStall(const Kind& kind, Controllers controllers)
{
    const Change& change = ChangeNamed(kind.change);
    HostFixture host;
    if (controllers == Controllers::Silent)
        host.ShortenTimeouts();
    host.AcceptAllPrompts();
    const std::unique_ptr<QWidget> page = change.makePage();
    Show(page.get());
    change.prepare(host, page.get());
    host.Settle();

    PauseWatch watch;
    if (kind.button)
        QObject::connect(Child<QAbstractButton>(page.get(), kind.button), &QAbstractButton::pressed,
                         [&] { watch.Arm(); });
    for (const int64_t deviceId : change.controllers) {
        StandIn::Controller& controller = host->ControllerOf(deviceId);
        if (!kind.button)
            controller.CallAtWrite(1, [&watch] { watch.Arm(); });
        controller.SetDelay(controllers == Controllers::Slow ? SlowWrite : 0ms);
        controller.SetSilent(controllers == Controllers::Silent);
    }
    change.perform(host, page.get());
    host.Settle();
    if (!watch.IsArmed())
        Fail(QString("%1 never wrote to its controller").arg(kind.change));
    const double longest = watch.LongestMs();
    for (const int64_t deviceId : change.controllers)
        host->ControllerOf(deviceId).SetSilent(false);
    return longest;
}

} // namespace

void MeasureStalls(Session& session)
{
    session.CloseSite();
    for (const Kind& kind : Kinds) {
        const double floor = LongestStall(kind, Controllers::Prompt);
        const QString name = QString("stall: %1").arg(kind.label);
        session.Add({name + ", 2.5 s", "ms", {LongestStall(kind, Controllers::Slow), floor}, Responsive});
        session.Add({name + ", silent", "ms", {LongestStall(kind, Controllers::Silent), floor}, Responsive});
    }
}
