/*
 * Writes through the services of a test host and checks what is kept, what is refused and what a
 * failed write leaves behind. Most tests write, call Restart() and read again, so that the answer
 * comes from the store and not from memory. A restart replaces the running host, so a reference
 * taken through host-> must not be used after it; such tests fetch the service anew. Other tests
 * refuse or lock a chosen write, put older tables in place, or work from several threads.
 */
#include "TestHost.h"
#include "services/RuleService.h"

#include <QDirIterator>

#include <SQLiteCpp/Database.h>
#include <sys/stat.h>

#include <future>

using namespace TestSite;
using namespace Tolvane;
using Template = VornLogic::AcsPlanTempletInfo_t;

namespace {

// Tells two cases apart: 0 for a template that is listed without a place on the controller, and -1
// for one that is not listed at all. GetTemplateIndexOnDevice differs, as it answers with the next
// free place when the template has none.
int PlaceOf(TestHost& host, uint32_t templateId, int64_t deviceId)
{
    std::list<VornLogic::AcsDeviceTemplate_t> templates;
    host->Data().GetDeviceTimeTemplates(templates, deviceId);
    for (const auto& entry : templates) {
        if (entry.id == templateId)
            return entry.place;
    }
    return -1;
}

// Hands the same keyword to all three text parameters, so that a person counts when the name, the
// ID or the card matches. The branch and the filter have to hold as well.
size_t CountPersons(TestHost& host, const QString& keyword, const QString& path, int64_t deviceId = 0, int mode = 0)
{
    std::vector<VornModel::_PERSON> persons;
    host->Users().QueryPersonInfoFromDB(keyword, keyword, keyword, path, deviceId, 0, 0, mode, persons);
    return persons.size();
}

AcsDoorPassword_t MakePassword(int doorNumber, const std::string& text)
{
    AcsDoorPassword_t password;
    password.deviceId = MainGate;
    password.doorNumbers = {doorNumber};
    password.enabled = true;
    password.password = text;
    return password;
}

} // namespace

class StoreTest : public QObject
{
    Q_OBJECT

private slots:
    void TemplatesSurviveAndFollowTheirHolidays();
    void DoorDataAndNamesSurvive();
    void RulesAndGroupsSurvive();
    void PlacesAreCountedPerUser();
    void AControllerHas128Places();
    void ATemplateIsUsedUntilItsDoorOrRuleGoes();
    void GroupsKnowTheirRulesAndTheirMembersRights();
    void PersonsAreFoundByBranchTextAndRight();
    void DepartmentsRefuseWhatWouldLosePersons();
    void HostileTextsAreOnlyTexts_data();
    void HostileTextsAreOnlyTexts();
    void ARefusedWriteChangesNothingAndOnlyRealWritesCount();
    void AStoreThatAnotherConnectionLocksFailsItsWritesOnly();
    void PasswordsAreSealed();
    void AKeyThatIsNoKeyFileIsRefusedUnread_data();
    void AKeyThatIsNoKeyFileIsRefusedUnread();
    void ThreadsAgree();
    void ChangesUnderWayOutlastTheProgramAlsoInAnOlderStore();
    void TheDoorByDoorRuleSavedLastIsKnownAlsoInAnOlderStore();
};

void StoreTest::TemplatesSurviveAndFollowTheirHolidays()
{
    TestHost host;
    Template wanted = MakeTemplate(host->Data().GetNewID(IAcsDataManager::TemplateId));
    wanted.description = "Früh";
    wanted.holidayPlan = {9, "plan", "text", {{2, "May", "2030-05-01", "2030-05-02"}, {1, "Eve", "2030-12-24", ""}}};
    wanted.holidayPlan.holidayDay.sections[1] = {9, 0, 0, 10, 30, 0};
    // A template refers to its holidays by ID, so it is refused until they exist.
    QVERIFY2(host->Data().AddTimeTemplate(wanted) != 0, "Its holidays are not stored yet");
    for (const AcsHolidayInfo_t& holiday : wanted.holidayPlan.holidays)
        QCOMPARE(host->Data().AddHoliday(holiday, IAcsDataManager::HolidayAdded), 0);
    QCOMPARE(host->Data().AddTimeTemplate(wanted), 0);
    // Adding needs an ID that is still free, and changing needs one that exists.
    QVERIFY(host->Data().AddTimeTemplate(MakeTemplate(wanted.id)) != 0);
    QVERIFY(host->Data().ModifyTimeTemplate(MakeTemplate(77)) != 0);

    // Only the holiday is changed, not the template. That the template read back equals wanted
    // shows that it takes the holiday's dates from the holiday.
    wanted.holidayPlan.holidays.back().endDate = "2030-12-26";
    QCOMPARE(host->Data().ModifyHoliday(wanted.holidayPlan.holidays.back(), IAcsDataManager::HolidayModified), 0);
    host.Restart();

    std::list<Template> all;
    host->Data().GetAllTimeTemplates(all);
    // Four templates are there from the start, which is why the other tests begin with the ID 5.
    QCOMPARE(all.size(), 5);
    QVERIFY(all.back() == wanted);
    std::set<uint32_t> users;
    QVERIFY(host->Data().IsHolidayUsed(1, users));
    QCOMPARE(users, std::set{wanted.id});

    // Deleting the template also ends its use of the holidays.
    QCOMPARE(host->Data().DeleteTimeTemplate(wanted.id), 0);
    QVERIFY(!host->Data().IsHolidayUsed(1, users));
}

void StoreTest::DoorDataAndNamesSurvive()
{
    TestHost host;
    const int64_t door = Door(MainGate, 1);
    QCOMPARE(host->Data().SetDoorTimeTemplates(door, 1, 2, 3, 4, 0), 0);
    QCOMPARE(host->Rules().AddDoorReader(door, {false, true, "In", "Out"}), ResultOk);
    QCOMPARE(host->Users().AddDoorBindIPC(door, {"1$1$0$1", "42$1$0$3"}), 0);
    QCOMPARE(host->Users().AddDoorBindIPC(Door(MainGate, 0), {"1$1$0$0", ""}), 0);
    QVERIFY(host->RenameDoor(door, "Hintertür") && host->RenameDevice(MainGate, "Gate") && host->DeleteDevice(Kiosk));
    host.Restart();

    std::array<uint32_t, 5> ids{};
    host->Data().GetDoorTimeTemplates(door, ids[0], ids[1], ids[2], ids[3], ids[4]);
    QCOMPARE(ids, (std::array<uint32_t, 5>{1, 2, 3, 4, 0}));
    // 42 begins the second of the two texts bound to the door, so that one decides and not the
    // first.
    QCOMPARE(host->Users().GetDoorBindIPCID(door), 42);
    QCOMPARE(host->Users().GetDoorBindIPCID(Door(MainGate, 0)), -1);

    // A lookup that finds nothing has to give false and leave the caller's values as they were,
    // hence the preset name.
    VornModel::_AcsReaderInfo readers{true, false, "preset", ""};
    QVERIFY(!host->Users().GetDoorReaderByDoorID(Door(MainGate, 2), readers));
    QCOMPARE(readers.firstName, "preset");
    QVERIFY(host->Users().GetDoorReaderByDoorID(door, readers));
    QVERIFY(!readers.firstReaderIsIn && readers.shown && readers.secondName == "Out");
    // The list names the doors whose readers stay. Door 1 is not in it and loses its readers,
    // which both services have to notice.
    QCOMPARE(host->Users().RemoveNoUseDoorReader({Door(MainGate, 0)}), 0);
    QVERIFY(!host->Rules().GetDoorReaderByDoorID(door, readers));

    int64_t doorId = 0;
    DeviceInfo device;
    QCOMPARE(host->Rules().GetDoorName(MainGate, 1, doorId), "Hintertür");
    QVERIFY(host->Devices().GetDeviceInfo(MainGate, device) == 0 && device.name == "Gate");
    QVERIFY(!host->Devices().GetDevice(Kiosk));
}

void StoreTest::RulesAndGroupsSurvive()
{
    TestHost host;
    AcsAntiPassBack_t route;
    route.nID = 1;
    route.nDeviceID = Tower;
    route.nCentralIndex = 1;
    QCOMPARE(host->Rules().AddAntiPassBack(route), ResultOk);
    // An edit does not move the route: it keeps index 1, as the check after the restart shows.
    route.nCentralIndex = 0;
    // The group in the middle has no numbers. It has to survive as well, or the third group would
    // move up.
    route.vecDoorGroup = {{0, 1, 2, {1, 3}}, {0, 1, 0, {}}, {0, 1, 1, {2}}};
    route.nTimeTemplateIndex = 4;
    QCOMPARE(host->Rules().EditAntiPassBack(route), ResultOk);

    AcsMultiDoorLock_t lock = MakeLock(1, Tower);
    lock.lockIndex = 2;
    lock.abLock = true;
    QCOMPARE(host->Rules().AddMultiDoorLock(lock), ResultOk);
    QCOMPARE(host->Rules().AddFirstEnter(MakeFirstCard(1, Tower, 2, WorkDayTemplate)), ResultOk);
    QCOMPARE(host->Rules().AddOrDeleteFirstEnterUser(1, Persons<AcsFirstEnterCardUser>({160, 3}), {}), ResultOk);
    QCOMPARE(host->Rules().AddMultiCardUserGroup(MakeGroup(1, "Guards", {5, 4})), ResultOk);
    QCOMPARE(host->Rules().AddMultiCardUserGroup(MakeGroup(2, "Chiefs", {6})), ResultOk);
    QCOMPARE(host->Rules().AddMultiCard(MakeMultiCard(Tower, 3, {2, 1})), ResultOk);
    host.Restart();

    AcsAntiPassBack_t storedRoute;
    QVERIFY(host->Rules().GetAntiPassBackByID(storedRoute, 1));
    QCOMPARE(storedRoute.nCentralIndex, 1);
    QCOMPARE(storedRoute.nTimeTemplateIndex, 4);
    QCOMPARE(storedRoute.vecDoorGroup.size(), 3);
    QCOMPARE(storedRoute.vecDoorGroup[2].numbers, std::vector{2});
    // Index 1 is taken by the route, so the lowest free one is 0.
    QCOMPARE(host->Rules().GetNewCentalAntiPassBackIdx(Tower), 0);

    QVERIFY(!host->Rules().GetMultiDoorLockByDeviceID(Tower, 0, lock));
    // Emptied first, so that values left from saving cannot pass for values read.
    lock = {};
    QVERIFY(host->Rules().GetMultiDoorLockByDeviceID(Tower, 2, lock));
    QVERIFY(lock.abLock && lock.name == "Airlock" && lock.groups.at(0).numbers == (std::vector{0, 1}));

    std::vector<AcsFirstEnterCardUser> users;
    host->Rules().QueryUsersFromFirstEnter(1, users);
    QCOMPARE(users.size(), 2);
    QCOMPARE(users[0].department, "Company/Engineering/Firmware");
    QVERIFY(host->Rules().GetFirstEnterByDoorID(Door(Tower, 2)));

    AcsMultiCard_t multiCard;
    QVERIFY(host->Rules().GetMultiCardByID("3|3", multiCard));
    host->Rules().QueryUsersFromMultiCard(multiCard, true);
    QCOMPARE(multiCard.groups.size(), 2);
    // The groups come back in the order in which the rule names them, 2 before 1, and not by their
    // IDs. The same holds for the members of the Guards, where person 5 precedes 4.
    QCOMPARE(multiCard.groups[0].name, "Chiefs");
    QCOMPARE(multiCard.groups[1].members.at(0).personId, PersonId(5));

    QVERIFY(host->DeleteDevice(Tower));
    // The rules outlive their controller: one of each of the four kinds is still counted.
    QCOMPARE(host->Rules().GetAntiPassBackCount() + host->Rules().GetMultiDoorLockCount()
                 + host->Rules().GetFirstEnterCount() + host->Rules().GetMultiCardCount(),
             4);
}

// A template takes a place on a controller once, however many users it has there, and gives it up
// with the last of them. A requested place of 0 leaves the choice to the store.
void StoreTest::PlacesAreCountedPerUser()
{
    TestHost host;
    IAcsDataManager& data = host->Data();
    // The template has no place yet. This call names the one it would get, while the list still
    // shows 0.
    QCOMPARE(data.GetTemplateIndexOnDevice(WorkDayTemplate, MainGate), 1);
    QCOMPARE(PlaceOf(host, WorkDayTemplate, MainGate), 0);

    QCOMPARE(data.AddTemplateToDevice(WorkDayTemplate, MainGate, 2), 0);
    // The second user gets the place 2 that the template already has. Asking for 5 is refused,
    // because a template cannot have two places.
    QCOMPARE(data.AddTemplateToDevice(WorkDayTemplate, MainGate, 0), 0);
    QVERIFY(data.AddTemplateToDevice(WorkDayTemplate, MainGate, 5) != 0);
    // Place 2 belongs to the other template. With a free choice this one gets 1, the lowest, and
    // so the next template would get 3.
    QVERIFY(data.AddTemplateToDevice(WeekendTemplate, MainGate, 2) != 0);
    QCOMPARE(data.AddTemplateToDevice(WeekendTemplate, MainGate, 0), 0);
    QCOMPARE(PlaceOf(host, WeekendTemplate, MainGate), 1);
    QCOMPARE(data.GetTemplateIndexOnDevice(AllDayTemplate, MainGate), 3);
    QCOMPARE(PlaceOf(host, WorkDayTemplate, Warehouse), 0);

    host.Restart();
    // Two users were added: the first removal leaves the place, the second frees it. The third
    // finds nothing to remove and still succeeds.
    for (const int placeAfter : {2, 0, 0}) {
        QCOMPARE(host->Data().RemoveTemplateFromDevice(WorkDayTemplate, MainGate), 0);
        QCOMPARE(PlaceOf(host, WorkDayTemplate, MainGate), placeAfter);
    }
}

void StoreTest::AControllerHas128Places()
{
    TestHost host;
    IAcsDataManager& data = host->Data();
    // The IDs 5 to 132 are 128 templates, one for each place.
    for (uint32_t id = 5; id < 5 + 128; ++id) {
        QCOMPARE(data.AddTimeTemplate(MakeTemplate(id)), 0);
        QCOMPARE(data.AddTemplateToDevice(id, MainGate, 0), 0);
    }
    QVERIFY(data.IsDeviceTemplateFull(AllDayTemplate, MainGate));
    QVERIFY(data.AddTemplateToDevice(AllDayTemplate, MainGate, 0) != 0);
    QVERIFY(data.AddTemplateToDevice(AllDayTemplate, MainGate, 129) != 0);
    // Full is a question about a template: 5 has its place already, and 0 stands for no template
    // and needs none.
    QVERIFY(!data.IsDeviceTemplateFull(5, MainGate) && !data.IsDeviceTemplateFull(0, MainGate));
    QCOMPARE(data.AddTemplateToDevice(0, MainGate, 0), 0);

    // NoTemplate is itself a value with a meaning, so the ID after the one just below it has to
    // skip it.
    QCOMPARE(data.AddTimeTemplate(MakeTemplate(AcsFirstEnterCard_t::NoTemplate - 1)), 0);
    QVERIFY(data.GetNewID(IAcsDataManager::TemplateId) > AcsFirstEnterCard_t::NoTemplate);
}

void StoreTest::ATemplateIsUsedUntilItsDoorOrRuleGoes()
{
    TestHost host;
    IAcsDataManager& data = host->Data();
    QCOMPARE(data.AddTimeTemplate(MakeTemplate(5)), 0);
    QCOMPARE(data.SetDoorTimeTemplates(Door(Turnstile, 0), 0, 0, 0, 0, 5), 0);
    QVERIFY(data.IsTimeTemplateUsed(5));
    // The door's use of the template goes with its controller.
    QVERIFY(host->DeleteDevice(Turnstile));
    QVERIFY(!data.IsTimeTemplateUsed(5));

    QCOMPARE(host->Rules().AddFirstEnter(MakeFirstCard(1, MainGate, 0, 5)), ResultOk);
    // A template that a rule uses cannot be deleted. Removing the rule makes the same call
    // succeed.
    QVERIFY(data.DeleteTimeTemplate(5) != 0);
    QCOMPARE(host->Rules().RemoveFirstEnter(1), ResultOk);
    QCOMPARE(data.DeleteTimeTemplate(5), 0);
}

void StoreTest::GroupsKnowTheirRulesAndTheirMembersRights()
{
    TestHost host;
    RightManagerAnalyse& rules = host->Rules();
    QCOMPARE(rules.AddMultiCardUserGroup(MakeGroup(1, "Group1", {1, 2, PersonWithoutRights})), ResultOk);
    QCOMPARE(rules.AddMultiCardUserGroup(MakeGroup(2, "Group3", {2})), ResultOk);
    // Numbers 1 and 3 are taken, so the gap is filled before the numbers go on.
    QCOMPARE(rules.GetRightObjectNewName(MultiCardUserGroupTable, "Group", "0"), "Group2");
    // The last argument is the ID of the group that asks. Its own name does not count as taken, so
    // that a group can be saved without renaming it.
    QVERIFY(rules.IsExistRightObjectName(MultiCardUserGroupTable, "Group1", "2"));
    QVERIFY(!rules.IsExistRightObjectName(MultiCardUserGroupTable, "Group1", "1"));

    QString names;
    QVERIFY(!rules.QueryNoRightUsers(2, Door(MainGate, 0), names));
    // True means that somebody in the group lacks the right, and the text then names them.
    QVERIFY(rules.QueryNoRightUsers(1, Door(MainGate, 0), names));
    QCOMPARE(names, "Person 249");

    QVERIFY(!rules.IsMultiCardUserGroupUseOutlimit(2, 500));
    QCOMPARE(rules.AddMultiCard(MakeMultiCard(MainGate, 0, {1, 2})), ResultOk);
    // The groups of a rule share a limit. Group 1 has three members, so 197 more make 200, which
    // is allowed, and 198 make 201, which is not. Before the rule existed even 500 was no problem.
    QVERIFY(!rules.IsMultiCardUserGroupUseOutlimit(2, 197));
    QVERIFY(rules.IsMultiCardUserGroupUseOutlimit(2, 198));
    QCOMPARE(rules.RemoveMultiCardUserGroup(2), ResultInUse);

    // The test makes this connection itself, as it is what tells the groups of a deleted person.
    // The lambda holds a reference to the rule service, so the host must not be restarted after
    // it.
    connect(&host->Users(), &VornModel::ACSUserDataManager::SignalDeletePersonInfoInDB,
            [&](const std::vector<ulong>& numbers) { rules.DeleteMultiCardUserGroupToUser(numbers, nullptr); });
    QVERIFY(host->DeletePerson(PersonId(2)));
    std::vector<AcsMultiCardOpenDoorUserGroup_t> groups;
    rules.QueryMultiCardUserGroupInfo(1, 1, "group", groups);
    QCOMPARE(groups.size(), 2);
    // Person 2 was in both groups. The first goes from three members to two, and the second stays
    // although it is empty.
    QVERIFY(groups[0].memberCount == 2 && groups[1].memberCount == 0);
}

void StoreTest::PersonsAreFoundByBranchTextAndRight()
{
    TestHost host;
    QCOMPARE(CountPersons(host, "", "Company"), PersonCount);
    // A branch includes the departments below it.
    QCOMPARE(CountPersons(host, "", "Company/Engineering"), 200);
    QCOMPARE(CountPersons(host, "", "Company/Nowhere"), 0);
    // Person 24 and persons 240 to 249 make eleven. The capital letter in the names does not
    // matter.
    QCOMPARE(CountPersons(host, "person 24", ""), 11);
    QCOMPARE(CountPersons(host, PersonId(7), ""), 1);
    // Card 200 exists, but its owner is not in this branch, and both conditions have to hold.
    QCOMPARE(CountPersons(host, CardOf(200), "Company/Sales"), 0);
    QCOMPARE(CountPersons(host, "", "", MainGate, VornModel::PersonFilter::DoorRights), PersonCount - 2);
    QCOMPARE(CountPersons(host, "", "", 0, VornModel::PersonFilter::MultiCardGroups), PersonCount - 1);

    host->SetCardShowType(VornModel::CardShowType::Decimal);
    // A0000001 in hexadecimal is 2684354561. The way back has to give exactly the stored text
    // again.
    QCOMPARE(host->Users().GetShowCardNumber(CardOf(1)), "2684354561");
    QCOMPARE(host->Users().GetActualCardNumber("2684354561"), CardOf(1));
    QCOMPARE(host->Users().GetShowCardNumber(""), "");
    QCOMPARE(CountPersons(host, "2684354561", ""), 1);
}

void StoreTest::DepartmentsRefuseWhatWouldLosePersons()
{
    TestHost host;
    // Legal is on the second level, so three more reach the fifth, which is the deepest allowed. A
    // refused department gives the ID 0.
    ulong deepest = Legal;
    for (const char* name : {"3", "4", "5"})
        deepest = host->Departments().AddDepartment(deepest, name);
    QVERIFY(deepest != 0);
    QCOMPARE(host->Departments().AddDepartment(deepest, "6"), 0);
    QCOMPARE(host->Departments().AddDepartment(99, "Orphan"), 0);
    QCOMPARE(host->Departments().RenameDepartment(Legal, "Law"), 0);
    QVERIFY(host->DeletePerson(PersonId(160)));
    QCOMPARE(host->Users().GetPersonDepSzie(Engineering), 199);
    host.Restart();

    VornModel::ACSUserDataManager& users = host->Users();
    // The new name of Legal appears in the paths of the departments below it.
    QCOMPARE(users.ChangeDepStuToString(users.GetMapDepartmentInfo().at(deepest)), "Company/Law/3/4/5");
    QCOMPARE(users.GetPersonCode(PersonId(160)), 0);
    // Persons in the branch keep a department from being removed. Legal has none and goes together
    // with the three levels below it, as the list at the end shows.
    QVERIFY(host->Departments().RemoveDepartment(Company) != 0);
    QVERIFY(host->Departments().RemoveDepartment(Engineering) != 0);
    QCOMPARE(host->Departments().RemoveDepartment(Legal), 0);

    std::vector<ulong> below;
    users.GetChildDepIDByDepID(Company, below);
    QCOMPARE(below, (std::vector<ulong>{Engineering, Firmware, Sales}));
}

void StoreTest::HostileTextsAreOnlyTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("percent") << "%";
    // The percent sign and the underscore are wildcards in a LIKE pattern and the backslash is a
    // common escape for them. All three have to be found as plain characters.
    QTest::newRow("underscore") << "_";
    QTest::newRow("backslash") << "\\";
    QTest::newRow("statement") << "'; DROP TABLE event; --";
    QTest::newRow("always true") << "\" OR 1=1 OR \"";
    // The length is given because the text would otherwise end at the null character.
    QTest::newRow("null character") << QString::fromUtf8("a\0b", 3);
    QTest::newRow("beyond Latin") << "门 🚪";
}

void StoreTest::HostileTextsAreOnlyTexts()
{
    QFETCH(QString, text);
    const std::string narrow = text.toStdString();
    TestHost host;
    uint32_t id = 5;
    // The text is stored next to "plain", which a wildcard or an injected condition would find
    // too. One hit therefore means that the text was taken literally.
    for (const QString& name : {text, QString("plain")}) {
        EventLogInfo_t event;
        event.nDoorNo = static_cast<int32_t>(id);
        event.strPersonName = event.strPersonID = name.toStdString();
        QVERIFY(host->AddEvents({event}));
        QCOMPARE(host->Data().AddTimeTemplate(MakeTemplate(id, name.toStdString())), 0);
        QCOMPARE(host->Rules().AddMultiDoorLock(MakeLock(id++, MainGate, name)), ResultOk);
    }
    host.Restart();

    std::list<Template> templates;
    host->Data().QueryTimeTemplates(narrow, templates);
    QVERIFY(templates.size() == 1 && templates.front().name == narrow);

    std::vector<AcsMultiDoorLock_t> locks;
    host->Rules().QueryMultiDoorLockInfo(20, 1, text, locks);
    QVERIFY(locks.size() == 1 && locks.front().name == text);

    EventLogQueryCond_t condition;
    condition.strPersonName = condition.strPersonID = condition.strCardNo = narrow;
    std::vector<EventLogInfo_t> events;
    QCOMPARE(host->Data().QueryAccessRecords(condition, nullptr, 0, 20, events, 0), 0);
    QVERIFY(events.size() == 1 && events.front().strPersonName == narrow);
    // No person has any of these texts. The percent sign as a wildcard would count everybody.
    QCOMPARE(CountPersons(host, text, ""), 0);
}

void StoreTest::ARefusedWriteChangesNothingAndOnlyRealWritesCount()
{
    TestHost host;
    Recorder recorder(host);
    QCOMPARE(host->Rules().AddMultiCardUserGroup(MakeGroup(1, "Before", {1, 2})), ResultOk);

    // The second real write from here on is to fail. The calls that change nothing must not use up
    // the count, or the refusal would strike too early.
    host->RefuseStoreWrite(2);
    QCOMPARE(host->Data().AddTemplateToDevice(0, MainGate, 0), 0);
    QCOMPARE(host->Data().RemoveTemplateFromDevice(AllDayTemplate, MainGate), 0);
    QCOMPARE(host->Users().RemoveNoUseDoorReader({}), 0);
    // The first real write. The refusal is still waiting after it and strikes the edit of the
    // group.
    QCOMPARE(host->Data().AddTemplateToDevice(AllDayTemplate, MainGate, 0), 0);
    QVERIFY(host->IsStoreRefusalPending());
    QCOMPARE(host->Rules().EditMultiCardUserGroup(MakeGroup(1, "After", {3}), nullptr), ResultFailed);
    QVERIFY(!host->IsStoreRefusalPending());

    std::vector<AcsMultiCardOpenDoorUserGroup_t> groups;
    host->Rules().GetMultiCardUserGroup(groups);
    // Name and members are as before, so the failed edit has not changed the copy in memory
    // either.
    QVERIFY(groups.at(0).name == "Before" && groups.at(0).memberCount == 2);

    host->RefuseStoreWrite(1);
    QVERIFY(!host->DeleteDevice(MainGate));
    // The deletion failed in the store, so the controller keeps its connection and nobody is told
    // of a deletion.
    QVERIFY(host->Devices().IsDeviceOnline(MainGate));
    QCOMPARE(recorder.TakeLines(), QStringList());
}

void StoreTest::AStoreThatAnotherConnectionLocksFailsItsWritesOnly()
{
    using namespace std::chrono_literals;
    TestHost host;
    // The lock takes effect at the second write: the first succeeds, and the store is not locked
    // right after it.
    host->LockStore(2, 20ms);
    QCOMPARE(host->Data().AddTemplateToDevice(WorkDayTemplate, MainGate, 0), 0);
    QVERIFY(!host->IsStoreLocked());
    QVERIFY(host->Data().AddTemplateToDevice(WeekendTemplate, MainGate, 0) != 0);
    QVERIFY(host->IsStoreLocked());
    QVERIFY(host->Data().AddTimeTemplate(MakeTemplate(5)) != 0);
    // Reading goes on under the lock, and the template that was refused has not got a place in
    // memory.
    QCOMPARE(PlaceOf(host, WorkDayTemplate, MainGate), 1);
    QCOMPARE(PlaceOf(host, WeekendTemplate, MainGate), 0);

    // The lock is a real one: no other connection can write either.
    SQLite::Database other(host.folder.filePath("data/store.db").toStdString(), SQLite::OPEN_READWRITE);
    // BEGIN IMMEDIATE asks for the write lock at once, so it fails without any change to the
    // tables.
    QVERIFY_EXCEPTION_THROWN(other.exec("BEGIN IMMEDIATE"), SQLite::Exception);

    host->LockStore(0);
    QVERIFY(!host->IsStoreLocked());
    QCOMPARE(host->Data().AddTemplateToDevice(WeekendTemplate, MainGate, 0), 0);
    // The same call works after the release and gets place 2, the next after the 1 of the first
    // template.
    QCOMPARE(PlaceOf(host, WeekendTemplate, MainGate), 2);
}

void StoreTest::PasswordsAreSealed()
{
    TestHost host;
    const QByteArray secret = "73519864";
    QCOMPARE(host->Data().SaveDoorSuperPassword(MakePassword(1, secret.toStdString())), 0);
    // Looks at every file below the host's folder and not just at the store, since a log or a side
    // file of the database could hold the text as well.
    for (QDirIterator files(host.folder.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(!file.readAll().contains(secret), qPrintable(file.fileName()));
    }

    const QFileInfo key = QDir(host.options.configDir).entryInfoList(QDir::Files).value(0);
    // Qt reports the rights of the owner and again those of the current user. Together they mean
    // 0600 for the key and 0700 for its folder, with nothing for group and others.
    QCOMPARE(key.permissions(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    QCOMPARE(QFileInfo(host.options.configDir).permissions(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                                  | QFile::ReadUser | QFile::WriteUser
                                                                  | QFile::ExeUser);

    host.Restart();
    AcsDoorPassword_t password;
    QVERIFY(!host->Data().GetDoorSuperPassword(MainGate, 0, password));
    // The restarted host can only open the password with the key from the file.
    QVERIFY(host->Data().GetDoorSuperPassword(MainGate, 1, password));
    QVERIFY(password.enabled && password.password == secret.toStdString());

    QVERIFY(QFile::remove(key.filePath()));
    // The key is gone while the host runs, and saving makes do with a new one. What was sealed
    // before cannot be opened with it, so losing the file loses the earlier passwords.
    QCOMPARE(host->Data().SaveDoorSuperPassword(MakePassword(2, "")), 0);
    QVERIFY2(!host->Data().GetDoorSuperPassword(MainGate, 1, password), "It was sealed under the lost key");
}

void StoreTest::AKeyThatIsNoKeyFileIsRefusedUnread_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("problem");
    // Before, a FIFO held the window in open() for ever, and a device filled the memory.
    QTest::newRow("a FIFO") << "fifo"
                            << "it is not a regular file";
    QTest::newRow("a link to a device") << "device"
                                        << "it is not a regular file";
    QTest::newRow("longer than a key") << "long"
                                       << "it has more than 32 bytes, the most that it may have";
}

void StoreTest::AKeyThatIsNoKeyFileIsRefusedUnread()
{
    QFETCH(QString, kind);
    QFETCH(QString, problem);
    TestHost host;
    // Saving a first password creates the key file, which is how the test learns its path.
    QCOMPARE(host->Data().SaveDoorSuperPassword(MakePassword(1, "73519864")), 0);
    const QString key = QDir(host.options.configDir).entryInfoList(QDir::Files).value(0).filePath();
    QVERIFY(QFile::remove(key));
    if (kind == "fifo")
        QVERIFY(::mkfifo(QFile::encodeName(key).constData(), 0600) == 0);
    else if (kind == "device")
        QVERIFY(QFile::link("/dev/zero", key));
    else if (QFile file(key); !file.open(QIODevice::WriteOnly) || file.write(QByteArray(33, 'k')) != 33)
        QFAIL("Cannot write the key");

    AcsDoorPassword_t password;
    // The call has to come back with false, without waiting for the FIFO or reading the device to
    // an end that never comes. The reason goes to the log.
    QVERIFY(!host->Data().GetDoorSuperPassword(MainGate, 1, password));
    QFile log(host.options.dataDir + "/ostrel.log");
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString line = "Cannot read the key of the door passwords " + key + ": " + problem;
    QVERIFY2(QString::fromUtf8(log.readAll()).contains(line), qPrintable(line));
}

void StoreTest::ThreadsAgree()
{
    constexpr uint32_t Threads = 4;
    constexpr uint32_t Rounds = 20;
    TestHost host;
    const auto work = [&](uint32_t thread) {
        bool sound = true;
        for (uint32_t round = 0; round < Rounds; ++round) {
            // Gives each thread twenty IDs of its own: the first has 5 to 24, the last 65 to 84.
            const uint32_t id = 5 + thread * Rounds + round;
            const std::string name = std::to_string(id);
            ChannelInfo door;
            // The chain stops at the first step that fails, and &= keeps that failure over the
            // later rounds. Each thread renames its own door, so the name read back must be the
            // one it has just set.
            sound &= host->Data().AddTimeTemplate(MakeTemplate(id)) == 0
                     && host->Data().AddTemplateToDevice(id, MainGate, 0) == 0
                     && host->Rules().RightDataDownDeviceAntiPass(MainGate, id)
                     && host->Devices().SetChannelName(Door(MainGate, thread), name) == 0
                     && host->Devices().GetChannelInfo(Door(MainGate, thread), door) == 0 && door.name == name;
        }
        return sound;
    };

    std::vector<std::future<bool>> results;
    for (uint32_t thread = 0; thread < Threads; ++thread)
        results.push_back(std::async(std::launch::async, work, thread));
    // The threads report by their result, as a QVERIFY inside them would only leave the lambda. If
    // this one returns early, the destructors of the futures still wait for the threads before the
    // host goes.
    for (std::future<bool>& result : results)
        QVERIFY(result.get());

    // The controller has to hold all 80 templates, each at the place that the store names for it.
    // Two threads that got the same place would leave fewer.
    const auto held = host->ControllerOf(MainGate).State().templates;
    QCOMPARE(held.size(), Threads * Rounds);
    for (const auto& [place, timeTemplate] : held)
        QCOMPARE(host->Data().GetTemplateIndexOnDevice(timeTemplate.id, MainGate), place);
}

void StoreTest::TheDoorByDoorRuleSavedLastIsKnownAlsoInAnOlderStore()
{
    TestHost host;
    // The host has to let go of the store before another connection changes its tables. The inner
    // block closes that connection again before the restart.
    host.Stop();
    {
        // The store as the second version of the program left it.
        SQLite::Database store((host.options.dataDir + "/store.db").toStdString(), SQLite::OPEN_READWRITE);
        // user_version is the number that SQLite keeps for the program in the database file. Set
        // back to 2, with the table gone, it makes the next start create the table.
        store.exec("DROP TABLE anti_passback_saved_last; PRAGMA user_version = 2");
    }
    host.Restart();
    // Each start has a rule service of its own.
    const auto saved = [&] {
        return dynamic_cast<StandIn::RuleService&>(host->Rules()).DoorByDoorAntiPassBacksSavedLast();
    };
    using Saved = std::map<int64_t, uint32_t>;

    AcsAntiPassBack_t rule;
    for (const uint32_t id : {1U, 2U, 3U}) {
        rule.nID = id;
        rule.nDeviceID = Tower;
        rule.nDeviceLevel = id == 3 ? 1 : 0;
        QCOMPARE(host->Rules().AddAntiPassBack(rule), ResultOk);
    }
    // Rule 3 was saved last but applies to the whole device, so the answer stays with rule 2.
    QCOMPARE(saved(), (Saved{{Tower, 2}}));
    QVERIFY(host->Rules().GetAntiPassBackByID(rule, 1));
    // Saving rule 1 again without a change is enough to make it the last one, and the restart has
    // to keep that.
    QCOMPARE(host->Rules().EditAntiPassBack(rule), ResultOk);
    host.Restart();
    QCOMPARE(saved(), (Saved{{Tower, 1}}));

    QCOMPARE(host->Rules().RemoveAntiPassBack(3), ResultOk);
    QCOMPARE(saved(), (Saved{{Tower, 1}}));
    // Removing a door-by-door rule leaves 0 for the controller, even though rule 1 was the one
    // saved last. Removing the device-wide rule 3 changed nothing.
    QCOMPARE(host->Rules().RemoveAntiPassBack(2), ResultOk);
    QCOMPARE(saved(), (Saved{{Tower, 0}}));
}

QTEST_GUILESS_MAIN(StoreTest)
void StoreTest::ChangesUnderWayOutlastTheProgramAlsoInAnOlderStore()
{
    TestHost host;
    host.Stop();
    {
        // The store as the first version of the program left it.
        SQLite::Database store((host.options.dataDir + "/store.db").toStdString(), SQLite::OPEN_READWRITE);
        // Without this table and with the number 1, the store has to be brought up to date by the
        // next start before the journal can be used.
        store.exec("DROP TABLE change_under_way; PRAGMA user_version = 1");
    }
    host.Restart();

    // The length is given because the bytes begin with a null. The 13 include the one that closes
    // the literal, so the record has a null at both ends to keep.
    const QByteArray record("\0\x01 any bytes", 13);
    const int64_t first = host->Journal().BeginChange(1, "kind", record);
    const int64_t second = host->Journal().BeginChange(2, "other kind", {});
    QVERIFY(first > 0 && second > first);
    host.Restart();

    std::vector<ChangeUnderWay> changes;
    host->Journal().GetChangesUnderWay(changes);
    // Both changes were never ended, so the restarted host still lists them, in the order in which
    // they began.
    QCOMPARE(changes.size(), std::size_t(2));
    QCOMPARE(changes[0].id, first);
    QCOMPARE(changes[0].deviceId, int64_t(1));
    QCOMPARE(changes[0].kind, std::string("kind"));
    QCOMPARE(changes[0].record, record);
    QCOMPARE(changes[1].kind, std::string("other kind"));

    QCOMPARE(host->Journal().EndChange(first), 0);
    // Ending a change that is already gone counts as success, so the call can be repeated.
    QCOMPARE(host->Journal().EndChange(first), 0);
    host->Journal().GetChangesUnderWay(changes);
    // The vector still held two entries from before, so the call replaces its content and does not
    // add to it.
    QCOMPARE(changes.size(), std::size_t(1));
    QCOMPARE(changes[0].id, second);
}

#include "StoreTest.moc"
