/*
 * Drives the main page from outside, by clicks on its navigation bar and by ModuleCustomEvents
 * sent to it, and checks which page comes up and in what state. ChooseEntry is the common way to
 * reach an entry, and the tests that loop over Choices repeat one check for each way of choosing.
 * Where a test has a page, its HostFixture is created first and so outlives it. Controllers,
 * events and rules are changed through the host, while the results are read from the widgets or
 * from the host's toasts.
 */
#include "AdvanceFunction/AntiPassBack/AntiPassBackListWidget.h"
#include "kit/CNavigationBarCtrl.h"
#include "kit/KvWaitDialog.h"
#include "kit/QRecoverSubWndBase.h"
#include "module/ACSConfig/DoorPageDriver.h"
#include "module/AdvanceFunction/AntiPassBack/AntiPassBackDriver.h"
#include "module/EventCenter/EventFixture.h"
#include "records/ModuleCustomEvent.h"
#include "shell/HostServiceTable.h"
#include "shell/OstrelMainWidget.h"
#include "support/HostFixture.h"
#include "util/QSystem.h"

#include <QApplication>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

using namespace TestSite;

namespace {

/// The ways in which an entry can be chosen: by the operator, or by the client, from another entry or again.
enum class Choice { ByBar, ByClient, ByBarAgain, ByClientAgain };
// The choices made again stand behind those that come from another entry, so the entry is already
// current when they are made.
constexpr Choice Choices[] = {Choice::ByBar, Choice::ByClient, Choice::ByBarAgain, Choice::ByClientAgain};

// Unless the choice is made again, goes to the time templates first, so that the entry is really
// left and entered. ByClient, for example, clicks the time templates and then sends the event for
// the entry, while ByClientAgain sends the event alone.
void ChooseEntry(OstrelMainWidget* page, OstrelMainWidget::Entry entry, Choice choice)
{
    const auto choose = [&](OstrelMainWidget::Entry chosen, bool byBar) {
        if (byBar) {
            // The entry's number is also the position of its button among the bar's children, so
            // the order of the buttons must match the enumeration.
            Click(Child<Plumwick::CNavigationBarCtrl>(page)->findChildren<QToolButton*>().at(chosen));
        } else {
            // An event that carries an entry's number asks for that entry. It is sent, not posted,
            // so the page has handled it when the call returns.
            ModuleCustomEvent event(chosen);
            QCoreApplication::sendEvent(page, &event);
        }
    };
    const bool again = choice == Choice::ByBarAgain || choice == Choice::ByClientAgain;
    if (!again)
        choose(OstrelMainWidget::TimeTemplateEntry, true);
    choose(entry, choice == Choice::ByBar || choice == Choice::ByBarAgain);
    // Also checks that the bar follows a choice made by the client. On a mismatch QCOMPARE leaves
    // only this function: the failure is recorded, but the calling test goes on.
    QCOMPARE(Child<Plumwick::CNavigationBarCtrl>(page)->GetCurrentIndex(), entry);
}

} // namespace

// Qt Test runs each private slot as a test. Each builds its own HostFixture, so none relies on
// what another has left.
class MainPageTest : public QObject
{
    Q_OBJECT

private slots:
    void eachEntryShowsItsPage()
    {
        HostFixture host;
        OstrelMainWidget page;
        Show(&page);
        auto* bar = Child<Plumwick::CNavigationBarCtrl>(&page);
        QCOMPARE(bar->GetCurrentIndex(), 0);

        const QList<QToolButton*> entries = bar->findChildren<QToolButton*>();
        const QStringList pages{"pPlanTempletListWidget", "pAdvanceFunctionWidget", "pACSConfigWidget",
                                "pEventCenterWidget"};
        QCOMPARE(entries.size(), pages.size());
        // Entry 0 is current at the start, so this order makes each click a change, and the last
        // one a return to the first page.
        for (const int entry : {3, 1, 2, 0}) {
            QVERIFY(!entries[entry]->icon().isNull());
            Click(entries[entry]);
            QCOMPARE(bar->GetCurrentIndex(), entry);
            QCOMPARE(Child<QStackedWidget>(&page, "StackedWidget")->currentWidget()->objectName(), pages[entry]);
        }
    }

    void accessConfigReadsItsDoorAgainWheneverItIsChosen()
    {
        HostFixture host;
        OstrelMainWidget page;
        Show(&page);
        const DoorPageDriver doors(Child<ACSConfigWidget>(&page));
        ChooseEntry(&page, OstrelMainWidget::AccessConfigEntry, Choice::ByBar);
        doors.Open("Lobby");

        int holdSeconds = 10;
        for (const Choice choice : Choices) {
            // Gives each round a value of its own, 11 to 14 seconds, so that a value left over
            // from the round before cannot pass.
            ++holdSeconds;
            // Changes the controller behind the page's back. The state holds milliseconds and the
            // page shows seconds: 11000 must appear as "11".
            host->ControllerOf(MainGate).Alter(
                [&](StandIn::ControllerState& state) { state.doors.at(2).holdTimeMs = holdSeconds * 1000; });
            ChooseEntry(&page, OstrelMainWidget::AccessConfigEntry, choice);
            doors.Wait();
            QCOMPARE(doors.Text("spinHolderTime"), QString::number(holdSeconds));
        }
    }

    void eventCenterForgetsItsDepartmentWheneverItIsChosen()
    {
        HostFixture host;
        QVERIFY(host->AddEvents({Swipe(0, 1), Swipe(1, 201)}));
        OstrelMainWidget page;
        Show(&page);
        const EventPageDriver events(Child<EventCenterWidget>(&page));
        ChooseEntry(&page, OstrelMainWidget::EventCenterEntry, Choice::ByBar);
        events.ChooseDepartment(Sales);
        events.Search();
        // Shows that the department does narrow the search to one of the two events. Otherwise the
        // count of 2 below would prove nothing.
        QCOMPARE(events.Pager()->GetCount(), 1);

        for (const Choice choice : Choices) {
            events.ChooseDepartment(Sales);
            ChooseEntry(&page, OstrelMainWidget::EventCenterEntry, choice);
            // Department 0 stands for no choice, so the search that follows finds both events
            // again.
            QCOMPARE(Child<DeptComboBox>(&page)->GetDepartmentID(), 0U);
            events.Search();
            QCOMPARE(events.Pager()->GetCount(), 2);
        }
    }

    void handsOverASubWindowOnlyInRecoveryMode()
    {
        HostFixture host;
        OstrelMainWidget page;
        // Passes the address of a local pointer for the page to fill in, and takes ownership of
        // what it finds there. The pointer stays null if the page hands over nothing.
        const auto ask = [&] {
            QRecoverSubWndBase* subWindow = nullptr;
            ModuleCustomEvent event(ModuleCustomEvent::RecoverSubWindow, 7, &subWindow);
            QCoreApplication::sendEvent(&page, &event);
            return std::unique_ptr<QRecoverSubWndBase>(subWindow);
        };
        QVERIFY(!ask());

        QSystem::GetInstance()->SetRunMode(QSystem::RecoveryMode);
        // The run mode belongs to a singleton that outlives this test. The guard resets it even
        // when a failed check returns early.
        const auto normalMode = qScopeGuard([] { QSystem::GetInstance()->SetRunMode(QSystem::NormalMode); });
        // Asked before and after the page is shown, since the sub window's own state follows that
        // of the page.
        QVERIFY(!ask()->shown);
        Show(&page);
        const auto subWindow = ask();
        QCOMPARE(subWindow->windowNumber, 7);
        QCOMPARE(subWindow->moduleIndex, 12);
        QVERIFY(subWindow->shown);

        // Still in recovery mode, but with no pointer to fill in: the page has to get through this
        // without writing anywhere.
        ModuleCustomEvent withoutSlot(ModuleCustomEvent::RecoverSubWindow);
        QCoreApplication::sendEvent(&page, &withoutSlot);
    }

    /// The client may delete the page at any time, also while a change of one of its pages waits behind the wait
    /// dialog for a controller that does not answer: the change ends as it would have, and what it has to say goes to
    /// the client's notifications, since there is no page left to show it on.
    void thePageMayGoWhileAChangeWaits()
    {
        HostFixture host;
        host.ShortenTimeouts();
        AcsAntiPassBack_t rule;
        // The key is fetched before the rule is added, because both door groups have to carry it
        // too.
        rule.nID = host->Rules().GetTableKeyValue(Tolvane::AntiPassBackTable);
        rule.nDeviceID = Annex;
        rule.strName = "Office";
        rule.vecDoorGroup = {{0, rule.nID, 1, {1}}, {0, rule.nID, 1, {2}}};
        rule.nTimeTemplateID = AllDayTemplate;
        QCOMPARE(host->Rules().AddAntiPassBack(rule), Tolvane::ResultOk);

        auto* page = new OstrelMainWidget;
        Show(page);
        ChooseEntry(page, OstrelMainWidget::AdvancedConfigEntry, Choice::ByBar);
        // The list belongs to the page, which is deleted below. The QPointer turns null with it,
        // where a plain pointer would dangle.
        const QPointer<AntiPassBackListWidget> rules(Child<AntiPassBackListWidget>(page));
        auto* tabs = Child<QTabWidget>(page, "tabAdvance");
        tabs->setCurrentWidget(rules);
        host.Silence(host->ControllerOf(Annex), true);
        QTimer deleting;
        // ClickSwitch does not return while the wait dialog is open, so the page can only be
        // deleted from a timer that fires inside the dialog's event loop.
        connect(&deleting, &QTimer::timeout, this, [&] {
            if (qobject_cast<KvGUI::KvWaitDialog*>(QApplication::activeModalWidget())) {
                deleting.stop();
                // Clears the variable before the destructor runs, so a null page afterwards tells
                // that the dialog was seen and the page deleted.
                delete std::exchange(page, nullptr);
            }
        });
        deleting.start(5);
        AntiPassBackDriver(rules).ClickSwitch(0);

        QVERIFY(!page);
        // The list may go later than the page, so its end is waited for, not expected at once.
        QVERIFY(QTest::qWaitFor([&] { return rules.isNull(); }));
        const QStringList toasts = host.TakeToasts();
        QVERIFY2(NamesDiffering(toasts, "Büro 北门"), qPrintable(toasts.join('\n')));
    }

    void aToastOfUnknownTypeDropsItsTitle()
    {
        HostFixture host;
        // For these types the toast is "text" alone, while File gives title and text on two lines.
        // The toasts are compared in the order of the calls.
        for (const int type : {-1, 0, 5})
            g_HostServiceTable.AddNotification("title", "text", type);
        g_HostServiceTable.AddNotification("title", "/path", HostServiceTable::File);
        QCOMPARE(host.TakeToasts(), QStringList({"text", "text", "text", "title\n/path"}));
    }
};

QTEST_MAIN(MainPageTest)
#include "MainPageTest.moc"
