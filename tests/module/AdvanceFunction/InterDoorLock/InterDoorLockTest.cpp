#include "InterDoorLockDriver.h"
#include "changes/InterDoorLockRules.h"
#include "support/HostFixture.h"

#include <QTimer>
#include <QToolTip>

using namespace TestSite;
using namespace std::chrono_literals;
using Editor = const GroupEditorDriver&;

namespace {

constexpr auto SaveFailure = "MultiDoorLock save failure!";
constexpr auto DeleteFailure = "Delete MultiDoor Failed.";
constexpr auto DeleteOneQuestion = "Are you sure to delete this MultiDoorLock?";
constexpr auto DeleteCheckedQuestion = "Are you sure to delete the selected MultiDoorLock?";

/// "name on 0,1 2,3"
QString Describe(const AcsMultiDoorLock_t& rule)
{
    // Doors keep their stored order and are not sorted, so a group of doors 1 and 0 reads "1,0"
    // and a change of order shows up in a comparison.
    QStringList parts{rule.name, rule.enabled ? "on" : "off"};
    for (const AcsDoorGroup_t& group : rule.groups) {
        QStringList doors;
        for (const int door : group.numbers)
            doors << QString::number(door);
        parts << doors.join(',');
    }
    return parts.join(' ');
}

// The page under test with its driver and readers for both sides of a rule, the store and the
// controller. The driver holds the address of the page, so the page must stay declared before it,
// and the fixture must outlive the Tab.
struct Tab
{
    explicit Tab(HostFixture& fixture)
        : host(fixture)
    {
        Show(&page);
    }

    QStringList Stored()
    {
        std::vector<AcsMultiDoorLock_t> all;
        host->Rules().QueryMultiDoorLockInfo(100, 1, {}, all);
        QStringList texts;
        for (const AcsMultiDoorLock_t& rule : all)
            texts << Describe(rule);
        return texts;
    }

    QStringList OnController(int64_t deviceId)
    {
        QStringList texts;
        for (const auto& [id, rule] : host->ControllerOf(deviceId).State().interDoorLocks)
            texts << Describe(rule);
        return texts;
    }

    /// Behind the page's back, and the controller's. An AB-lock rule takes place 2.
    void Store(int64_t deviceId, const QString& name, bool abLock = false)
    {
        AcsMultiDoorLock_t rule;
        rule.id = host->Rules().GetTableKeyValue(Tolvane::MultiDoorLockTable);
        rule.deviceId = deviceId;
        rule.name = name;
        // One group of doors 0 and 1, which is why rules stored this way read "0,1" in the
        // expectations of the tests.
        rule.groups = {{0, rule.id, 2, {0, 1}}};
        rule.abLock = abLock;
        rule.periodId = abLock ? WorkDayTemplate : 0;
        // The place is taken along with the rule, so that tests can check that deleting or editing
        // an AB lock gives back both. HoldsAbLockPlace looks for this same index 2.
        host->Data().AddTemplateToDevice(rule.periodId, deviceId, 2);
        QCOMPARE(host->Rules().AddMultiDoorLock(rule), Tolvane::ResultOk);
        // The rule went into the store without the page, which must reload before a test can click
        // its row.
        page.RefreshCurrentPage();
    }

    bool HoldsAbLockPlace(int64_t deviceId)
    {
        return host->Data().GetTemplateIndexOnDevice(WorkDayTemplate, deviceId) == 2;
    }

    HostFixture& host;
    InterDoorLockListWidget page;
    const InterDoorLockDriver rules{&page};
};

} // namespace

class InterDoorLockTest : public QObject
{
    Q_OBJECT

private slots:
    void fromAddToDelete_data()
    {
        QTest::addColumn<bool>("asCards");
        QTest::newRow("table") << false;
        QTest::newRow("cards") << true;
    }

    void fromAddToDelete()
    {
        QFETCH(bool, asCards);
        HostFixture host;
        Tab tab(host);
        if (asCards)
            tab.rules.ShowCards();
        // Count goes through the driver, so the same expectation serves the table and the cards.
        const auto expectEverywhere = [&](const QStringList& rules) {
            QCOMPARE(tab.Stored(), rules);
            QCOMPARE(tab.OnController(MainGate), rules);
            QCOMPARE(tab.rules.Count(), rules.size());
        };

        // The order of ticking is kept: Side Door is 1 and Front Door 0, so the first group reads
        // "1,0". Lobby and Garage give "2,3".
        tab.rules.Add("Main Gate", "Airlock", {{"Side Door", "Front Door"}, {"Lobby", "Garage"}});
        expectEverywhere({"Airlock on 1,0 2,3"});
        QCOMPARE(FindStoredRule<AcsMultiDoorLock_t>(1).value().remark,
                 "Side Door and Front DoorLock; Lobby and GarageLock; ");

        tab.rules.InRule(0, [&](Editor editor) {
            QCOMPARE(editor.StateOf("Main Gate"), Qt::Checked);
            // Closing the second card frees its doors, so Lobby is unticked again. Removing the
            // first row of the first card takes out door 1 and ticking Garage adds door 3, which
            // turns "1,0 2,3" into "0,3".
            Click(editor.Card(1), "btnClose");
            QCOMPARE(editor.StateOf("Lobby"), Qt::Unchecked);
            editor.RemoveRow(0, 0);
            editor.Toggle({"Garage"});
            editor.ClickOk();
        });
        expectEverywhere({"Airlock on 0,3"});

        tab.rules.ClickSwitch(0);
        expectEverywhere({"Airlock off 0,3"});
        QVERIFY(!tab.rules.IsOn(0));

        host.ExpectPrompt(DeleteOneQuestion);
        tab.rules.ClickDelete(0);
        expectEverywhere({});
        // The add, the edit and the delete each say so once; a switch says nothing.
        QCOMPARE(host.TakeToasts(), QStringList({ChangeAccepted, ChangeAccepted, ChangeAccepted}));
    }

    void checksFireInTheirOrder()
    {
        HostFixture host;
        Tab tab(host);
        tab.Store(Annex, "Taken");
        // Annex is among them because it has just been given the rule "Taken".
        QCOMPARE(DevicesUnfitForNewLock(), std::set({Tower, Turnstile, Kiosk, Annex}));

        tab.rules.InNewRule([&](Editor editor) {
            // OK stays disabled while no controller is picked, so the checks below start only
            // after a pick.
            QVERIFY(!Child(editor.Dialog(), "btnOK")->isEnabled());
            editor.PickController("Warehouse");
            // Warehouse gets its rule after it was picked, so only the check made at OK can notice
            // it. The first OK, pressed during a group download, must stop before that check: its
            // prompt is announced only for the second OK.
            tab.Store(Warehouse, "Meanwhile");
            host->SetGroupDownloadRunning(true);
            editor.ClickOk();
            host->SetGroupDownloadRunning(false);
            host.ExpectPrompt("The device has MultiDoorLock!");
            editor.ClickOk();

            // The name is checked after the controller. An empty one brings a tooltip and no
            // prompt, and "Taken" is refused for Main Gate although it belongs to a rule of Annex,
            // so names are unique across controllers.
            editor.PickController("Main Gate");
            editor.ClickOk();
            QCOMPARE(QToolTip::text(), "MultiDoorLock name can't be null");
            editor.TypeName("Taken");
            host.ExpectPrompt("MultiDoorLock name can't be repeat!");
            editor.ClickOk();
            editor.TypeName("Free");
            editor.ClickOk();

            // The toasts compared below arise in this order: OK with no group, a door ticked while
            // there is no card to take it, a third card on top of two, and OK while the second
            // card holds Side Door alone.
            editor.Toggle({"Main Gate"});
            QCOMPARE(editor.StateOf("Main Gate"), Qt::Unchecked);
            editor.AddCard();
            // The close button is hidden while this is the only card.
            QVERIFY(!Child(editor.Card(0), "btnClose")->isVisible());
            editor.Toggle({"Lobby", "Garage"});
            editor.AddCard();
            editor.AddCard();
            editor.Toggle({"Side Door"});
            editor.ClickOk();
            QCOMPARE(host.TakeToasts(),
                     QStringList({"You must select one group at least!", "Please Select Group or new Group!",
                                  "Group count can not be more than 2!", "You must two door for group!"}));
        });
        // None of the refusals above came after a download: the controller has not seen a single
        // write.
        QCOMPARE(host->ControllerOf(MainGate).WriteCount(), 0);
    }

    // The first OK is refused because unticking Side Door leaves door 0 alone in the group. Had
    // the editor taken over "Other" as the rule's own name by then, "Gate" would be found in the
    // store and refused as a repeat. With Lobby added, the rule is saved as "Gate on 0,2".
    void aRefusedOkDoesNotMakeTheOwnNameARepeat()
    {
        HostFixture host;
        Tab tab(host);
        tab.Store(MainGate, "Gate");
        tab.rules.InRule(0, [&](Editor editor) {
            editor.TypeName("Other");
            editor.Toggle({"Side Door"});
            editor.ClickOk();
            editor.TypeName("Gate");
            editor.Toggle({"Lobby"});
            editor.ClickOk();
        });
        QCOMPARE(tab.Stored(), QStringList{"Gate on 0,2"});
    }

    void aRefusedChangeStoresNothing_data()
    {
        QTest::addColumn<bool>("byStore");
        QTest::newRow("controller") << false;
        QTest::newRow("store") << true;
    }

    void aRefusedChangeStoresNothing()
    {
        QFETCH(bool, byStore);
        HostFixture host;
        Tab tab(host);
        tab.Store(MainGate, "Gate");
        // Arms one refusal for the next write, either in the store or at the controller. It is
        // used up by that write, so each of the three gestures arms it anew.
        const auto refuseNext = [&] {
            byStore ? host->RefuseStoreWrite(1) : host->ControllerOf(MainGate).RefuseWrite(1);
        };

        // Only a refusing store brings prompts here, two for the rename and the switch together.
        // The toast after the rename is due in both cases.
        for (int notice = 0; byStore && notice < 2; ++notice)
            host.ExpectPrompt(SaveFailure);
        refuseNext();
        tab.rules.Rename(0, "Other");
        QCOMPARE(host.TakeToasts(), QStringList{SaveFailure});

        refuseNext();
        tab.rules.ClickSwitch(0);
        QVERIFY(tab.rules.IsOn(0));

        refuseNext();
        host.ExpectPrompt(DeleteOneQuestion);
        host.ExpectPrompt(DeleteFailure);
        tab.rules.ClickDelete(0);
        // Checked once after all three gestures: name, switch and doors are as they were stored at
        // the start.
        QCOMPARE(tab.Stored(), QStringList{"Gate on 0,1"});
    }

    void anAbLockWaitsForItsAnswer()
    {
        HostFixture host;
        // A silent controller ends the wait only by timeout, which would otherwise hold up the
        // test.
        host.ShortenTimeouts();
        Tab tab(host);
        tab.Store(MainGate, "AB", true);
        StandIn::Controller& controller = host->ControllerOf(MainGate);

        // The first pass gives no answer, the second a refusal. Both must leave the rule stored
        // and shown as on, but only silence also brings the notice that the controller may differ.
        for (const bool silent : {true, false}) {
            host.Silence(controller, silent);
            controller.RefuseWrite(silent ? 0 : 1);
            host.ExpectPrompt("Main Gate:Down Failure");
            if (silent)
                host.ExpectPrompt(DifferingNotice("Main Gate"));
            tab.rules.ClickSwitch(0);
            QCOMPARE(tab.Stored(), QStringList{"AB on 0,1"});
            QVERIFY(tab.rules.IsOn(0));
        }

        // Off and on again. Store wrote nothing to the controller, so it is these accepted
        // switches that put an enabled configuration there to look at.
        tab.rules.ClickSwitch(0);
        tab.rules.ClickSwitch(0);
        const AcsAbLockCfg_t config = controller.State().abLocks.at(0);
        QVERIFY(config.enable);
        // Place 2 on the device is sent as index 1.
        QCOMPARE(config.templateIndex, 1U);
        QCOMPARE(config.groups.at(0).doors, std::vector({0, 1}));

        // The rule and its place go together or not at all.
        for (const int refusedWrite : {1, 2, 0}) {
            host->RefuseStoreWrite(refusedWrite);
            host.ExpectPrompt(DeleteOneQuestion);
            // Refusing write 1 and then write 2 hits each half of the delete, and both times the
            // rule and its place must remain. The last pass refuses nothing, and both are gone.
            if (refusedWrite)
                host.ExpectPrompt(DeleteFailure);
            tab.rules.ClickDelete(0);
            QCOMPARE(tab.Stored().size(), refusedWrite ? 1 : 0);
            QCOMPARE(tab.HoldsAbLockPlace(MainGate), refusedWrite != 0);
        }
        QVERIFY(!controller.State().abLocks.at(0).enable);
    }

    /// The page's own operations send and delete as its gestures do, and say what failed as they do.
    void thePagesOwnOperations()
    {
        HostFixture host;
        Tab tab(host);
        tab.Store(MainGate, "AB", true);
        tab.Store(Annex, "Plain");
        std::vector<AcsMultiDoorLock_t> stored;
        host->Rules().QueryMultiDoorLockInfo(100, 1, {}, stored);
        // The rules come back in the order they were stored, the AB lock first.
        const AcsMultiDoorLock_t abLock = stored.at(0);
        const AcsMultiDoorLock_t plain = stored.at(1);
        StandIn::Controller& gate = host->ControllerOf(MainGate);

        // Each armed refusal covers one write. The single send and the send of a list therefore
        // both fail, each with its own prompt, and the third send goes through.
        gate.RefuseWrite(1);
        host.ExpectPrompt("Main Gate:Down Failure");
        QVERIFY(!tab.page.SendAbLock(abLock));
        gate.RefuseWrite(1);
        host.ExpectPrompt("Down device data failure");
        QVERIFY(!tab.page.SendAbLocks({abLock}));
        QVERIFY(tab.page.SendAbLock(abLock));
        AcsAbLockCfg_t sent;
        // The configuration is built once more from the same rule, to compare it with what the
        // controller received.
        InterDoorLockListWidget::FillAbLockCfg(abLock, sent);
        QCOMPARE(gate.State().abLocks.at(0).groups.at(0).doors, sent.groups.at(0).doors);
        QCOMPARE(gate.State().abLocks.at(0).templateIndex, sent.templateIndex);

        // Without a download the controller hears nothing; with one, it drops the rule before the store does.
        StandIn::Controller& annex = host->ControllerOf(Annex);
        annex.RefuseWrite(1);
        host.ExpectPrompt(DeleteFailure);
        QVERIFY(!tab.page.DeleteMultiDoorLock(plain.id, true));
        QCOMPARE(tab.Stored(), (QStringList{"AB on 0,1", "Plain on 0,1"}));
        // Counted after the sends above, so that an equal count shows that the delete itself wrote
        // nothing to the controller.
        const int gateWrites = gate.WriteCount();
        QVERIFY(tab.page.DeleteMultiDoorLock(abLock.id, false));
        QCOMPARE(gate.WriteCount(), gateWrites);
        QVERIFY(tab.page.DeleteMultiDoorLock(plain.id, true));
        QCOMPARE(tab.Stored(), QStringList());
        // Called directly, these operations leave no toast, neither for the failures, which came
        // as prompts, nor for the deletes that succeeded.
        QCOMPARE(host.TakeToasts(), QStringList());
    }

    void editingAnAbLockSwitchesItOff_data() { aRefusedChangeStoresNothing_data(); }

    void editingAnAbLockSwitchesItOff()
    {
        QFETCH(bool, byStore);
        HostFixture host;
        // The prompts differ between the two rows and the passes, so all are accepted and only the
        // failure text is looked for.
        host.AcceptAllPrompts();
        Tab tab(host);
        StandIn::Controller& controller = host->ControllerOf(MainGate);
        tab.Store(MainGate, "AB", true);
        // Two switches bring the rule back to on and leave an enabled AB lock at the controller,
        // which the edit then has to switch off.
        tab.rules.ClickSwitch(0);
        tab.rules.ClickSwitch(0);

        // The controller takes the rule and the switch-off; the store, the place and the rule.
        for (const int write : {1, 2}) {
            // One of the two writes is refused in each pass. A refusal of the second comes when
            // the first has been carried out already, so the first must be taken back for the
            // checks below to hold.
            byStore ? host->RefuseStoreWrite(write) : controller.RefuseWrite(write);
            tab.rules.Rename(0, "Plain");
            // The failure may be told by toast or by prompt, depending on who refused.
            QVERIFY(host.TakeToasts().contains(SaveFailure) || host.TakePrompts().contains(SaveFailure));
            QCOMPARE(tab.Stored(), QStringList{"AB on 0,1"});
            QVERIFY(tab.HoldsAbLockPlace(MainGate));
            QVERIFY(byStore || controller.State().abLocks.at(0).enable);
        }

        // With nothing refused the edit makes a plain rule of the AB lock: the controller lists it
        // among its inter-door locks, its AB lock is off and the place is free again.
        tab.rules.Rename(0, "Plain");
        QCOMPARE(tab.Stored(), QStringList{"Plain on 0,1"});
        QCOMPARE(tab.OnController(MainGate), tab.Stored());
        QVERIFY(!controller.State().abLocks.at(0).enable);
        QVERIFY(!tab.HoldsAbLockPlace(MainGate));
    }

    void deletesSeveral()
    {
        HostFixture host;
        Tab tab(host);
        tab.Store(MainGate, "First");
        tab.Store(Warehouse, "Second");
        tab.Store(Annex, "Third", true);
        // The question counts three rules, so each caller must have three ticked. The notices are
        // expected after it, in the order given.
        const auto deleteChecked = [&](const QStringList& notices) {
            host.ExpectPrompt(DeletingSeveral(DeleteCheckedQuestion, 3));
            for (const QString& notice : notices)
                host.ExpectPrompt(notice);
            tab.rules.ClickDeleteChecked();
        };

        // With nothing ticked the page only asks for a choice and puts no delete question.
        host.ExpectPrompt("Be true select one MultiDoorLock");
        tab.rules.ClickDeleteChecked();

        ClickHeaderCheckBox(tab.rules.Table());
        host->ControllerOf(Warehouse).RefuseWrite(1);
        deleteChecked({DeleteFailure});
        // A refusal by one controller keeps all three rules in the store, those of the other
        // controllers included. The ticks stay too, so the next attempt needs no new ones.
        QCOMPARE(tab.Stored().size(), 3);

        // From the last to the first: the third rule, its place, then the second rule.
        host->RefuseStoreWrite(3);
        deleteChecked({DeleteFailure});
        // Store write 3 is the delete of "Second". "First" is still deleted after it, so one
        // refused rule does not stop the rest.
        QCOMPARE(ColumnTexts(tab.rules.Table(), 2), QStringList{"Second"});

        // The controllers of the others have dropped them, whatever the AB lock's answer.
        tab.Store(Annex, "Third", true);
        tab.Store(MainGate, "First");
        // "Second" is still there, so with the two rules just stored there are three to tick
        // again.
        ClickHeaderCheckBox(tab.rules.Table());
        host->ControllerOf(Annex).RefuseWrite(1);
        deleteChecked({"Down device data failure", DeleteFailure});
        // The AB lock is kept because its controller refused to switch it off, and it keeps its
        // place as well. The two plain rules are gone.
        QCOMPARE(tab.Stored(), QStringList{"Third on 0,1"});
        QVERIFY(tab.HoldsAbLockPlace(Annex));
    }

    void aRefusedDeleteOfSeveralLeavesEveryControllerAsListed()
    {
        HostFixture host;
        Tab tab(host);
        tab.Store(MainGate, "Airlock");
        tab.Store(Depot, "North");
        std::vector<AcsMultiDoorLock_t> stored;
        host->Rules().QueryMultiDoorLockInfo(100, 1, {}, stored);
        // Store leaves the controllers untouched, so the rules are placed there by hand. Otherwise
        // there would be nothing for a controller to drop or be given back.
        for (const AcsMultiDoorLock_t& rule : stored)
            host->ControllerOf(rule.deviceId).Alter([&](auto& state) { state.interDoorLocks[rule.id] = rule; });

        // The offline controller refuses its part of the one download, whichever comes first.
        ClickHeaderCheckBox(tab.rules.Table());
        host.ExpectPrompt(DeletingSeveral(DeleteCheckedQuestion, 2));
        host.ExpectPrompt(DeleteFailure);
        tab.rules.ClickDeleteChecked();
        // Main Gate must hold its rule although it could be reached, since the store keeps both
        // rules when one controller fails.
        QCOMPARE(tab.Stored(), (QStringList{"Airlock on 0,1", "North on 0,1"}));
        QCOMPARE(tab.OnController(MainGate), QStringList{"Airlock on 0,1"});
        QCOMPARE(tab.OnController(Depot), QStringList{"North on 0,1"});

        // Nothing reaches an offline controller, so nothing can be left there either.
        tab.rules.ClickSwitch(1);
        // Row 1 is "North" on the offline Depot. The switch fails without a notice that the
        // controller may differ, and the rule stays on.
        QCOMPARE(tab.Stored(), (QStringList{"Airlock on 0,1", "North on 0,1"}));

        // Both drop their rules, the store keeps the first, and its controller refuses to take it back.
        host->ControllerOf(Depot).SetOnline(true);
        // The numbers fit together: Main Gate's write 1 drops "Airlock" and its write 2 would give
        // it back. The store deletes from the last, so its write 1 removes "North" and its write
        // 2, for "Airlock", is refused. Main Gate then lacks a rule that the store still has, and
        // the notice names it.
        host->ControllerOf(MainGate).RefuseWrite(2);
        host->RefuseStoreWrite(2);
        host.ExpectPrompt(DeletingSeveral(DeleteCheckedQuestion, 2));
        host.ExpectPrompt(DifferingNotice("Main Gate", "Delete MultiDoor Failed."));
        tab.rules.ClickDeleteChecked();
        QCOMPARE(tab.Stored(), QStringList{"Airlock on 0,1"});
        QVERIFY(tab.OnController(Depot).isEmpty());
    }

    void dropsTheRulesOfControllersThatAreGone()
    {
        HostFixture host;
        Tab tab(host);
        tab.rules.ShowCards();
        // No controller has the number 999, so the card title has nothing before its dash. The
        // cards still show such a rule and do not drop it.
        tab.Store(999, "Orphan");
        tab.Store(MainGate, "Gate");
        QCOMPARE(tab.rules.Card(0)->GetTitle(), "-Orphan");
        // The table drops the rule whose controller is gone, and only that one, whatever the names.
        QVERIFY(host->RenameDevice(MainGate, ""));
        // Main Gate has an empty name by now, so a page that took an empty name for a deleted
        // controller would drop "Gate" as well and leave no rule.
        tab.rules.ShowTable();
        QCOMPARE(tab.Stored().size(), 1);
        QVERIFY(host.Log().contains("of controller 999, whose controller or door is gone"));
        tab.rules.ShowCards();

        // The cards go on showing the rule of the deleted controller, and nothing is written to
        // it. The rule leaves the store when the table is shown.
        host->DeleteDevice(MainGate);
        QTRY_COMPARE(tab.rules.Count(), 1);
        QCOMPARE(host->ControllerOf(MainGate).WriteCount(), 0);

        tab.rules.ShowTable();
        QCOMPARE(tab.Stored(), QStringList());
    }

    void aControllerDeletedDuringASaveLeavesNoRule()
    {
        HostFixture host;
        Tab tab(host);
        StandIn::Controller& controller = host->ControllerOf(MainGate);
        // The slow answer opens a gap between the write reaching the controller and the page
        // hearing of it. The delete has to fall into that gap.
        controller.SetDelay(200ms);

        QTimer poll;
        // Add does not return until the editor is done, so the delete has to come from a timer. It
        // waits for the first write and tries again until the host accepts the delete.
        connect(&poll, &QTimer::timeout, [&] {
            if (controller.WriteCount() > 0 && host->DeleteDevice(MainGate))
                poll.stop();
        });
        poll.start(1);
        host.AcceptAllPrompts();
        tab.rules.Add("Main Gate", "Airlock", {{"Lobby", "Garage"}});
        // Makes sure that the delete did take place before the store is judged; without it an
        // empty store would prove little.
        QTRY_VERIFY(!poll.isActive());
        host.Settle();
        QCOMPARE(tab.Stored(), QStringList());
    }
};

QTEST_MAIN(InterDoorLockTest)
#include "InterDoorLockTest.moc"
