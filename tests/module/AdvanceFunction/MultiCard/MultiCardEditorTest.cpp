/*
 * Works the multi-card editor through its widgets: which groups it offers, how the list and the
 * table of chosen groups stay in step, and what OK refuses. A test first stores groups in a fresh
 * MultiCardSite and then opens an editor from its page, since the list offers what is stored by
 * then. The state inside the editor is checked by ExpectChosen, saved rules as texts such as "1|2
 * on: 1 of 2 C by 1".
 */
#include "MultiCardDriver.h"
#include "MultiCardSite.h"
#include "common/AcsComboBoxTreeCtrl.h"
#include "common/EmptyListNote.h"

#include <QHeaderView>
#include <QLabel>

using namespace MultiCardDriver;
using namespace TestSite;

namespace {

const QString DoorQuestion = "Reselect door ,will clear the selected usergroups?";
const QString TooManyGroups = "The count of usergroup cannot be more than 4!";

/// The chosen table, the check marks and the counter all tell of these groups.
void ExpectChosen(const Editor* editor, QStringList groups)
{
    // The order counts here, as it is the order in which the groups are saved.
    QCOMPARE(ColumnTexts(Chosen(editor), 0), groups);
    QCOMPARE(Child<QLabel>(editor, "lbSeleteNum")->text(), QString("Selete(%1)").arg(groups.size()));

    QStringList checked;
    const QAbstractItemModel* listed = ListedGroups(editor)->model();
    for (int row = 0; row < listed->rowCount(); ++row) {
        if (listed->index(row, 0).data(Qt::CheckStateRole) == Qt::Checked)
            checked << listed->index(row, 1).data().toString();
    }
    // The marks are gathered in the order of the list and the groups given in the order of choice,
    // so both are sorted before they are compared.
    checked.sort();
    groups.sort();
    QCOMPARE(checked, groups);
}

} // namespace

class MultiCardEditorTest : public QObject
{
    Q_OBJECT

private slots:
    void onlyGroupsWithMembersAreOffered()
    {
        MultiCardSite site;
        // A group without members does not count: adding a rule is refused as if there were no
        // group at all.
        site.StoreGroup("Nobody", 1, 0);
        site.host.ExpectPrompt("Please add usergroup first!");
        Click(&site.page, "m_btnAdd");

        site.StoreGroup("Guards", 1, 3);
        site.StoreGroup("Tellers", 11, 8);
        WithNewRule(&site.page, [](Editor* editor) {
            QCOMPARE(ColumnTexts(ListedGroups(editor), 1), QStringList({"Guards", "Tellers"}));
            // The groups cannot be ticked before a door is picked.
            QVERIFY(!ListedGroups(editor)->isEnabled());
            // The chosen table says what to do while it is empty.
            const auto* note = Child<EmptyListNote>(Chosen(editor));
            QVERIFY(note->isVisibleTo(editor));
            QCOMPARE(note->text(), "Choose the door first, then tick the user groups that open it together.");
            PickNode(editor, "Lobby");
            QCOMPARE(note->text(), "Tick the user groups that open this door together.");
            ToggleGroups(editor, {"Guards"});
            QVERIFY(!note->isVisibleTo(editor));
            ToggleGroups(editor, {"Guards"});
            // The blanks around the search word are ignored, so " Tell " still finds "Tellers".
            Search(editor, " Tell ", "m_pSearchBar");
            QCOMPARE(ColumnTexts(ListedGroups(editor), 1), {"Tellers"});
        });
    }

    void aSearchShowsChosenGroupsChecked()
    {
        MultiCardSite site;
        site.StoreGroup("Guards", 1, 3);
        site.StoreGroup("Tellers", 11, 8);
        WithNewRule(&site.page, [](Editor* editor) {
            PickNode(editor, "Lobby");
            ToggleGroups(editor, {"Tellers"});
            // The search changes which rows are listed. The chosen group must still be ticked
            // among them, and unticking it there must take it out of the chosen table too.
            Search(editor, "Tell", "m_pSearchBar");
            ExpectChosen(editor, {"Tellers"});
            ToggleGroups(editor, {"Tellers"});
            ExpectChosen(editor, {});
        });
    }

    void theMembersOfAllGroupsAreAtMost200()
    {
        MultiCardSite site;
        for (const int members : {60, 140, 141})
            site.StoreGroup(QString("Of %1").arg(members), 1, members);
        WithNewRule(&site.page, [&](Editor* editor) {
            PickNode(editor, "Lobby");
            // 60 and 141 make 201 members, so the second tick is refused and undone. 60 and 140
            // make exactly 200, which is allowed.
            ToggleGroups(editor, {"Of 60", "Of 141", "Of 140"});
            ExpectChosen(editor, {"Of 60", "Of 140"});
            QCOMPARE(site.host.TakeToasts(), {"The count of all group user cannot be more than 64!"});

            // The first two ticks take both groups out again, which leaves room for the 141
            // members that were refused before.
            ToggleGroups(editor, {"Of 60", "Of 140", "Of 141"});
            ExpectChosen(editor, {"Of 141"});
        });
    }

    void theHeaderBoxMeetsTheSameChecksAsEachGroup()
    {
        MultiCardSite site;
        site.StoreGroup("Strangers", PersonWithoutRights, 1);
        for (const char* name : {"A", "B", "C", "D", "E"})
            site.StoreGroup(name, 1, 2);
        WithNewRule(&site.page, [&](Editor* editor) {
            PickNode(editor, "Lobby");
            // The header box goes through the groups one by one. "Strangers" is refused for a
            // person without rights, A to D are taken, and E would be the fifth where four are
            // allowed.
            site.host.ExpectPrompt("has no right persons:Person 249");
            ClickHeaderCheckBox(ListedGroups(editor));
            ExpectChosen(editor, {"A", "B", "C", "D"});
            QCOMPARE(site.host.TakeToasts(), {TooManyGroups});
        });
    }

    void groupsMoveWithTheirSettings()
    {
        MultiCardSite site;
        for (const char* name : {"A", "B", "C"})
            site.StoreGroup(name, 1, 2);
        WithNewRule(&site.page, [&](Editor* editor) {
            PickNode(editor, "Lobby");
            ToggleGroups(editor, {"A", "B"});
            // A is already first and B already last, so neither click may change the order.
            ClickGroup(editor, "A", Cell::Up);
            ClickGroup(editor, "B", Cell::Down);
            ExpectChosen(editor, {"A", "B"});

            ToggleGroups(editor, {"C"});
            QVERIFY(!ListedGroups(editor)->header()->isEnabled());
            Choose(OpenMethod(editor, "B"), "Password");
            SetValidCount(editor, "B", 2);
            // B moves below C, which gives A, C, B. Its method and count must move along and not
            // stay with the row.
            ClickGroup(editor, "B", Cell::Down);
            QCOMPARE(OpenMethod(editor, "B")->currentText(), "Password");

            site.host.ExpectPrompt("Are you sure to delete the usergroup?");
            ClickGroup(editor, "A", Cell::Delete);
            ExpectChosen(editor, {"C", "B"});
            // The header, disabled while all three groups were chosen, can be used again once A is
            // out.
            QVERIFY(ListedGroups(editor)->header()->isEnabled());
            Save(editor);
        });
        // C kept the defaults, one person by method 1. B has the two persons set above, and
        // "Password" is stored as 2.
        QCOMPARE(site.Enforced(), {"1|2 on: 1 of 2 C by 1, 2 of 2 B by 2"});
    }

    void everyRemovalClosesTheCountEditor()
    {
        MultiCardSite site;
        site.StoreGroup("Guards", 1, 3);
        site.StoreGroup("Tellers", 11, 8);
        WithNewRule(&site.page, [&](Editor* editor) {
            PickNode(editor, "Lobby");
            ToggleGroups(editor, {"Guards", "Tellers"});
            // The limit is the number of members but at most 5: the eight Tellers give 5, the
            // three Guards 3.
            QCOMPARE(OpenCountEditor(editor, "Tellers")->maximum(), 5);
            QSpinBox* count = OpenCountEditor(editor, "Guards");
            QCOMPARE(count->maximum(), 3);

            ToggleGroups(editor, {"Guards"});
            QVERIFY(!count->isVisible());
            // The spin box was opened for Guards, whose row has gone. A value set now must not end
            // up at Tellers, which moved into that row.
            count->setValue(3);
            QCOMPARE(ColumnTexts(Chosen(editor), ChosenGroupsTable::ValidCountColumn), {"1"});

            // Declining keeps both the old door and the groups chosen for it.
            site.host.ExpectPrompt(DoorQuestion, HostFixture::Decline);
            PickNode(editor, "Garage");
            QCOMPARE(Child<AcsComboBoxTreeCtrl>(editor)->GetSelectedID(), Door(MainGate, 2));
            ExpectChosen(editor, {"Tellers"});

            QVERIFY(OpenCountEditor(editor, "Tellers")->isVisible());
            // Accepting the same question changes the door, closes the open count editor and
            // empties the choice.
            site.host.ExpectPrompt(DoorQuestion);
            PickNode(editor, "Garage");
            QVERIFY(!count->isVisible());
            ExpectChosen(editor, {});

            ToggleGroups(editor, {"Guards"});
            OpenCountEditor(editor, "Guards");
            site.host.ExpectPrompt("Are you sure to clear usergroup?");
            Click(editor, "m_btnClear");
            QVERIFY(!count->isVisible());
            ExpectChosen(editor, {});
        });
    }

    void okChecksInOrder()
    {
        MultiCardSite site;
        site.StoreGroup("Guards", 1, 3);
        site.StoreGroup("Tellers", 11, 8);
        WithNewRule(&site.page, [&](Editor* editor) {
            // The prompt is announced before Save, since the click returns only when the prompt
            // has been answered. The editor must stay open after each refusal.
            const auto expectRefusal = [&](const QString& notice) {
                site.host.ExpectPrompt(notice);
                Save(editor);
                QVERIFY(editor->isVisible());
            };
            // A running group download is checked first: this OK brings no prompt about the door,
            // though none is picked yet.
            site.host->SetGroupDownloadRunning(true);
            Save(editor);
            site.host->SetGroupDownloadRunning(false);
            expectRefusal("Please select the door!");

            PickNode(editor, "Lobby");
            // The rival rule for the same door, index 2 for Lobby, is stored after the door was
            // picked, so OK must ask the store again. Garage has no rule, which lets the next
            // check come up.
            AcsMultiCard_t rival;
            rival.key = "1|2";
            rival.deviceId = MainGate;
            rival.doorIndex = 2;
            QCOMPARE(site.host->Rules().AddMultiCard(rival), Tolvane::ResultOk);
            expectRefusal("The door has multicard!");
            PickNode(editor, "Garage");
            expectRefusal("The count of usergroup cannot be less than 1!");

            ToggleGroups(editor, {"Guards", "Tellers"});
            // 3 and 3 make 6, one above the limit of 5 for all groups together. Lowering Tellers
            // to 2 makes exactly 5, and the rule is saved.
            SetValidCount(editor, "Guards", 3);
            SetValidCount(editor, "Tellers", 3);
            expectRefusal("The valid count of all group user cannot be more than 5!");
            SetValidCount(editor, "Tellers", 2);
            Save(editor);
        });
        QCOMPARE(site.Enforced(), {"1|3 on: 3 of 3 Guards by 1, 2 of 8 Tellers by 1"});
    }

    void aStoredRuleIsBroughtWithinWhatTheEditorOffers()
    {
        MultiCardSite site;
        site.StoreGroup("Guards", 1, 3);
        AddRule(&site.page, "Lobby", {"Guards"});
        AcsMultiCard_t rule;
        QVERIFY(site.host->Rules().GetMultiCardByID("1|2", rule));
        // A count of 5 is more than the three members of Guards. Opening and saving the rule, with
        // nothing else changed, must bring the count down to 3 and method 4 back to 1.
        rule.validCounts[0] = 5;
        rule.openMethods[0] = 4;
        QCOMPARE(site.host->Rules().EditMultiCard(rule), Tolvane::ResultOk);

        WithRule(&site.page, "Lobby", [](Editor* editor) {
            ExpectChosen(editor, {"Guards"});
            Save(editor);
        });
        QCOMPARE(site.Stored(), {"1|2 on: 3 of 3 Guards by 1"});
    }
};

QTEST_MAIN(MultiCardEditorTest)
#include "MultiCardEditorTest.moc"
