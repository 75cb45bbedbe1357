#include "AdvanceFunction/FirstCard/FirstEnterListWidget.h"
#include "Changes.h"
#include "Snapshots.h"
#include "changes/ControllerLine.h"
#include "changes/ControllerRollback.h"
#include "changes/OwedUndos.h"
#include "kit/WaitingWidget.h"
#include "module/ACSConfig/DoorPageDriver.h"
#include "module/AdvanceFunction/FirstCard/FirstCardDriver.h"
#include "module/AdvanceFunction/InterDoorLock/InterDoorLockDriver.h"
#include "shell/PutBackOnReturn.h"
#include "support/DiskFault.h"
#include "support/PauseWatch.h"

#include <QApplication>
#include <QThread>

#include <future>

namespace {

enum Fault {
    StoreRefuses,
    ControllerRefuses,
    ControllerIsSilent,
    DiskIsFull,
    // Those below leave the client unsure whether the write was carried out.
    AnswerIsLost,
    AnswerComesLate,
    ControllerFallsSilent,
    StoreIsLocked,
};

bool LeavesItUnsure(Fault fault)
{
    return fault >= AnswerIsLost;
}

/// What befalls a controller while a change runs, with the module's put-back on its return alive as in the client.
enum class Trouble {
    /// It goes offline and comes back.
    GoesAway,
    /// The client renames it, and tells its observers that it changed.
    IsRenamed,
    /// It answers late, after the change has given up, while the same change is made again.
    AnswersTheNextChange,
    /// It answers late while the change's way back waits, and refuses the way back.
    RefusesTheWayBack,
    /// The same, with the refusal coming right behind the late answer.
    RefusesTheWayBackAtOnce,
    /// It misses the change, comes back and is put back, and the change is made again.
    IsPutBackThenChangedAgain,
};

/// What the client renames a controller to.
const QString NewName = "North Gate";

/// The put-back at a start, as the client runs it: on a worker, on the line.
UnfinishedChanges PutBackAtAStart()
{
    UnfinishedChanges unfinished;
    std::async(std::launch::async, [&] {
        ControllerLine::RunJob([&] { unfinished = PutBackUnfinishedChanges(); });
    }).wait();
    return unfinished;
}

/// Long enough for a store that the test locks, short enough for rounds of many refused writes.
constexpr std::chrono::milliseconds LockPatience{50};

struct Outcome
{
    QStringList settings;
    int events = 0;
    QList<QByteArray> controllers; ///< Those of the change, in its order.
    QStringList messages;
};

/// A fresh site on which a change has been prepared.
class Round
{
public:
    /// The faults fall on the controller of this device.
    Round(const Change& change, Fault fault, int64_t deviceId = 0)
        : m_change(change)
        , m_fault(fault)
        , m_deviceId(deviceId != 0 ? deviceId : change.controllers.front())
    {
        if (fault == ControllerIsSilent || (LeavesItUnsure(fault) && fault != StoreIsLocked))
            m_host.ShortenTimeouts();
        m_host.AcceptAllPrompts();
        m_page = OpenPage();
        change.prepare(m_host, m_page.get());
        before = Look();
    }

    /// Every write of the round went out through the line.
    ~Round() { m_host.CompareWritesWithTheLine(); }

    Outcome Perform()
    {
        m_pauses.Arm();
        m_change.perform(m_host, m_page.get());
        return Look();
    }

    Outcome PerformPiece(const Change::Step& piece)
    {
        m_pauses.Arm();
        piece(m_host, m_page.get());
        return Look();
    }

    /// Nothing when the change has fewer than n writes.
    std::optional<Outcome> PerformWithFault(int n)
    {
        StandIn::Controller& controller = m_host->ControllerOf(m_deviceId);
        const int writesBefore = controller.WriteCount();
        const auto setFault = [&](int write) {
            m_host->RefuseStoreWrite(m_fault == StoreRefuses ? write : 0);
            controller.RefuseWrite(m_fault == ControllerRefuses ? write : 0);
            m_host.Silence(controller, m_fault == ControllerIsSilent && write > 0);
            m_host.Hurry(LeavesItUnsure(m_fault) && m_fault != StoreIsLocked && write > 0);
            controller.LoseAnswer(m_fault == AnswerIsLost ? write : 0);
            controller.FallSilentAt(m_fault == ControllerFallsSilent ? write : 0);
            m_host->LockStore(m_fault == StoreIsLocked ? write : 0, LockPatience);
            if (write == 0)
                controller.ReleaseHeldWrite();
            else if (m_fault == AnswerComesLate)
                controller.HoldWrite(write);
        };

        // The n-th file that a controller writes finds the disk full.
        std::optional<DiskFault> disk;
        if (m_fault == DiskIsFull)
            disk.emplace(m_host.Path("data/controllers"), n, DiskWrites::Step::Write);

        setFault(n);
        if (m_fault == AnswerComesLate) {
            // The client has given up on it by the time the controller gets round to it.
            m_pauses.Arm();
            m_change.perform(m_host, m_page.get());
            atGivingUp = Look();
            m_pauses.Arm();
            controller.ReleaseHeldWrite();
        }
        Outcome outcome = m_fault == AnswerComesLate ? Look() : Perform();
        if (atGivingUp)
            outcome.messages = atGivingUp->messages + outcome.messages;
        const bool fired = m_fault == StoreRefuses    ? !m_host->IsStoreRefusalPending()
                           : m_fault == StoreIsLocked ? m_host->IsStoreLocked()
                           : disk                     ? disk->Fired()
                                                      : controller.WriteCount() - writesBefore >= n;
        setFault(0);
        controller.SetSilent(false);
        return fired ? std::optional(outcome) : std::nullopt;
    }

    /// Nothing unless both refusals have come: the store's of its n-th write, and the controller's of its first write
    /// after the `changeWrites` that the change makes when nothing fails.
    std::optional<Outcome> PerformWithTwoFaults(int n, int changeWrites)
    {
        StandIn::Controller& controller = m_host->ControllerOf(m_deviceId);
        m_host->RefuseStoreWrite(n);
        controller.RefuseWrite(changeWrites + 1);
        const Outcome outcome = Perform();
        const bool fired = !m_host->IsStoreRefusalPending() && !controller.IsRefusalPending();
        m_host->RefuseStoreWrite(0);
        controller.RefuseWrite(0);
        return fired ? std::optional(outcome) : std::nullopt;
    }

    /// Nothing when the change has fewer than n writes to the faulted controller.
    std::optional<Outcome> PerformWithTrouble(Trouble trouble, int n);
    /// The program ends and starts again on the same store, and the start's put-back runs. The page is gone after it.
    Outcome Restart(UnfinishedChanges& unfinished);

    bool IsStoreRefusalPending() { return m_host->IsStoreRefusalPending(); }
    bool IsStoreLocked() const { return m_fault == StoreIsLocked; }
    int ControllerWrites() { return m_host->ControllerOf(m_deviceId).WriteCount(); }
    QString NameOf(int64_t deviceId) { return DeviceName(m_host, deviceId); }
    QByteArray MemoryAtPlacesOf(int64_t deviceId, const Outcome& state)
    {
        return ControllerMemory(m_host, deviceId, state.settings);
    }
    /// That of the controller on which the faults fall.
    QString FaultedName() { return NameOf(m_deviceId); }

    /// Makes the controller on which the faults fall drop what it is sent, or answer again. The module waits for it as
    /// long as in use, so that a wait on the window's thread stands out however slow the build.
    void SilenceFaulted(bool silent) { m_host.Silence(m_host->ControllerOf(m_deviceId), silent); }
    int64_t FaultedId() const { return m_deviceId; }

    /// A first-card and an inter-door lock rule on Warehouse, each on a page of its own that hears of deleted devices.
    void AddRulesOfWarehouse()
    {
        m_firstCards = std::make_unique<FirstEnterListWidget>();
        Show(m_firstCards.get());
        FirstCardDriver::AddRule(m_firstCards.get(), "Dock A", {TestSite::PersonId(4)});
        m_doorLocks = std::make_unique<InterDoorLockListWidget>();
        Show(m_doorLocks.get());
        InterDoorLockDriver(m_doorLocks.get()).Add("Warehouse", "Loading", {{"Dock A", "Dock B"}});
        m_host.Settle();
        m_host.TakePrompts();
        m_host.TakeToasts();
    }

    /// The client deletes Warehouse while the controller on which the faults fall is silent, with the pauses of the
    /// pages' handling of it alone.
    void DeleteWarehouseWhileSilent()
    {
        m_pauses.Forget();
        SilenceFaulted(true);
        m_pauses.Arm();
        QVERIFY(m_host->DeleteDevice(TestSite::Warehouse));
        m_host.Settle();
        m_pauses.Disarm();
        SilenceFaulted(false);
    }

    /// A save of Front Door on a door page of its own, while the controller on which the faults fall is silent, with
    /// the pauses of the save alone.
    void SaveADoorWhileSilent()
    {
        ACSConfigWidget page;
        Show(&page);
        const DoorPageDriver door(&page);
        door.Open("Front Door");
        door.Choose("cmbOpenTimeGroup", "WorkDayTimeTemplate");
        m_host.Settle();
        m_pauses.Forget();
        SilenceFaulted(true);
        m_pauses.Arm();
        door.Save();
        m_host.Settle();
        m_pauses.Disarm();
        SilenceFaulted(false);
    }

    void ForgetPauses() { m_pauses.Forget(); }

    /// The longest that the window has gone without handling an event while the module worked: from each gesture of a
    /// change, of its repeat or of a late answer until the controllers have answered and the pages have heard of it.
    double LongestPauseMs() { return m_pauses.LongestMs(); }

    bool IsStuck() const
    {
        const QList<WaitingWidget*> overlays = m_page->findChildren<WaitingWidget*>();
        return QApplication::activeModalWidget() || !m_page->isEnabled()
               || std::any_of(overlays.begin(), overlays.end(), std::mem_fn(&QWidget::isVisible));
    }

    QStringList Shown() const { return ShownRows(m_page.get()); }
    QStringList ShownByANewPage() const { return ShownRows(OpenPage().get()); }
    bool IsFaulted(int64_t deviceId) const { return deviceId == m_deviceId; }

    Outcome before;
    /// Of a round of trouble: what it brought up tells of a write that was given up on.
    bool gaveUp = false;
    /// Of a round whose answer comes late: before it came.
    std::optional<Outcome> atGivingUp;

private:
    std::unique_ptr<QWidget> OpenPage() const
    {
        std::unique_ptr<QWidget> page = m_change.makePage();
        Show(page.get());
        return page;
    }

    Outcome Look()
    {
        m_host.Settle();
        // What the test reads to judge the round is no pause of the window's.
        m_pauses.Disarm();
        QList<QByteArray> controllers;
        for (const int64_t deviceId : m_change.controllers)
            controllers << ControllerMemory(m_host, deviceId);
        return {StoredSettings(m_host), StoredEventCount(m_host), controllers,
                m_host.TakePrompts() + m_host.TakeToasts()};
    }

    const Change& m_change;
    Fault m_fault;
    int64_t m_deviceId;
    HostFixture m_host;
    std::unique_ptr<QWidget> m_page;
    std::unique_ptr<FirstEnterListWidget> m_firstCards;
    std::unique_ptr<InterDoorLockListWidget> m_doorLocks;
    PauseWatch m_pauses;
};

/// The window never waits for a controller or the store, whatever fails: in every round, in every build. The sanitizers
/// make what the window does some four times slower, and so the limit.
void CheckPauses(Round& round)
{
#ifdef __SANITIZE_ADDRESS__
    constexpr double Limit = 4 * PauseWatch::LimitMs;
#else
    constexpr double Limit = PauseWatch::LimitMs;
#endif
    const double longest = round.LongestPauseMs();
    QVERIFY2(longest <= Limit,
             qPrintable(QString("The window went %1 ms without handling an event").arg(longest, 0, 'f', 0)));
}

/// Compares the settings after a failed change with those before it. A controller that a message names may be
/// following template places that the change took, so those stay taken until the next start counts them anew.
void CompareAfterFailure(const Outcome& outcome, const QStringList& before, const QString& faulted = "Main Gate")
{
    if (NamesDiffering(outcome.messages, faulted))
        QCOMPARE(WithoutPlaces(outcome.settings), WithoutPlaces(before));
    else
        QCOMPARE(outcome.settings, before);
}

bool IsStored(const Outcome& outcome, const Outcome& wanted)
{
    return outcome.settings == wanted.settings && outcome.events == wanted.events;
}

bool IsCarriedOut(const Outcome& outcome, const Outcome& wanted)
{
    return IsStored(outcome, wanted) && outcome.controllers == wanted.controllers;
}

/// A complaint is any message that the change does not bring up when all goes well.
bool Complains(const Outcome& outcome, const Outcome& wanted)
{
    return std::any_of(outcome.messages.begin(), outcome.messages.end(),
                       [&](const QString& message) { return !wanted.messages.contains(message); });
}

void Judge(const Change& change, Round& round, const Outcome& outcome, const Outcome& wanted)
{
    QVERIFY(!round.IsStuck());
    if (change.listsTheStore)
        QCOMPARE(round.Shown(), round.ShownByANewPage());
    if (IsCarriedOut(outcome, wanted) || (change.onlyPushed && IsStored(outcome, wanted)))
        return;
    if (change.storedRegardless && IsStored(outcome, wanted)) {
        QVERIFY2(NamesDiffering(outcome.messages, round.FaultedName()),
                 "A controller misses the change, and nothing names it");
        return;
    }

    QVERIFY(change.mayFailQuietly || Complains(outcome, wanted));
    CompareAfterFailure(outcome, round.before.settings, round.FaultedName());
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(change.onlyReads || outcome.controllers == round.before.controllers,
             "The controller holds what the store does not");

    const Outcome repeated = round.Perform();
    QCOMPARE(repeated.settings, wanted.settings);
    QVERIFY(IsCarriedOut(repeated, wanted));
    QCOMPARE(repeated.messages, wanted.messages);
}

/// For a fault after which the client cannot know what the controller did: whatever it did, each controller ends
/// holding what the store holds, or a message names it. The store holds all of the change or nothing of it, a
/// refusal is shown, and an answer that comes late changes nothing.
void JudgeAtTheDoors(const Change& change, Round& round, const Outcome& outcome, const Outcome& wanted,
                     const std::vector<Outcome>& pieces)
{
    QVERIFY(!round.IsStuck());
    if (change.listsTheStore)
        QCOMPARE(round.Shown(), round.ShownByANewPage());
    // A controller that a message names may be following template places that the change took, so those stay taken
    // until it is known to follow what the store holds.
    const bool named = NamesDiffering(outcome.messages, round.FaultedName());
    const auto settingsOf = [&](const QStringList& settings) { return named ? WithoutPlaces(settings) : settings; };
    if (round.atGivingUp)
        QVERIFY2(settingsOf(outcome.settings) == settingsOf(round.atGivingUp->settings),
                 "The late answer changed what the store holds");

    // What records were pulled before the fault stay.
    const auto isStored = [&](const Outcome& state) {
        return settingsOf(outcome.settings) == settingsOf(state.settings)
               && (change.onlyReads || outcome.events == state.events);
    };
    const bool stored = isStored(wanted);
    const bool untouched = isStored(round.before);
    const auto piece = std::find_if(pieces.begin(), pieces.end(), isStored);
    const bool halfway = piece != pieces.end();
    // A place that a locked store refused to give back is owed, and the next change settles it; so may a piece after
    // one that stands owe them.
    const auto owesPlacesOf = [&](const Outcome& state) {
        return round.IsStoreLocked() && WithoutPlaces(outcome.settings) == WithoutPlaces(state.settings);
    };
    const bool placesOwed = !stored && !untouched && !halfway && owesPlacesOf(round.before);
    const auto pieceOwing =
        stored || untouched || halfway ? pieces.end() : std::find_if(pieces.begin(), pieces.end(), owesPlacesOf);
    const bool pieceOwesPlaces = pieceOwing != pieces.end();
    // So may an undo of the store's that a locked store refused: the controller, which the change had not reached, is
    // left as it was and named, and the next change settles it.
    const bool undoOwed = !stored && !untouched && !halfway && !placesOwed && !pieceOwesPlaces && round.IsStoreLocked()
                          && outcome.messages.join('\n').contains(round.FaultedName())
                          && outcome.controllers == round.before.controllers;
    QVERIFY2(stored || untouched || halfway || placesOwed || pieceOwesPlaces || undoOwed,
             qPrintable("The store holds part of the change:\n"
                        + Difference(round.before.settings, outcome.settings).join('\n')));
    if (!stored)
        QVERIFY(change.mayFailQuietly || Complains(outcome, wanted));

    const Outcome& held = stored                                ? wanted
                          : untouched || placesOwed || undoOwed ? round.before
                          : halfway                             ? *piece
                                                                : *pieceOwing;
    const QString messages = outcome.messages.join('\n');
    for (int index = 0; index < change.controllers.size(); ++index) {
        const int64_t deviceId = change.controllers[index];
        const QString name = round.NameOf(deviceId);
        // Judged at the places that the store holds once the owed ones are settled; the repeat then shows them settled.
        const bool agrees =
            (placesOwed || pieceOwesPlaces ? round.MemoryAtPlacesOf(deviceId, held) : outcome.controllers[index])
            == held.controllers[index];
        QVERIFY2(agrees || change.onlyReads || change.unfollowed || messages.contains(name),
                 qPrintable(name + " holds what the store does not, and no message names it"));
    }

    // As in Prepare(), a step that a loaded machine answers after the short time-out fails the attempt, not the test.
    constexpr int Attempts = 3;
    bool repeated = stored || (!untouched && !placesOwed && !undoOwed);
    for (int attempt = 0; attempt < Attempts && !repeated; ++attempt)
        repeated = IsCarriedOut(round.Perform(), wanted);
    QVERIFY2(repeated, "The change cannot be made again");
}

/// A round whose preparation came out as the faultless one's did. On a loaded machine a controller may answer a step of
/// it only after the short time-out of a round that leaves the client unsure, and then that step is made again.
std::unique_ptr<Round> Prepare(const Change& change, Fault fault, int64_t deviceId, const Outcome& expected)
{
    constexpr int Attempts = 3;
    for (int attempt = 1;; ++attempt) {
        auto round = std::make_unique<Round>(change, fault, deviceId);
        const bool asExpected =
            round->before.settings == expected.settings && round->before.controllers == expected.controllers;
        if (!LeavesItUnsure(fault) || asExpected || attempt == Attempts)
            return round;
    }
}

/// Fails the change's first write, then on a fresh site its second, and so on until there is none left to fail.
void Sweep(Fault fault)
{
    QFETCH(int, index);
    if (index < 0)
        QFAIL("No change is made on that page");
    const Change& change = AllChanges().at(index);
    const auto [before, wanted] = [&] {
        Round faultless(change, fault);
        const Outcome performed = faultless.Perform();
        CheckPauses(faultless);
        return std::pair(faultless.before, performed);
    }();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(!IsStored(before, wanted), change.writes);
    // Each piece that may stand alone.
    std::vector<Outcome> pieces;
    for (const Change::Step& piece : {change.performFirstPiece, change.performLastPiece}) {
        if (piece) {
            Round alone(change, fault);
            pieces.push_back(alone.PerformPiece(piece));
            CheckPauses(alone);
        }
    }

    // A store that is locked is the same for every controller.
    const QList<int64_t> faulted = fault == StoreIsLocked || !LeavesItUnsure(fault)
                                       ? QList<int64_t>{change.controllers.front()}
                                       : change.controllers;
    for (const int64_t deviceId : faulted) {
        for (int n = 1; n == 1 || fault != ControllerIsSilent; ++n) {
            const std::unique_ptr<Round> prepared = Prepare(change, fault, deviceId, before);
            Round& round = *prepared;
            const std::optional<Outcome> outcome = round.PerformWithFault(n);
            if (!outcome)
                break;
            if (LeavesItUnsure(fault))
                JudgeAtTheDoors(change, round, *outcome, wanted, pieces);
            else
                Judge(change, round, *outcome, wanted);
            if (!QTest::currentTestFailed())
                CheckPauses(round);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QString("That was at %1, which brought up: %2")
                                     .arg(fault == StoreIsLocked
                                              ? QString("store write %1").arg(n)
                                              : QString("write %1 of %2").arg(n).arg(round.NameOf(deviceId)),
                                          outcome->messages.join(" | "))));
        }
    }
}

/// The change fails at the store after its controller has taken it, and the controller then refuses to take it back.
void FailTwice()
{
    QFETCH(int, index);
    const Change& change = AllChanges().at(index);
    const int changeWrites = [&] {
        Round faultless(change, StoreRefuses);
        const int before = faultless.ControllerWrites();
        faultless.Perform();
        return faultless.ControllerWrites() - before;
    }();

    for (int n = 1;; ++n) {
        Round round(change, StoreRefuses);
        const std::optional<Outcome> outcome = round.PerformWithTwoFaults(n, changeWrites);
        if (!outcome) {
            QVERIFY2(!round.IsStoreRefusalPending(), "No refusal of the store is followed by a putting back");
            continue;
        }
        QVERIFY(!round.IsStuck());
        QVERIFY2(NamesDiffering(outcome->messages, "Main Gate"), qPrintable(outcome->messages.join(" | ")));
        CompareAfterFailure(*outcome, round.before.settings);
        CheckPauses(round);
        return;
    }
}

/// An undo that the locked store refused is owed, and the next change settles it first: while the controller is silent,
/// the window waits for none of that either. The first round of each change that leaves an undo owed.
enum class Settler { TheChangeAgain, ADoorSave, ADeviceDeleted };

void SettleOwedWhileSilent(Settler settler)
{
    QFETCH(int, index);
    const Change& change = AllChanges().at(index);
    for (int n = 1;; ++n) {
        Round round(change, StoreIsLocked);
        if (settler == Settler::ADeviceDeleted)
            round.AddRulesOfWarehouse();
        if (!round.PerformWithFault(n))
            return;
        if (!OwedUndos::IsOwedAt(round.FaultedId()))
            continue;
        if (settler == Settler::TheChangeAgain) {
            round.ForgetPauses();
            round.SilenceFaulted(true);
            round.Perform();
            round.SilenceFaulted(false);
        } else if (settler == Settler::ADoorSave) {
            // A door save settles it as every change does, behind its wait dialog.
            round.SaveADoorWhileSilent();
        } else {
            round.DeleteWarehouseWhileSilent();
        }
        CheckPauses(round);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QString("That was after store write %1").arg(n)));
        return;
    }
}

/// Runs `call` on the window's thread, as the client calls its observers there, and waits a while for it: a write
/// arrives at the controller on a worker.
void OnTheWindowThread(const std::function<void()>& call)
{
    if (QThread::currentThread() == qApp->thread()) {
        call();
        return;
    }
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> called = done->get_future();
    QMetaObject::invokeMethod(
        qApp,
        [call, done] {
            call();
            done->set_value();
        },
        Qt::QueuedConnection);
    called.wait_for(std::chrono::seconds(5));
}

std::optional<Outcome> Round::PerformWithTrouble(Trouble trouble, int n)
{
    // As in the client, a controller that comes back is given what it is owed.
    new PutBackOnReturn(m_page.get());
    StandIn::Controller& controller = m_host->ControllerOf(m_deviceId);
    StandIn::Host& host = *m_host;
    const int64_t deviceId = m_deviceId;
    const int writesBefore = controller.WriteCount();
    const auto reached = [&] { return controller.WriteCount() - writesBefore >= n; };
    const auto goAwayAndBack = [&host, deviceId] {
        host.SetOnline(deviceId, false);
        host.SetOnline(deviceId, true);
    };
    // The trouble falls on the first attempt. A second is made where the first left the store as it was, and then
    // only what the second brought up counts; where all or a piece of the first stands, what came after it is judged.
    bool reachedAtFirst = true;
    const auto performTwice = [&](const std::function<void()>& between) {
        m_pauses.Arm();
        m_change.perform(m_host, m_page.get());
        Outcome first = Look();
        reachedAtFirst = reached();
        m_pauses.Arm();
        between();
        gaveUp = true;
        if (!reachedAtFirst)
            return first;
        first.messages += Look().messages;
        if (WithoutPlaces(first.settings) != WithoutPlaces(before.settings) || first.events != before.events)
            return first;
        gaveUp = trouble == Trouble::AnswersTheNextChange;
        return Perform();
    };

    std::optional<Outcome> outcome;
    switch (trouble) {
    case Trouble::GoesAway:
        controller.CallAtWrite(n, [goAwayAndBack] { OnTheWindowThread(goAwayAndBack); });
        outcome = Perform();
        break;
    case Trouble::IsRenamed:
        controller.CallAtWrite(
            n, [&host, deviceId] { OnTheWindowThread([&host, deviceId] { host.RenameDevice(deviceId, NewName); }); });
        outcome = Perform();
        break;
    case Trouble::AnswersTheNextChange:
        m_host.Hurry(true);
        controller.HoldWrite(n);
        outcome = performTwice([&] {
            // The held write is answered as soon as the next change reaches the controller.
            controller.CallAtWrite(1, [&controller] { controller.ReleaseHeldWrite(); });
        });
        break;
    case Trouble::RefusesTheWayBack:
    case Trouble::RefusesTheWayBackAtOnce:
        gaveUp = true;
        m_host.Hurry(true);
        controller.HoldWrite(n);
        controller.RefuseWrite(n + 1);
        // The refusal comes a little after the late answer, as from a controller that is slow to refuse, or at once.
        controller.CallAtWrite(n + 1, [&controller, slow = trouble == Trouble::RefusesTheWayBack] {
            if (slow)
                controller.SetDelay(std::chrono::milliseconds(200));
            controller.ReleaseHeldWrite();
        });
        outcome = Perform();
        break;
    case Trouble::IsPutBackThenChangedAgain:
        m_host.Hurry(true);
        controller.FallSilentAt(n);
        outcome = performTwice([&] {
            controller.SetSilent(false);
            goAwayAndBack();
            m_host.Settle();
            if (!QTest::qWaitFor([&] { return !IsStuck(); }, 30'000))
                Fail("The put-back on return never ended");
        });
        break;
    }
    if (controller.IsHoldingWrite()) {
        m_pauses.Arm();
        controller.ReleaseHeldWrite();
        const QStringList late = Look().messages;
        if (outcome)
            outcome->messages += late;
    }
    controller.CallAtWrite(0, {});
    controller.SetDelay({});
    controller.RefuseWrite(0);
    controller.FallSilentAt(0);
    controller.SetSilent(false);
    m_host.Hurry(false);
    return reached() && reachedAtFirst ? outcome : std::nullopt;
}

Outcome Round::Restart(UnfinishedChanges& unfinished)
{
    m_page.reset();
    m_host.Restart();
    unfinished = PutBackAtAStart();
    return Look();
}

/// Judges a round of a controller's trouble, and then the start after it: each controller holds what the store holds,
/// or a message names it as one that may differ; a change that the store and its controllers took is not said to have
/// failed; and the store holds all of the change, none of it, or a piece that may stand alone.
void JudgeAmidTrouble(const Change& change, Round& round, const Outcome& outcome, const Outcome& wanted,
                      const std::vector<Outcome>& pieces, const QString& formerName)
{
    QVERIFY(!round.IsStuck());
    if (change.listsTheStore)
        QCOMPARE(round.Shown(), round.ShownByANewPage());

    const auto names = [&](const QStringList& messages, int64_t deviceId) {
        return NamesDiffering(messages, round.NameOf(deviceId))
               || (round.IsFaulted(deviceId) && NamesDiffering(messages, formerName));
    };
    const auto anyNamed = [&](const QStringList& messages) {
        return std::any_of(change.controllers.begin(), change.controllers.end(),
                           [&](int64_t deviceId) { return names(messages, deviceId); });
    };
    std::vector<const Outcome*> states{&wanted, &round.before};
    for (const Outcome& piece : pieces)
        states.push_back(&piece);
    // A controller that a message names may be following template places that the change took, and so may one whose
    // places the start has counted anew.
    const auto heldIn = [&](const Outcome& state, bool withoutPlaces) -> const Outcome* {
        for (const Outcome* candidate : states) {
            const bool same = withoutPlaces ? WithoutPlaces(state.settings) == WithoutPlaces(candidate->settings)
                                            : state.settings == candidate->settings;
            if (same && (change.onlyReads || state.events == candidate->events))
                return candidate;
        }
        return nullptr;
    };
    // Whether every controller holds what the store holds, and the first that differs with nothing to excuse it.
    const auto judgeControllers = [&](const Outcome& state, const Outcome& held, const QStringList& messages,
                                      const std::vector<int64_t>& outOfReach) {
        std::pair<bool, QString> verdict{true, {}};
        for (int index = 0; index < change.controllers.size(); ++index) {
            const int64_t deviceId = change.controllers[index];
            if (state.controllers[index] == held.controllers[index])
                continue;
            verdict.first = false;
            const bool excused = change.onlyReads || change.unfollowed || names(messages, deviceId)
                                 || std::count(outOfReach.begin(), outOfReach.end(), deviceId) != 0;
            if (!excused && verdict.second.isEmpty())
                verdict.second = round.NameOf(deviceId)
                                 + " holds what the store does not, and no message names it as one that may differ";
        }
        return verdict;
    };

    const Outcome* held = heldIn(outcome, anyNamed(outcome.messages));
    QVERIFY2(held, qPrintable("The store holds part of the change:\n"
                              + Difference(round.before.settings, outcome.settings).join('\n')));
    const auto [agree, differing] = judgeControllers(outcome, *held, outcome.messages, {});
    QVERIFY2(differing.isEmpty(), qPrintable(differing));
    // The texts that a change brings up when all goes well name the controller by its former name.
    Outcome said = outcome;
    said.messages.replaceInStrings(NewName, formerName);
    // Where a write was given up on, the client could not know in time what became of it: a command such as "Clear
    // pass count" leaves nothing to compare, and a change may be said to have failed that the controller took late.
    if (held == &wanted && outcome.events == wanted.events && agree && !round.gaveUp)
        QVERIFY2(!Complains(said, wanted), "A failure was said over a change that the store and its controllers took");
    else if (held != &wanted)
        QVERIFY2(change.mayFailQuietly || Complains(said, wanted), "The change failed, and nothing said so");

    // A controller that was named may still differ: the operator has been told to make the change again.
    UnfinishedChanges unfinished;
    const Outcome restarted = round.Restart(unfinished);
    QVERIFY2(WithoutPlaces(restarted.settings) == WithoutPlaces(outcome.settings),
             qPrintable("The start changed what the lists show:\n"
                        + Difference(outcome.settings, restarted.settings).join('\n')));
    const Outcome* heldAtTheStart = heldIn(restarted, true);
    QVERIFY(heldAtTheStart);
    const QString differingAtTheStart =
        judgeControllers(restarted, *heldAtTheStart, outcome.messages, unfinished.differing).second;
    QVERIFY2(differingAtTheStart.isEmpty(), qPrintable(differingAtTheStart + ", after a restart"));
}

/// Brings the trouble about at the first write of each controller of the change, then on a fresh site at its second,
/// and so on until there is none left.
void SweepTrouble(Trouble trouble)
{
    QFETCH(int, index);
    if (index < 0)
        QFAIL("No change is made on that page");
    const Change& change = AllChanges().at(index);
    // Of a round whose answer comes late, so that the time-outs are short.
    constexpr Fault Unsure = AnswerComesLate;
    const auto [before, wanted] = [&] {
        Round faultless(change, Unsure);
        const Outcome performed = faultless.Perform();
        CheckPauses(faultless);
        return std::pair(faultless.before, performed);
    }();
    if (QTest::currentTestFailed())
        return;
    std::vector<Outcome> pieces;
    for (const Change::Step& piece : {change.performFirstPiece, change.performLastPiece}) {
        if (piece) {
            Round alone(change, Unsure);
            pieces.push_back(alone.PerformPiece(piece));
            CheckPauses(alone);
        }
    }

    for (const int64_t deviceId : change.controllers) {
        for (int n = 1;; ++n) {
            const std::unique_ptr<Round> prepared = Prepare(change, Unsure, deviceId, before);
            Round& round = *prepared;
            const QString name = round.NameOf(deviceId);
            const std::optional<Outcome> outcome = round.PerformWithTrouble(trouble, n);
            if (!outcome)
                break;
            JudgeAmidTrouble(change, round, *outcome, wanted, pieces, name);
            if (!QTest::currentTestFailed())
                CheckPauses(round);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QString("That was at write %1 of %2, which brought up: %3")
                                     .arg(n)
                                     .arg(name, outcome->messages.join(" | "))));
        }
    }
}

void ListChangesThatPutBack()
{
    QTest::addColumn<int>("index");
    const QList<QByteArray> names{
        "edit anti-passback", "switch anti-passback", "delete inter-door lock", "edit AB lock",
        "delete first-card",  "switch multi-card",    "edit template",          "save door"};
    int index = 0;
    for (const Change& change : AllChanges()) {
        if (names.contains(change.name))
            QTest::newRow(change.name) << index;
        ++index;
    }
}

/// Those of the rounds that expect a change to stand or fall as a whole leave out the ones carried out piece by piece.
/// OSTREL_SWEEP_PAGE, when set, keeps those made on one page, and OSTREL_SWEEP_PART a part of those, so that a long
/// round can run in parts side by side.
void ListChanges(bool wholeOnly = false)
{
    QTest::addColumn<int>("index");
    const QByteArray page = qgetenv("OSTREL_SWEEP_PAGE");
    // "i/n" keeps the i-th of every n changes of the page.
    const QList<QByteArray> part = qEnvironmentVariable("OSTREL_SWEEP_PART", "1/1").toLatin1().split('/');
    const int chosen = part.value(0).toInt() - 1;
    const int parts = std::max(part.value(1).toInt(), 1);
    int index = 0;
    int onPage = 0;
    int listed = 0;
    for (const Change& change : AllChanges()) {
        if ((!wholeOnly || !change.performFirstPiece) && (page.isEmpty() || change.page == page)
            && onPage++ % parts == chosen) {
            QTest::newRow(change.name) << index;
            ++listed;
        }
        ++index;
    }
    if (listed == 0)
        QTest::newRow(page) << -1;
}

void ListWholeChanges()
{
    ListChanges(true);
}

} // namespace

class FaultSweepTest : public QObject
{
    Q_OBJECT

private slots:
    void StoreRefusesAWrite_data() { ListWholeChanges(); }
    void StoreRefusesAWrite() { Sweep(StoreRefuses); }

    void ControllerRefusesAWrite_data() { ListWholeChanges(); }
    void ControllerRefusesAWrite() { Sweep(ControllerRefuses); }

    void ControllerStaysSilent_data() { ListWholeChanges(); }
    void ControllerStaysSilent() { Sweep(ControllerIsSilent); }

    void ControllerFindsTheDiskFull_data() { ListWholeChanges(); }
    void ControllerFindsTheDiskFull() { Sweep(DiskIsFull); }

    void ControllerRefusesToTakeAChangeBack_data() { ListChangesThatPutBack(); }
    void ControllerRefusesToTakeAChangeBack() { FailTwice(); }

    void AnswerLost_data() { ListChanges(); }
    void AnswerLost() { Sweep(AnswerIsLost); }

    void AnswerLate_data() { ListChanges(); }
    void AnswerLate() { Sweep(AnswerComesLate); }

    void SilentFromAWrite_data() { ListChanges(); }
    void SilentFromAWrite() { Sweep(ControllerFallsSilent); }

    void StoreLocked_data() { ListChanges(); }
    void StoreLocked() { Sweep(StoreIsLocked); }

    void ControllerGoesAway_data() { ListChanges(); }
    void ControllerGoesAway() { SweepTrouble(Trouble::GoesAway); }

    void ControllerIsRenamed_data() { ListChanges(); }
    void ControllerIsRenamed() { SweepTrouble(Trouble::IsRenamed); }

    void LateAnswerHeardByTheNextChange_data() { ListChanges(); }
    void LateAnswerHeardByTheNextChange() { SweepTrouble(Trouble::AnswersTheNextChange); }

    void WayBackRefusedAfterALateAnswer_data() { ListChanges(); }
    void WayBackRefusedAfterALateAnswer() { SweepTrouble(Trouble::RefusesTheWayBack); }

    void WayBackRefusedAtOnceAfterALateAnswer_data() { ListChanges(); }
    void WayBackRefusedAtOnceAfterALateAnswer() { SweepTrouble(Trouble::RefusesTheWayBackAtOnce); }

    void PutBackOnReturnThenChangedAgain_data() { ListChanges(); }
    void PutBackOnReturnThenChangedAgain() { SweepTrouble(Trouble::IsPutBackThenChangedAgain); }

    void OwedUndoSettledWhileSilent_data() { ListChanges(); }
    void OwedUndoSettledWhileSilent() { SettleOwedWhileSilent(Settler::TheChangeAgain); }

    void OwedUndoSettledByADoorSave_data() { ListChanges(); }
    void OwedUndoSettledByADoorSave() { SettleOwedWhileSilent(Settler::ADoorSave); }

    void OwedUndoSettledAsADeviceGoes_data() { ListChanges(); }
    void OwedUndoSettledAsADeviceGoes() { SettleOwedWhileSilent(Settler::ADeviceDeleted); }
};

QTEST_MAIN(FaultSweepTest)
#include "FaultSweepTest.moc"
