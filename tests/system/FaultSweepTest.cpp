#include "Changes.h"
#include "Snapshots.h"
#include "kit/WaitingWidget.h"
#include "support/DiskFault.h"

#include <QApplication>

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

    Outcome Perform()
    {
        m_change.perform(m_host, m_page.get());
        return Look();
    }

    Outcome PerformPiece(const Change::Step& piece)
    {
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
            m_change.perform(m_host, m_page.get());
            atGivingUp = Look();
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

    bool IsStuck() const
    {
        const QList<WaitingWidget*> overlays = m_page->findChildren<WaitingWidget*>();
        return QApplication::activeModalWidget() || !m_page->isEnabled()
               || std::any_of(overlays.begin(), overlays.end(), std::mem_fn(&QWidget::isVisible));
    }

    QStringList Shown() const { return ShownRows(m_page.get()); }
    QStringList ShownByANewPage() const { return ShownRows(OpenPage().get()); }

    Outcome before;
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
};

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
        return std::pair(faultless.before, faultless.Perform());
    }();
    QCOMPARE(!IsStored(before, wanted), change.writes);
    // Each piece that may stand alone.
    std::vector<Outcome> pieces;
    for (const Change::Step& piece : {change.performFirstPiece, change.performLastPiece}) {
        if (piece)
            pieces.push_back(Round(change, fault).PerformPiece(piece));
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
        return;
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
};

QTEST_MAIN(FaultSweepTest)
#include "FaultSweepTest.moc"
