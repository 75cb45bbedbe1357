/*
 * Follows multi-card rules from the page to the store and the controllers, through changes made by
 * the operator and changes to the site made behind the page. Each test starts from a Site with two
 * groups and adds its rules through the editor. Stored gives the rules of the store and Enforced
 * those of a controller, Main Gate unless another is named, both as texts that can be compared
 * directly. Changes from behind the page reach it later, so those tests wait with QTRY_COMPARE.
 */
#include "MultiCardDriver.h"
#include "MultiCardSite.h"
#include "shell/PutBackOnReturn.h"

using namespace MultiCardDriver;
using namespace TestSite;

namespace {

const QString SaveFailure = "MultiCard save failure!";
const QString DeleteFailure = "Delete MultiCard Failed.";
const QString DeleteQuestion = "Are you sure to delete this MultiCardUnlock?";

struct Site : MultiCardSite
{
    Site()
    {
        // Guards are three persons counted from 1, Tellers eight counted from 11. Person 2
        // therefore belongs to Guards alone and person 12 to Tellers alone.
        StoreGroup("Guards", 1, 3);
        StoreGroup("Tellers", 11, 8);
    }
};

enum Change { Add, Edit, Switch, Delete };

// Adding takes Lobby, as Front Door already has a rule in the test that uses this; the other
// changes work on that rule. Editing ticks Tellers in addition to Guards.
void Make(Change change, RuleListPageBase* page)
{
    if (change == Add)
        AddRule(page, "Lobby", {"Tellers"});
    else if (change == Edit)
        EditRule(page, "Front Door", {"Tellers"});
    else
        ClickRule(page, "Front Door", change == Switch ? Cell::Switch : Cell::Delete);
}

} // namespace

// Lets QTest carry a Change in a data column and QFETCH read it back.
Q_DECLARE_METATYPE(Change)

class MultiCardPageTest : public QObject
{
    Q_OBJECT

private slots:
    void storeAndControllerAgreeFromAddToDelete()
    {
        Site site;
        const auto expectBoth = [&](const QStringList& rules) {
            QCOMPARE(site.Stored(), rules);
            QCOMPARE(site.Enforced(), rules);
        };

        WithNewRule(&site.page, [](Editor* editor) {
            PickNode(editor, "Lobby");
            ToggleGroups(editor, {"Tellers", "Guards"});
            SetValidCount(editor, "Tellers", 3);
            Choose(OpenMethod(editor, "Guards"), "Face");
            Save(editor);
        });
        // The key is the controller and the door index, 1 and 2 for Lobby. The groups stand in the
        // order they were ticked, and "Face" is stored as 5.
        expectBoth({"1|2 on: 3 of 8 Tellers by 1, 1 of 3 Guards by 5"});
        QCOMPARE(ListedDoors(&site.page), {"Lobby"});

        ClickRule(&site.page, "Lobby", Cell::Switch);
        expectBoth({"1|2 off: 3 of 8 Tellers by 1, 1 of 3 Guards by 5"});
        QVERIFY(!IsShownOn(&site.page, "Lobby"));

        WithRule(&site.page, "Lobby", [](Editor* editor) {
            // Guards move to the front and keep their method 5, while only their count changes
            // from 1 to 2. The rule stays off throughout the edit.
            ClickGroup(editor, "Guards", Cell::Up);
            SetValidCount(editor, "Guards", 2);
            Save(editor);
        });
        expectBoth({"1|2 off: 2 of 3 Guards by 5, 3 of 8 Tellers by 1"});

        Click(&site.page, "m_btnCard");
        const RuleCardBase* card = RulePageDriver(&site.page).Card(0);
        QCOMPARE(card->GetTitle(), "Main Gate-Lobby");
        QCOMPARE(card->GetBody(), "Guards\nTellers");
        // Switched from its card this time, which must have the same effect on both sides as the
        // switch in the table.
        RulePageDriver(&site.page).ClickSwitch(0);
        expectBoth({"1|2 on: 2 of 3 Guards by 5, 3 of 8 Tellers by 1"});

        Click(&site.page, "m_btnList");
        // Guards are chosen already, so this toggle takes them out and leaves Tellers alone.
        EditRule(&site.page, "Lobby", {"Guards"});
        expectBoth({"1|2 on: 3 of 8 Tellers by 1"});

        site.host.ExpectPrompt(DeleteQuestion);
        ClickRule(&site.page, "Lobby", Cell::Delete);
        expectBoth({});
        QCOMPARE(ListedDoors(&site.page), {});
    }

    void aFailedChangeIsShownAndNotStored_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("failure");
        QTest::newRow("add") << Add << SaveFailure;
        QTest::newRow("edit") << Edit << SaveFailure;
        QTest::newRow("switch") << Switch << SaveFailure;
        QTest::newRow("delete") << Delete << DeleteFailure;
    }

    void aFailedChangeIsShownAndNotStored()
    {
        QFETCH(Change, change);
        QFETCH(QString, failure);
        Site site;
        AddRule(&site.page, "Front Door", {"Guards"});
        const QStringList before = site.Stored();
        // A delete first asks its question, so that prompt has to be announced ahead of the
        // failure.
        const auto make = [&](bool expectFailure) {
            if (change == Delete)
                site.host.ExpectPrompt(DeleteQuestion);
            if (expectFailure)
                site.host.ExpectPrompt(failure);
            Make(change, &site.page);
        };

        site.Gate().RefuseWrite(1);
        // A switch refused by the controller brings no prompt, whereas the other changes do.
        // Refused by the store, as below, all four do.
        make(change != Switch);
        QCOMPARE(site.Stored(), before);
        QCOMPARE(site.Enforced(), before);
        QVERIFY(IsShownOn(&site.page, "Front Door"));

        site.host->RefuseStoreWrite(1);
        make(true);
        QCOMPARE(site.Stored(), before);
        QVERIFY(IsShownOn(&site.page, "Front Door"));

        // Both refusals are used up, so the same change now goes through. This also shows that the
        // failures before came from the refusals and not from the change itself.
        make(false);
        QVERIFY(site.Stored() != before);
        QCOMPARE(site.Enforced(), site.Stored());
    }

    void aFailedSaveKeepsTheEditorWithWhatWasEntered()
    {
        Site site;
        WithNewRule(&site.page, [&](Editor* editor) {
            PickNode(editor, "Lobby");
            ToggleGroups(editor, {"Tellers", "Guards"});
            SetValidCount(editor, "Tellers", 3);
            Choose(OpenMethod(editor, "Guards"), "Face");
            site.Gate().RefuseWrite(1);
            site.host.ExpectPrompt(SaveFailure);
            Save(editor);

            QVERIFY(editor->isVisible());
            // The two lists are joined, so one comparison shows that both the store and the
            // controller are empty.
            QCOMPARE(site.Stored() + site.Enforced(), {});
            QCOMPARE(ColumnTexts(Chosen(editor), ChosenGroupsTable::NameColumn), QStringList({"Tellers", "Guards"}));
            QCOMPARE(ChosenCell(editor, "Tellers", ChosenGroupsTable::ValidCountColumn).data().toString(), "3");
            QCOMPARE(OpenMethod(editor, "Guards")->currentText(), "Face");

            // Nothing is entered again: the door, the order, the count and the method kept by the
            // editor must be enough for this save.
            Save(editor);
            QVERIFY(!editor->isVisible());
        });
        QCOMPARE(site.Stored(), {"1|2 on: 3 of 8 Tellers by 1, 1 of 3 Guards by 5"});
        QCOMPARE(site.Enforced(), site.Stored());
    }

    void deletingSeveralSendsNothingAfterAFailure()
    {
        Site site;
        for (const char* door : {"Front Door", "Side Door", "Lobby"})
            AddRule(&site.page, door, {"Guards"});
        site.host.ExpectPrompt("Be true select one multicard");
        Click(&site.page, "m_btnDel");
        QCOMPARE(site.host.TakeToasts(), QStringList({ChangeAccepted, ChangeAccepted, ChangeAccepted}));

        // Counted after the three adds, so that only the writes of the delete are measured.
        const int writes = site.Gate().WriteCount();
        site.Gate().RefuseWrite(2);
        site.host.ExpectPrompt(DeletingSeveral("Are you sure to delete the selected multicard?", 3));
        site.host.ExpectPrompt(DeleteFailure);
        // Made just before the delete, to show that the operator sees one wait dialog for the
        // whole delete and not one for each rule.
        const WaitDialogCount waits;
        DeleteAllListed(&site.page);
        QCOMPARE(waits.Made(), 1);
        // The refused one is sent again as stored, in case the controller took some of it.
        QCOMPARE(site.Gate().WriteCount(), writes + 3);
        // Front Door was deleted by write 1 and Side Door refused by write 2. Write 3 sends Side
        // Door again, and nothing is sent for Lobby, so both rules remain.
        QCOMPARE(ListedDoors(&site.page), QStringList({"Side Door", "Lobby"}));
        QCOMPARE(site.Enforced(), site.Stored());
        QCOMPARE(site.host.TakeToasts(), QStringList());

        Click(&site.page, "m_btnCard");
        // The two rules left are ticked and deleted from the cards, with no refusal armed any
        // more.
        Click(&site.page, "m_chAll");
        site.host.ExpectPrompt(DeletingSeveral("Are you sure to delete the selected multicard?", 2));
        Click(&site.page, "m_btnDel");
        QCOMPARE(site.Stored() + site.Enforced(), {});
        QCOMPARE(site.host.TakeToasts(), QStringList{ChangeAccepted});
    }

    void personsThatTheClientDeletesLeaveTheRulesAtTheControllers()
    {
        Site site;
        // As in the client, a controller that comes back is given what it is owed.
        new PutBackOnReturn(&site.page);
        AddRule(&site.page, "Lobby", {"Guards"});
        AddRule(&site.page, "Dock A", {"Guards", "Tellers"});
        // Dock A belongs to Warehouse, which will miss the changes to its rule while it is
        // offline.
        site.host->SetOnline(Warehouse, false);
        site.host.Settle();
        // Clears the toasts of the two adds, so that only the notices about the deleted persons
        // are compared further down.
        site.host.TakeToasts();

        // Behind the page, with no box or wait dialog over it, while the controller takes its time.
        const int writes = site.Gate().WriteCount();
        // Held back, the write is still unanswered when the test looks for a modal window, so a
        // wait dialog would be found if there were one.
        site.Gate().HoldWrite(1);
        QVERIFY(site.host->DeletePerson(PersonId(2)));
        QVERIFY(site.host->DeletePerson(PersonId(12)));
        QTRY_VERIFY(site.Gate().WriteCount() > writes);
        QVERIFY(!QApplication::activeModalWidget());
        site.Gate().ReleaseHeldWrite();
        QTRY_COMPARE(site.Enforced(), QStringList("1|2 on: 1 of 2 Guards by 1"));
        QCOMPARE(site.Stored(),
                 QStringList({"1|2 on: 1 of 2 Guards by 1", "2|0 on: 1 of 2 Guards by 1, 1 of 7 Tellers by 1"}));

        // The controller that missed it is named, and given it when it comes back.
        const QString missed = NotReachedNotice("The persons whom the client deleted have been taken out of the user "
                                                "groups and the first-card rules, but not every controller of those "
                                                "rules has received it.",
                                                "Warehouse");
        // One notice for each deleted person, as the rule of Dock A uses both groups.
        QTRY_COMPARE(site.host.Toasts(), QStringList({missed, missed}));
        site.host.TakeToasts();
        // The offline controller still has the old numbers, 3 and 8, while the store already says
        // 2 and 7.
        QCOMPARE(site.Enforced(Warehouse), QStringList("2|0 on: 1 of 3 Guards by 1, 1 of 8 Tellers by 1"));
        site.host.ExpectPrompt(BroughtBack("Warehouse"));
        site.host->SetOnline(Warehouse, true);
        QTRY_COMPARE(site.Enforced(Warehouse), QStringList("2|0 on: 1 of 2 Guards by 1, 1 of 7 Tellers by 1"));
        site.host.Settle();
    }

    void thePageFollowsTheSite()
    {
        Site site;
        AddRule(&site.page, "Lobby", {"Guards"});
        AddRule(&site.page, "Dock A", {"Guards"});
        // There is no controller 0, so this rule belongs to nobody. The next refresh of the page,
        // set off by renaming a door, drops it and notes it in the log.
        AcsMultiCard_t orphan;
        orphan.key = "0|0";
        QCOMPARE(site.host->Rules().AddMultiCard(orphan), Tolvane::ResultOk);

        QVERIFY(site.host->RenameDoor(Door(Warehouse, 0), "Ramp"));
        QTRY_COMPARE(ListedDoors(&site.page), QStringList({"Lobby", "Ramp"}));
        QCOMPARE(site.Stored().size(), 2);
        QVERIFY(site.host->RenameDevice(Warehouse, "Store"));
        QTRY_COMPARE(ColumnTexts(Table(&site.page), 1), QStringList({"Main Gate", "Store"}));
        QVERIFY(site.host.Log().contains("MultiCardUnlockListView dropped the stored rule 0|0 of controller 0"));
        // An empty name is not a deleted door or controller, so the rule of Dock A must survive
        // both renames.
        QVERIFY(site.host->RenameDoor(Door(Warehouse, 0), ""));
        QVERIFY(site.host->RenameDevice(Warehouse, ""));
        QTRY_COMPARE(ColumnTexts(Table(&site.page), 1), QStringList({"Main Gate", ""}));
        QCOMPARE(site.Stored().size(), 2);

        Click(&site.page, "m_btnCard");
        // Deleting Main Gate removes its rule from the store, and the person deleted next changes
        // only the rule of Warehouse. Neither may cause a write to the deleted controller.
        const int writes = site.Gate().WriteCount();
        QVERIFY(site.host->DeleteDevice(MainGate));
        QVERIFY(site.host->DeletePerson(PersonId(2)));
        QTRY_COMPARE(site.Stored(), QStringList("2|0 on: 1 of 2 Guards by 1"));
        QCOMPARE(RulePageDriver(&site.page).Count(), 1);
        QCOMPARE(site.Gate().WriteCount(), writes);
    }
};

QTEST_MAIN(MultiCardPageTest)
#include "MultiCardPageTest.moc"
