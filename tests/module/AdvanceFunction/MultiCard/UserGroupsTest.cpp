/*
 * Tests the user groups of the multi-card page from the dialog down to the store and the
 * controller. Each test builds its own site, fills it through the dialog or straight into the
 * store, and then checks what is listed, said, stored or held by the gate. A prompt is expected
 * before the gesture that raises it, while toasts are read after it. Stored groups are compared as
 * texts that name their members, so a wrong toggle shows up as well as a wrong name.
 */
#include "MultiCardDriver.h"
#include "MultiCardSite.h"
#include "UserGroupsDriver.h"

#include <QToolTip>

using namespace UserGroupsDriver;
using MultiCardDriver::Cell;

namespace {

QStringList Listed(const Manager* manager)
{
    return ColumnTexts(GroupTable(manager), NameColumn);
}

/// For example "Guards: 1001 1002".
QStringList StoredGroups(MultiCardSite& site)
{
    std::vector<AcsMultiCardOpenDoorUserGroup_t> groups;
    site.host->Rules().GetMultiCardUserGroup(groups);
    QStringList texts;
    for (AcsMultiCardOpenDoorUserGroup_t& group : groups) {
        // The members come from a query of their own, by group id, and are listed in the order it
        // gives.
        site.host->Rules().QueryUsersFromMultiCardUserGroup(group.id, group.members);
        texts << group.name + ':';
        for (const Tolvane::AcsMultiCardOpenDoorUser& member : group.members)
            texts.last() += ' ' + member.personId;
    }
    return texts;
}

/// The person IDs of the groups of each rule that the controller holds.
QStringList HeldMembers(MultiCardSite& site)
{
    QStringList ids;
    // Walks rules, groups and members without removing duplicates, so a person in two groups is
    // listed twice.
    for (const auto& [door, rule] : site.Gate().State().multiCardRules) {
        for (const AcsMultiCardOpenDoorUserGroup_t& group : rule.groups) {
            for (const Tolvane::AcsMultiCardOpenDoorUser& member : group.members)
                ids << member.personId;
        }
    }
    return ids;
}

} // namespace

class UserGroupsTest : public QObject
{
    Q_OBJECT

private slots:
    void groupsAreAddedSearchedEditedAndDeleted()
    {
        MultiCardSite site;
        WithUserGroups(&site.page, [&](Manager* manager) {
            // The spaces around the name are there to be trimmed: the list and the store are later
            // expected to say "Guards".
            AddGroup(manager, " Guards ", {"1002", "1001"});
            AddGroup(manager, "Tellers", {"1003"});
            AddGroup(manager, "Night guards", {"1004"});
            // Column 2 shows how many members each group has.
            QCOMPARE(ColumnTexts(GroupTable(manager), 2), QStringList({"2", "1", "1"}));

            // The search text is trimmed too and matches inside a name, so it finds both "Guards"
            // and "Night guards" but not "Tellers".
            Search(manager, " uards ", "m_pSearchListBar");
            QCOMPARE(Listed(manager), QStringList({"Guards", "Night guards"}));
            ClickGroup(manager, "Guards", Cell::Edit);
            // 1001 is already a member and is toggled out, while 1005 comes in, which leaves 1002
            // and 1005.
            SaveGroup(manager, "Guards", {"1001", "1005"});
            // Saving clears the search, so all three groups are listed again instead of the two
            // that matched.
            QCOMPARE(Listed(manager).size(), 3);
            QCOMPARE(Child<QLineEdit>(manager, "m_pSearchListBar")->text(), "");

            ClickGroup(manager, "Tellers", Cell::Edit);
            // The cancelled name must reach neither the list nor the store, where the group is
            // still "Tellers" at the end.
            Type(NameField(manager), "Never saved");
            Click(manager, "m_btnCancel");

            site.host.ExpectPrompt("Are you sure to delete this MultiCardUserGroup?");
            ClickGroup(manager, "Night guards", Cell::Delete);
            QCOMPARE(Listed(manager), QStringList({"Guards", "Tellers"}));
        });
        QCOMPARE(StoredGroups(site), QStringList({"Guards: 1002 1005", "Tellers: 1003"}));
        // No rule uses these groups, so none of the changes may cause a write to the controller.
        QCOMPARE(site.Gate().WriteCount(), 0);
    }

    void theEditorChecksInOrderAndKeepsItsInput()
    {
        MultiCardSite site;
        site.StoreGroup("Guards", 1, 1);
        WithUserGroups(&site.page, [&](Manager* manager) {
            Click(manager, "m_btnAdd");
            // A new group opens with a proposed name instead of an empty field.
            QVERIFY(NameField(manager)->text().startsWith("MultiCardUserGroup"));
            // The punctuation is dropped and the rest is cut by its encoded length: one byte for
            // the letter and 13 times 3 for the others make 40 bytes in UTF-8, and one more
            // character would make 43.
            Type(NameField(manager), "a\\/:*?'\"<>|" + QString("门").repeated(20));
            QCOMPARE(NameField(manager)->text(), 'a' + QString("门").repeated(13));

            // Each of these saves mends just the fault named before it, so the messages show the
            // order of the checks: blank name, repeated name, no persons, and last the write to
            // the store.
            SaveGroup(manager, "  ", {});
            QCOMPARE(QToolTip::text(), "UserGroup name can't be null");
            // This input has two faults, a name in use and no persons, and the name is reported
            // first.
            SaveGroup(manager, "Guards", {});
            QCOMPARE(QToolTip::text(), "UserGroup name can't be repeat");
            site.host.ExpectPrompt("Please add user!");
            SaveGroup(manager, "Tellers", {});

            site.host->RefuseStoreWrite(1);
            site.host.ExpectPrompt("MultiCardUserGroup save failure!");
            // The refused write leaves the editor open with the name and the chosen person, so the
            // next press of OK saves them without any new input.
            SaveGroup(manager, "Tellers", {"1002"});
            Click(manager, "m_btnOK");
        });
        QCOMPARE(StoredGroups(site), QStringList({"Guards: 1001", "Tellers: 1002"}));
    }

    void aGroupKeepsWithinItsOwnLimitAndThatOfItsRules()
    {
        MultiCardSite site;
        // Persons 11 to 59, so 1001 and 1002 are not among the 49 members.
        site.StoreGroup("Full", 11, 49);
        site.StoreGroup("Few", 11, 2);
        // Together with the 2 members of "Few" this brings the rule below to 200 persons.
        site.StoreGroup("Crowd", 11, 198);
        MultiCardDriver::AddRule(&site.page, "Lobby", {"Few", "Crowd"});
        // Taking the toast of the new rule leaves only those of the dialog for the comparison
        // further down.
        QCOMPARE(site.host.TakeToasts(), QStringList{ChangeAccepted});
        WithUserGroups(&site.page, [&](Manager* manager) {
            ClickGroup(manager, "Full", Cell::Edit);
            // 49 and 2 make 51, which is refused. The choice is kept, so toggling 1002 once more
            // takes it out and 50 persons are saved.
            SaveGroup(manager, "Full", {"1001", "1002"});
            QCOMPARE(site.host.TakeToasts(), {"The count of user cannot be more than 64!"});
            SaveGroup(manager, "Full", {"1002"});

            ClickGroup(manager, "Few", Cell::Edit);
            site.host.ExpectPrompt("The number of  user who user this usergroup will be more than 64!");
            // Three members are few for a group, but with the 198 of "Crowd" the rule would reach
            // 201, so the save is refused and "Few" keeps its 2.
            SaveGroup(manager, "Few", {"1001"});
            Click(manager, "m_btnFirst");
            QCOMPARE(ColumnTexts(GroupTable(manager), 2), QStringList({"50", "2", "198"}));
        });
    }

    /// Ticking the header chooses every person, far beyond the limit, which is said there and then.
    void theLimitIsSaidWhereTheChoiceGoesBeyondIt()
    {
        MultiCardSite site;
        WithUserGroups(&site.page, [&](Manager* manager) {
            Click(manager, "m_btnAdd");
            ClickHeaderCheckBox(Child<KvGUI::KvTableView>(manager, "tbvUnChoose"));
            // OK is never pressed here: the choice alone brings the toast, which is waited for
            // because it may come after the click has returned.
            QTRY_COMPARE(site.host.Toasts(), QStringList{"The count of user cannot be more than 64!"});
        });
    }

    void aGroupThatStaysDoesNotKeepTheOthers()
    {
        MultiCardSite site;
        for (const char* name : {"Spare", "Used", "Stuck"})
            site.StoreGroup(name, 1, 1);
        MultiCardDriver::AddRule(&site.page, "Lobby", {"Used"});
        QCOMPARE(site.host.TakeToasts(), QStringList{ChangeAccepted});
        // The rule that uses a group is named before any question, and the group is not offered for deletion.
        const QString usedBy = "It is used by the multi-card rule of the door Lobby on Main Gate.";
        WithUserGroups(&site.page, [&](Manager* manager) {
            site.host.ExpectPrompt("UserGroup is used, can't be delete!\n" + usedBy);
            ClickGroup(manager, "Used", Cell::Delete);
            // Nothing is ticked yet, so the button asks for a choice instead of deleting.
            site.host.ExpectPrompt("Be true select one MultiCardUserGroup");
            Click(manager, "m_btnDel");
            // Row 1 is "Used", as the groups are listed in the order they were stored, and column
            // 0 holds the check box.
            ClickCheckBox(GroupTable(manager), GroupTable(manager)->model()->index(1, 0));
            site.host.ExpectPrompt("Used is used, can't be delete! " + usedBy);
            Click(manager, "m_btnDel");
            // Unticks "Used" again, so that the header starts from no ticks and its click ticks
            // all three.
            ClickCheckBox(GroupTable(manager), GroupTable(manager)->model()->index(1, 0));

            ClickHeaderCheckBox(GroupTable(manager));
            // One write is refused. "Stuck" stays because of it and "Used" because of its rule,
            // yet "Spare" is still deleted.
            site.host->RefuseStoreWrite(1);
            site.host.ExpectPrompt("Are you sure to delete the selected MultiCardUserGroup?\n\nUsed is used, can't be "
                                   "delete! "
                                   + usedBy);
            site.host.ExpectPrompt("Failed to delete!");
            Click(manager, "m_btnDel");
            // No success may be announced when one of the deletions has failed.
            QCOMPARE(site.host.TakeToasts(), {});
            QCOMPARE(Listed(manager), QStringList({"Used", "Stuck"}));
        });
        QCOMPARE(StoredGroups(site), QStringList({"Used: 1001", "Stuck: 1001"}));
    }

    void anEditedGroupReachesTheControllersOfItsRules()
    {
        MultiCardSite site;
        site.StoreGroup("Guards", 1, 2);
        site.StoreGroup("Spare", 1, 1);
        MultiCardDriver::AddRule(&site.page, "Lobby", {"Guards"});
        QCOMPARE(site.host.TakeToasts(), QStringList{ChangeAccepted});
        // Making the rule has already written to the gate, so later writes are counted from here.
        const int writes = site.Gate().WriteCount();
        WithUserGroups(&site.page, [&](Manager* manager) {
            ClickGroup(manager, "Spare", Cell::Edit);
            SaveGroup(manager, "Spare", {"1002"});
            // Lets pending work finish first, as a write that came late would otherwise go
            // unnoticed.
            site.host.Settle();
            QCOMPARE(site.Gate().WriteCount(), writes);

            ClickGroup(manager, "Guards", Cell::Edit);
            // 1001 goes and 1003 comes, and the controller must hold the new members without the
            // rule being saved again.
            SaveGroup(manager, "Guards", {"1001", "1003"});
            site.host.Settle();
            QCOMPARE(HeldMembers(site), QStringList({"1002", "1003"}));

            // One that is out of reach is named, and stays owed the rule as the store holds it.
            site.Gate().SetOnline(false);
            site.host.ExpectPrompt(NotReachedNotice(
                "The user group was saved, but not every controller of its rules has received it.", "Main Gate"));
            ClickGroup(manager, "Guards", Cell::Edit);
            SaveGroup(manager, "Guards", {"1004"});
            QCOMPARE(Listed(manager), QStringList({"Guards", "Spare"}));
        });
        QCOMPARE(StoredGroups(site), QStringList({"Guards: 1002 1003 1004", "Spare: 1001 1002"}));
        // The gate was offline for the last save, so it still lacks 1004, which the store has.
        QCOMPARE(HeldMembers(site), QStringList({"1002", "1003"}));
        std::vector<ChangeUnderWay> owed;
        site.host->Journal().GetChangesUnderWay(owed);
        // With a journal, the one undelivered change is still recorded there; without one, there
        // is nothing to count.
        QCOMPARE(int(owed.size()), site.host.HasJournal() ? 1 : 0);
    }
};

QTEST_MAIN(UserGroupsTest)
#include "UserGroupsTest.moc"
