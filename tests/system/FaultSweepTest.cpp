#include "Changes.h"
#include "Snapshots.h"
#include "kit/WaitingWidget.h"
#include "support/DiskFault.h"

#include <QApplication>

namespace {

enum Fault { StoreRefuses, ControllerRefuses, ControllerIsSilent, DiskIsFull };

struct Outcome
{
    QStringList settings;
    int events = 0;
    QByteArray controller;
    QStringList messages;
};

/// A fresh site on which a change has been prepared.
class Round
{
public:
    Round(const Change& change, Fault fault)
        : m_change(change)
        , m_fault(fault)
    {
        if (fault == ControllerIsSilent)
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

    /// Nothing when the change has fewer than n writes.
    std::optional<Outcome> PerformWithFault(int n)
    {
        StandIn::Controller& controller = m_host->ControllerOf(TestSite::MainGate);
        const int writesBefore = controller.WriteCount();
        const auto setFault = [&](int write) {
            m_host->RefuseStoreWrite(m_fault == StoreRefuses ? write : 0);
            controller.RefuseWrite(m_fault == ControllerRefuses ? write : 0);
            m_host.Silence(controller, m_fault == ControllerIsSilent && write > 0);
        };

        // The n-th file that a controller writes finds the disk full.
        std::optional<DiskFault> disk;
        if (m_fault == DiskIsFull)
            disk.emplace(m_host.Path("data/controllers"), n, DiskWrites::Step::Write);

        setFault(n);
        const Outcome outcome = Perform();
        const bool fired = m_fault == StoreRefuses ? !m_host->IsStoreRefusalPending()
                           : disk                  ? disk->Fired()
                                                   : controller.WriteCount() - writesBefore >= n;
        setFault(0);
        return fired ? std::optional(outcome) : std::nullopt;
    }

    /// Nothing unless both refusals have come: the store's of its n-th write, and the controller's of its first write
    /// after the `changeWrites` that the change makes when nothing fails.
    std::optional<Outcome> PerformWithTwoFaults(int n, int changeWrites)
    {
        StandIn::Controller& controller = m_host->ControllerOf(TestSite::MainGate);
        m_host->RefuseStoreWrite(n);
        controller.RefuseWrite(changeWrites + 1);
        const Outcome outcome = Perform();
        const bool fired = !m_host->IsStoreRefusalPending() && !controller.IsRefusalPending();
        m_host->RefuseStoreWrite(0);
        controller.RefuseWrite(0);
        return fired ? std::optional(outcome) : std::nullopt;
    }

    bool IsStoreRefusalPending() { return m_host->IsStoreRefusalPending(); }
    int ControllerWrites() { return m_host->ControllerOf(TestSite::MainGate).WriteCount(); }

    bool IsStuck() const
    {
        const QList<WaitingWidget*> overlays = m_page->findChildren<WaitingWidget*>();
        return QApplication::activeModalWidget() || !m_page->isEnabled()
               || std::any_of(overlays.begin(), overlays.end(), std::mem_fn(&QWidget::isVisible));
    }

    QStringList Shown() const { return ShownRows(m_page.get()); }
    QStringList ShownByANewPage() const { return ShownRows(OpenPage().get()); }

    Outcome before;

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
        return {StoredSettings(m_host), StoredEventCount(m_host), ControllerMemory(m_host, TestSite::MainGate),
                m_host.TakePrompts() + m_host.TakeToasts()};
    }

    const Change& m_change;
    Fault m_fault;
    HostFixture m_host;
    std::unique_ptr<QWidget> m_page;
};

QStringList WithoutPlaces(QStringList settings)
{
    settings.erase(
        std::remove_if(settings.begin(), settings.end(), [](const QString& line) { return line.startsWith("place "); }),
        settings.end());
    return settings;
}

/// Compares the settings after a failed change with those before it. A controller that a message names may be
/// following template places that the change took, so those stay taken until the next start counts them anew.
void CompareAfterFailure(const Outcome& outcome, const QStringList& before)
{
    if (NamesDiffering(outcome.messages, "Main Gate"))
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
    return IsStored(outcome, wanted) && outcome.controller == wanted.controller;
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
        QVERIFY2(NamesDiffering(outcome.messages, "Main Gate"), "A controller misses the change, and nothing names it");
        return;
    }

    QVERIFY(change.mayFailQuietly || Complains(outcome, wanted));
    CompareAfterFailure(outcome, round.before.settings);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(change.onlyReads || outcome.controller == round.before.controller,
             "The controller holds what the store does not");

    const Outcome repeated = round.Perform();
    QCOMPARE(repeated.settings, wanted.settings);
    QVERIFY(IsCarriedOut(repeated, wanted));
    QCOMPARE(repeated.messages, wanted.messages);
}

/// Fails the change's first write, then on a fresh site its second, and so on until there is none left to fail.
void Sweep(Fault fault)
{
    QFETCH(int, index);
    const Change& change = AllChanges().at(index);
    const auto [before, wanted] = [&] {
        Round faultless(change, fault);
        return std::pair(faultless.before, faultless.Perform());
    }();
    QCOMPARE(!IsStored(before, wanted), change.writes);

    for (int n = 1; n == 1 || fault != ControllerIsSilent; ++n) {
        Round round(change, fault);
        const std::optional<Outcome> outcome = round.PerformWithFault(n);
        if (!outcome)
            return;
        Judge(change, round, *outcome, wanted);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(
                QString("That was at write %1, which brought up: %2").arg(n).arg(outcome->messages.join(" | "))));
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

void ListChanges()
{
    QTest::addColumn<int>("index");
    int index = 0;
    for (const Change& change : AllChanges())
        QTest::newRow(change.name) << index++;
}

} // namespace

class FaultSweepTest : public QObject
{
    Q_OBJECT

private slots:
    void StoreRefusesAWrite_data() { ListChanges(); }
    void StoreRefusesAWrite() { Sweep(StoreRefuses); }

    void ControllerRefusesAWrite_data() { ListChanges(); }
    void ControllerRefusesAWrite() { Sweep(ControllerRefuses); }

    void ControllerStaysSilent_data() { ListChanges(); }
    void ControllerStaysSilent() { Sweep(ControllerIsSilent); }

    void ControllerFindsTheDiskFull_data() { ListChanges(); }
    void ControllerFindsTheDiskFull() { Sweep(DiskIsFull); }

    void ControllerRefusesToTakeAChangeBack_data() { ListChangesThatPutBack(); }
    void ControllerRefusesToTakeAChangeBack() { FailTwice(); }
};

QTEST_MAIN(FaultSweepTest)
#include "FaultSweepTest.moc"
