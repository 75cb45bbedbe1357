/*
 * Checks the page around the form: which clicks load or hide a door, and what it shows when a
 * controller is silent, slow, offline, damaged, new or deleted. Replies come through the event
 * queue, so several tests set the timing by silencing or delaying a controller and then let events
 * run with Wait or Settle before looking at the form. Some go past the tree and call the form or
 * its buttons directly, to reach states that a mouse could not.
 */
#include "ACSConfig/ACSDoorSetParameter.h"
#include "DoorBench.h"
#include "shell/HostServiceTable.h"
#include "support/DamagedFiles.h"
#include "support/PauseWatch.h"

#include <QSpinBox>
#include <QThread>

using namespace TestSite;
using namespace std::chrono_literals;

class DoorPageTest : public QObject
{
    Q_OBJECT

private slots:
    void ClicksLoadAndHide()
    {
        DoorBench b;
        QVERIFY(!b.ui.IsFormShown());
        QCOMPARE(Child<VornComponent::GroupTreeCtrl>(b.page.get())->geometry(),
                 Child(b.page.get(), "wgtDevTreeCtrl")->geometry());

        b.ui.Open("Kiosk Door");
        // Neither a left click on a door whose controller is offline nor a middle click loads
        // anything, so "Kiosk Door" must stay in the form.
        b.ui.ClickNode("Depot North");
        b.ui.ClickNode("Lobby", Qt::MiddleButton);
        QVERIFY(b.ui.IsFormShown());
        QCOMPARE(b.ui.Text("lineDoorName"), "Kiosk Door");

        // A right click differs from a left one here: on an offline door it hides the form, and on
        // an online door it loads that door.
        b.ui.ClickNode("Depot North", Qt::RightButton);
        QVERIFY(!b.ui.IsFormShown());
        b.ui.ClickNode("Lobby", Qt::RightButton);
        b.ui.Wait();
        QCOMPARE(b.ui.Text("lineDoorName"), "Lobby");

        // Just short of 18 seconds, to show that the form cuts down to whole seconds and does not
        // round: 17,999 ms reads as 17.
        b.Alter(MainGate, 2, [](AcsDoorCfgData& door) { door.holdTimeMs = 17'999; });
        b.page->RefreshCurrentDoor();
        b.ui.Wait();
        QCOMPARE(b.ui.Text("spinHolderTime"), "17");

        b.ui.ClickNode("Warehouse");
        // With the form hidden there is no current door, and a refresh must not bring the last one
        // back.
        b.page->RefreshCurrentDoor();
        QVERIFY(!b.ui.IsFormShown());
    }

    void TheTreePointsAtTheDoorInTheForm()
    {
        DoorBench b;
        // Gives the bare name only if exactly one item is selected and it is also the current one.
        // Otherwise the name comes in brackets, so the comparison fails and shows where the tree
        // stood.
        const auto highlighted = [&] {
            const QModelIndexList selected = b.ui.Tree()->selectionModel()->selectedIndexes();
            const QString current = b.ui.Tree()->currentIndex().data().toString();
            return selected.size() == 1 && selected.front().data() == current ? current : "(" + current + ")";
        };

        // The controller of the Depot doors is offline, so a left click leaves the form where it was, without a word;
        // the node's tooltip says why.
        QCOMPARE(IndexOf(b.ui.Tree(), "Depot North").data(Qt::ToolTipRole).toString(), "Depot North (offline)");
        b.ui.Open("Lobby");
        for (const auto& [door, button] :
             {std::pair("Depot North", Qt::LeftButton), {"Front Door", Qt::MiddleButton}}) {
            b.ui.ClickNode(door, button);
            QCOMPARE(b.ui.Text("lineDoorName"), "Lobby");
            QCOMPARE(highlighted(), "Lobby");
        }

        b.ui.ClickNode("Depot South", Qt::RightButton);
        QVERIFY(!b.ui.IsFormShown());
        b.ui.ClickNode("Depot North");
        QVERIFY(!b.ui.IsFormShown());
        // With no door in the form the tree has nothing to point at, so the click on the offline
        // door must leave no selection behind.
        QVERIFY(b.ui.Tree()->selectionModel()->selectedIndexes().isEmpty());
        QCOMPARE(b.host.TakeToasts(), QStringList());
        QCOMPARE(b.host.TakePrompts(), QStringList());
    }

    /// A controller that gives no answer holds up the form alone: the window goes on while its report of what it can
    /// unlock by, and then its record, are awaited in turn.
    void ASilentControllerHoldsUpOnlyTheForm()
    {
#ifdef __SANITIZE_ADDRESS__
        // The address sanitizer slows the whole program down, so the permitted pause is four times
        // as long.
        constexpr double Limit = 4 * PauseWatch::LimitMs;
#else
        constexpr double Limit = PauseWatch::LimitMs;
#endif
        DoorBench b(DoorBench::Short);
        b.host.Silence(b.host->ControllerOf(MainGate), true);
        PauseWatch pauses;
        // Armed just before the click and disarmed once the overlay has gone, so that building the
        // page does not count as a pause.
        pauses.Arm();
        b.ui.ClickNode("Front Door");
        QVERIFY(b.ui.IsWaiting());
        b.ui.Wait();
        pauses.Disarm();
        QVERIFY2(pauses.LongestMs() <= Limit,
                 qPrintable(QString("The window went %1 ms without handling an event").arg(pauses.LongestMs())));
        // The whole list is compared, so a second message for the same failed load would fail the
        // test.
        QCOMPARE(b.host.TakeToasts(), QStringList{"Get door Cfg data failed!"});
        QVERIFY(!b.ui.IsFormShown());

        // Once it answers, the door loads as ever.
        b.host.Silence(b.host->ControllerOf(MainGate), false);
        b.ui.Open("Side Door");
        QVERIFY(b.ui.IsFormShown());
        QCOMPARE(b.ui.Text("lineDoorName"), "Side Door");
    }

    void ALateReadIsNotTakenForAnotherDoor()
    {
        DoorBench b;
        // Makes the first door tell itself apart: were its late answer taken for the other door,
        // "rdbKeepOpen" would be checked.
        b.Alter(MainGate, 0, [](AcsDoorCfgData& door) { door.state = AcsDoorCfgData::KeptOpen; });
        StandIn::Controller& gate = b.host->ControllerOf(MainGate);

        // The answer for the first door waits in the event queue while the second, which gets none, is loaded.
        b.ui.ClickNode("Side Door");
        b.host.Settle();
        auto* form = Child<OstrelUI::ACSDoorSetParameter>(b.page.get());
        form->LoadDoor(Door(MainGate, 0));
        b.host.Silence(gate, true);
        form->LoadDoor(Door(MainGate, 1));
        b.host.Settle();
        QVERIFY(!b.ui.IsChecked("rdbKeepOpen"));
        // The dropped answer must not end the wait either, as the request for the second door is
        // still open.
        QVERIFY(b.ui.IsWaiting());

        b.host.Silence(gate, false);
        form->LoadDoor(Door(MainGate, 0));
        // Now both controllers answer, and the door asked for last is the one that counts.
        form->LoadDoor(Door(Warehouse, 0));
        b.host.Settle();
        QVERIFY(b.ui.IsFormShown() && !b.ui.IsChecked("rdbKeepOpen"));

        form->LoadDoor(Door(MainGate, 0));
        // Hiding the form gives up the pending load: the answer may neither bring the form back
        // nor leave the overlay up.
        form->ShowDoorForm(false);
        b.host.Settle();
        QVERIFY(!b.ui.IsFormShown() && !b.ui.IsWaiting());
    }

    void NothingIsSentWithoutARecordOfTheDoor()
    {
        DoorBench b(DoorBench::Short);
        StandIn::Controller& turnstile = b.host->ControllerOf(Turnstile);
        const auto pressEverything = [&] {
            for (const char* button : {"btnSave", "clearPassBtn", "btnOpenModeCheck"})
                Child<QAbstractButton>(b.page.get(), button)->click();
        };

        // One door is loaded well first, so that there is an earlier record which the failed load
        // of "Lane 2" must not leave in use.
        b.ui.Open("Lane 1");
        b.host.Silence(turnstile, true);
        b.ui.Open("Lane 2");
        QCOMPARE(b.host.TakeToasts(), {"Get door Cfg data failed!"});
        QVERIFY(!b.ui.IsFormShown());
        // The controller answers again before the buttons are pressed, so a write sent by mistake
        // would arrive and be counted.
        b.host.Silence(turnstile, false);
        pressEverything();

        b.ui.Open("Lane 1");
        b.host->SetOnline(Turnstile, false);
        b.host.ExpectPrompt("Get door Cfg data failed!");
        b.page->RefreshCurrentDoor();
        b.host.Settle();
        QVERIFY(!b.ui.IsFormShown());
        pressEverything();

        b.host.Settle();
        // Counts over both parts of the test, after the silent read and after the refresh of the
        // offline controller.
        QCOMPARE(turnstile.WriteCount(), 0);
        QVERIFY(!b.ui.PeriodDialog()->isVisible());
    }

    void ASlowControllerIsShownOnceItAnswers()
    {
        DoorBench b(DoorBench::Short);
        // The answer takes 1200 ms on a bench with shortened timeouts, and the door must still be
        // shown.
        b.host->ControllerOf(Turnstile).SetDelay(1200ms);
        b.ui.Open("Lane 1");
        b.host.Settle();
        QVERIFY(b.ui.IsFormShown() && b.ui.IsShown("wgtQRV"));
    }

    void WithoutABusNoDoorIsShown()
    {
        // DoorBench would build the page in its constructor, but here the bus has to be taken away
        // after the host is up and before the page exists. The page is declared last and so is
        // destroyed before the host.
        HostFixture host;
        g_HostServiceTable.m_pMessageBus = nullptr;
        ACSConfigWidget page;
        Show(&page);
        const DoorPageDriver ui(&page);

        ui.Open("Lobby");
        QVERIFY(!ui.IsFormShown());
        QCOMPARE(host.TakeToasts(), {"Get door Cfg data failed!"});
    }

    void ADoorIsNotShownFromADamagedController()
    {
        DoorBench b;
        b.Alter(MainGate, 0, [](AcsDoorCfgData& door) { door.holdTimeMs = 3000; });
        // The file is damaged after the change above and before the door is opened, so the form's
        // read is the one that meets it.
        QVERIFY(WriteOverclaimingControllerFile(b.host.Path("data/controllers/1.state")));
        b.host.ExpectPrompt("Get door Cfg data failed!");
        b.ui.Open("Front Door");
        b.host.Settle();
        QVERIFY(!b.ui.IsFormShown());
    }

    void ADeletedControllerTakesItsReadersAlong()
    {
        DoorBench b;
        b.ui.Open("Lobby");
        b.ui.Save();
        VornModel::_AcsReaderInfo readers;
        // Shows that the readers are there to begin with; without this the check after the
        // deletion would prove nothing.
        QVERIFY(b.host->Users().GetDoorReaderByDoorID(Door(MainGate, 2), readers));

        QVERIFY(b.host->DeleteDevice(MainGate));
        b.host.Settle();
        QVERIFY(!b.host->Users().GetDoorReaderByDoorID(Door(MainGate, 2), readers));
        QVERIFY(!b.ui.IsFormShown());
    }

    void AControllerThatJoinsCanBeSetAtOnce()
    {
        DoorBench b;
        constexpr int64_t Newcomer = 9;
        QVERIFY(b.host->AddController(Newcomer, "Newcomer", {"East Door", "West Door"}));
        // The id is taken, so the second controller is refused even though its name and door
        // differ.
        QVERIFY(!b.host->AddController(Newcomer, "Twin", {"Door"}));
        b.host.Settle();

        b.ui.Open("West Door");
        QVERIFY(b.ui.IsFormShown());
        QCOMPARE(b.ui.Text("lineDoorName"), "West Door");
        // Both doors are copied before the save: "West Door" may change in two fields only, and
        // "East Door" in none.
        const AcsDoorCfgData east = b.Record(Newcomer, 0);
        AcsDoorCfgData west = b.Record(Newcomer, 1);
        b.ui.Choose("cmbOpenTimeGroup", "WorkDayTimeTemplate");
        Child<QSpinBox>(b.page.get(), "spinHolderTime")->setValue(9);
        b.ui.Save();

        QCOMPARE(b.host.TakeToasts(), Succeeded);
        // The new controller holds no template yet, so WorkDayTemplate gets place 1, which is
        // index 0 in the record.
        west.normallyOpenIndex = 0;
        west.holdTimeMs = 9000;
        QCOMPARE(b.Record(Newcomer, 1).ToBytes(), west.ToBytes());
        QCOMPARE(b.Record(Newcomer, 0).ToBytes(), east.ToBytes());
        QCOMPARE(b.Places(Newcomer), (TemplatePlaceMap{{WorkDayTemplate, 1}}));

        // The form has taken note of its doors, so their readers go with it.
        VornModel::_AcsReaderInfo readers;
        QVERIFY(b.host->Users().GetDoorReaderByDoorID(Door(Newcomer, 1), readers));
        QVERIFY(b.host->DeleteDevice(Newcomer));
        b.host.Settle();
        QVERIFY(!b.host->Users().GetDoorReaderByDoorID(Door(Newcomer, 1), readers));
        QVERIFY(!b.ui.IsFormShown());
    }

    void ThePageCanGoWhileAReplyIsQueued()
    {
        DoorBench b;
        b.ui.Open("Lobby");
        b.ui.Choose("cmbOpenTimeGroup", "WorkDayTimeTemplate");
        // Clicked without the driver's Save, which would wait and take in the reply.
        Child<QAbstractButton>(b.page.get(), "btnSave")->click();
        // Yields the thread without handling events, so the work gets done while its reply stays
        // queued for the page.
        while (!b.host->IsIdle())
            QThread::yieldCurrentThread();

        b.page.reset();
        // The page is gone before it could handle the reply, yet the template must be found both
        // on the controller and in the local store.
        QCOMPARE(b.Places(MainGate).count(WorkDayTemplate), size_t(1));
        QCOMPARE(StoredDoorTemplates(Door(MainGate, 2)), DoorTemplateIds{WorkDayTemplate});
    }
};

QTEST_MAIN(DoorPageTest)
#include "DoorPageTest.moc"
