/*
 * Checks how a site is read from its JSON file and what a host makes of it. Two data-driven tests
 * build a host on a faulty file, catch the std::runtime_error and look at its text; they also
 * require that no data folder has been created. The others start from a valid site and look at the
 * controllers, rules and events that result. The large site is only read and never started.
 */
#include "services/site/SiteFile.h"

#include "TestHost.h"
#include "util/QSystem.h"

#include <QDateTime>
#include <QDir>

#include <sys/stat.h>

using namespace Tolvane;

namespace {

// The newest event comes first, on which the use of front() and back() in TheDemoHasAPast relies.
std::vector<EventLogInfo_t> AllEvents(TestHost& host)
{
    std::vector<EventLogInfo_t> events;
    host->Data().QueryAccessRecords({}, nullptr, IAcsDataManager::AllPages, 0, events, 0);
    return events;
}

} // namespace

class SiteFileTest : public QObject
{
    Q_OBJECT

private slots:
    void AFaultIsNamedAndLeavesNothing_data();
    void AFaultIsNamedAndLeavesNothing();
    void ASiteThatIsNoFileOrPassesItsCapIsRefusedUnread_data();
    void ASiteThatIsNoFileOrPassesItsCapIsRefusedUnread();
    void SubControllersNumberTheirReadersThroughTheDevice();
    void TheDemosRulesAreOnItsControllers();
    void TheDemoHasAPast();
    void TheLargeSiteHasItsSize();
};

void SiteFileTest::AFaultIsNamedAndLeavesNothing_data()
{
    const QByteArray gate = R"({"id": 1, "name": "Gate", "doors": ["A", "B"]})";
    // Wraps the rules in a site that is valid otherwise, with controller 1, its doors 0 and 1 and
    // one person, so that only the rule can be at fault.
    const auto withRules = [&](const QByteArray& rules) {
        return QByteArray(R"({"controllers": [)" + gate + R"(], "persons": [{}], "rules": {)" + rules + "}}");
    };
    const QByteArray firstCard = R"({"controller": 1, "door": 0, "persons": [1]})";

    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("place");
    // The list opened on the third line is closed by a brace, and the message must name that line.
    QTest::newRow("syntax") << QByteArray("{\n\"seed\": 1,\n\"persons\": [}\n") << "at line 3:";
    QTest::newRow("no object") << QByteArray("[]") << "expected an object";
    // An unknown member is an error and not passed over. Positions count from 0, so the second
    // person is persons[1].
    QTest::newRow("misspelt member") << QByteArray(R"({"persons": [{}, {"cuont": 2}]})") << "persons[1].cuont";
    // The raw string keeps the backslash, so it is the JSON reader that makes a line break of it.
    // The message shows a blank instead, as it has to stay on one line.
    QTest::newRow("line break in a key") << QByteArray(R"({"a\nb": 1})") << "at a b:";
    QTest::newRow("missing") << QByteArray(R"({"controllers": [{"id": 1}]})") << "controllers[0].name: missing";
    QTest::newRow("wrong type") << QByteArray(R"({"persons": [{"count": 1.5}]})") << "persons[0].count";
    // The first entry is valid by itself, so the fault lies with the second.
    QTest::newRow("id twice") << QByteArray(R"({"controllers": [)" + gate + ',' + gate + "]}") << "controllers[1].id";
    QTest::newRow("own parent") << QByteArray(R"({"departments": [{"id": 1, "name": "A", "parent": 1}]})")
                                << "departments[0].parent";
    QTest::newRow("events of nobody") << QByteArray(R"({"events": {"count": 1, "days": 1}})") << "at events:";
    QTest::newRow("backward time") << QByteArray(
        R"({"templates": [{"name": "T", "days": ["mon"], "times": ["09:00-08:00"]}]})")
                                   << "templates[0].times[0]";
    // The gate has two doors. Reader 4 is accepted and 5 is not, so the place ends in [1], the
    // second number of the second group.
    QTest::newRow("no such reader") << withRules(
        R"("antiPassBack": [{"name": "R", "controller": 1, "readers": [[1], [4, 5]]}])")
                                    << "rules.antiPassBack[0].readers[1][1]";
    // The rule names a group that the site does not define.
    QTest::newRow("no such group") << withRules(
        R"("multiCard": [{"controller": 1, "door": 0, "groups": [{"name": "G"}]}])")
                                   << "rules.multiCard[0].groups[0].name";
    // Both rules are for door 0 of controller 1, and a door can have only one of them.
    QTest::newRow("door taken") << withRules(R"("firstCard": [)" + firstCard + ',' + firstCard + ']')
                                << "rules.firstCard[1].door";
    // The escape is valid JSON, so the refusal has to come from the check of the text and not from
    // the syntax.
    QTest::newRow("NUL in a name") << QByteArray(R"({"persons": [{}, {"name": "Ga\u0000te"}]})")
                                   << "persons[1].name: a text may not hold the character NUL";

    // Each of these asks for far more than a site may have, in a few bytes.
    const QByteArray manyRecords = R"({"id": 1, "count": 1000, "name": "C%1", "doors": ["D"], "records": )"
                                   R"({"cards": 1000000, "logs": 1000000, "alarms": 1000000}})";
    // The first entry alone makes exactly 1,000 controllers, which is allowed, and the next one is
    // too many. Its ID 5000 keeps clear of those of the first entry, so that no double ID is
    // reported instead.
    QTest::newRow("too many controllers")
        << QByteArray(R"({"controllers": [{"id": 1, "count": 1000, "name": "A%1", "doors": ["D"]},
                                          {"id": 5000, "name": "B", "doors": ["D"]}]})")
        << "controllers[1].id: a site has at most 1,000 controllers";
    QTest::newRow("too many records waiting") << QByteArray(R"({"controllers": [)" + manyRecords + "]}")
                                              << "controllers[0].records.logs: a site has at most 1,000,000 records";
    // 31 doors and one more make 32 for each of 1,000 controllers, which is 32,000 in all.
    QTest::newRow("too many doors") << QByteArray(
        R"({"controllers": [{"id": 1, "count": 1000, "name": "C%1", "doors": [)" + QByteArray("\"D\",").repeated(31)
        + R"("D"]}]})") << "controllers[0].doors: a site has at most 10,000 doors and alarm inputs";
    QTest::newRow("too many persons") << QByteArray(R"({"persons": [)" + QByteArray(R"({"count": 100000},)") + "{}]}")
                                      << "persons[1]: a site has at most 100,000 persons";
    // Lists the controllers 1 to 1000 for the rights in the next row.
    QByteArray everyController = "1";
    for (int id = 2; id <= 1000; ++id)
        everyController += ',' + QByteArray::number(id);
    // The first entry has 1,000 persons with the two doors of one controller, which makes 2,000.
    // The second has 500 persons with 1,000 controllers of two doors, which makes 1,000,000 and
    // would just fit alone. Only the sum passes the cap, hence persons[1].
    QTest::newRow("too many rights") << QByteArray(
        R"({"controllers": [{"id": 1, "count": 1000, "name": "C%1", "doors": ["D", "E"]}],
            "persons": [{"count": 1000, "rights": [1]}, {"count": 500, "rights": [)"
        + everyController + "]}]}") << "persons[1].rights: a site has at most 1,000,000 doors in the rights";
    // As written the name has 40 bytes, and 100,000 of them make just the 4,000,000 allowed. The
    // first entry is refused all the same, so the longer numbers put in for %1 have to be counted.
    // It is also refused before the entries after it pass the cap on persons.
    QTest::newRow("names too long") << QByteArray(
        R"({"persons": [)"
        + QByteArray(R"({"count": 100000, "name": ")" + QByteArray("%1").repeated(20) + R"("},)").repeated(10) + "{}]}")
                                    << "persons[0].name: a site has at most 4,000,000 bytes in the names";
    // One more than the cap. The controller and the person are there so that the events have
    // somebody and somewhere to happen.
    QTest::newRow("too many events") << QByteArray(R"({"controllers": [{"id": 1, "name": "C", "doors": ["D"]}],
                                                       "persons": [{}], "events": {"count": 2000001, "days": 1}})")
                                     << "events.count: a site has at most 2,000,000 events";
    // The blanks alone make 4,000,000 bytes, and the few characters around them pass the cap. They
    // are valid JSON, so only the size is at fault.
    QTest::newRow("too large a file") << QByteArray(R"({"seed": 1,)" + QByteArray(4'000'000, ' ') + "}")
                                      << "it has more than 4,000,000 bytes, the most";
}

void SiteFileTest::AFaultIsNamedAndLeavesNothing()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, place);
    const QTemporaryDir folder;
    QFile site(folder.filePath("site.json"));
    // Unbuffered, because the file is still open when the host reads it: the text must have
    // reached the file by then.
    QVERIFY(site.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && site.write(text) > 0);

    QString error;
    // If no exception comes, the error stays empty and the check for the file's name fails.
    try {
        const StandIn::Host host({folder.filePath("data"), {}, site.fileName()});
    } catch (const std::runtime_error& thrown) {
        error = thrown.what();
    }
    QVERIFY2(error.contains(site.fileName()) && error.contains(place) && !error.contains('\n'), qPrintable(error));
    // The site has to be checked completely before anything is created, or a failed start would
    // leave half a store behind.
    QVERIFY(!QFileInfo::exists(folder.filePath("data")));
}

void SiteFileTest::ASiteThatIsNoFileOrPassesItsCapIsRefusedUnread_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("problem");
    // A device and a sparse file would each give gigabytes, and a FIFO that nobody writes to would be waited for.
    QTest::newRow("a link to a device") << "device"
                                        << "it is not a regular file";
    QTest::newRow("a FIFO") << "fifo"
                            << "it is not a regular file";
    QTest::newRow("a sparse file") << "sparse"
                                   << "it has more than 4,000,000 bytes, the most that it may have";
}

void SiteFileTest::ASiteThatIsNoFileOrPassesItsCapIsRefusedUnread()
{
    QFETCH(QString, kind);
    QFETCH(QString, problem);
    const QTemporaryDir folder;
    const QString site = folder.filePath("site.json");
    // The last condition does the work itself: it makes the file and is true only when that fails.
    // Changing the size without writing makes a file of 2 GiB that takes hardly any space. qint64
    // is needed because 2 << 30 does not fit an int.
    if (kind == "device")
        QVERIFY(QFile::link("/dev/zero", site));
    else if (kind == "fifo")
        QVERIFY(::mkfifo(QFile::encodeName(site).constData(), 0600) == 0);
    else if (QFile file(site); !file.open(QIODevice::WriteOnly) || !file.resize(qint64{2} << 30))
        QFAIL("Cannot make a sparse file");

    QString error;
    try {
        const StandIn::Host host({folder.filePath("data"), {}, site});
    } catch (const std::runtime_error& thrown) {
        error = thrown.what();
    }
    // The whole text is compared here, as these faults have no place within the file.
    QCOMPARE(error, "Site file " + site + ": " + problem);
    QVERIFY(!QFileInfo::exists(folder.filePath("data")));
}

void SiteFileTest::SubControllersNumberTheirReadersThroughTheDevice()
{
    TestHost host;
    // No file has this name, so the restart succeeds only if the site comes from the store and not
    // from its file.
    host.options.siteFile = "not read again";
    host.Restart();

    std::vector<int64_t> expanded;
    host->Expander().GetAllInExpandListDevice(expanded);
    QCOMPARE(expanded, std::vector{TestSite::Tower});

    VornModel::ACSTreeModelExpand::tagACSSubControlInfo upper;
    QVERIFY(host->Expander().GetSubControlInfo(TestSite::Tower, 2, upper));
    QVERIFY(upper.name == "Upper" && upper.connected && upper.twoWay);
    // Each door has two readers, one for each way, and the numbers run on over the whole device:
    // door 2 starts at 2 * 2 + 1 = 5, door 3 at 7. Numbers that began anew for each sub-controller
    // would give 1 to 4 here.
    QCOMPARE(upper.doors, (std::map<int, QStringList>{{2, {"5", "6"}}, {3, {"7", "8"}}}));
}

void SiteFileTest::TheDemosRulesAreOnItsControllers()
{
    TestHost host(OSTREL_SITES "demo.json");
    // Asks the store for the template's place and looks whether the controller holds the same
    // template there, so that the two sides are compared. A place that the controller lacks gives
    // an empty entry and thus false.
    const auto holds = [&](int64_t deviceId, uint32_t templateId) {
        const int place = host->Data().GetTemplateIndexOnDevice(templateId, deviceId);
        return host->ControllerOf(deviceId).State().templates[place].id == templateId;
    };

    std::vector<AcsAntiPassBack_t> routes;
    host->Rules().QueryAntiPassBackInfo(20, 1, "", routes);
    // The first route works door by door and the second for the whole device. The controller keeps
    // them in different fields, so each is looked up in its own.
    QVERIFY(routes.size() == 2 && !routes[0].nDeviceLevel && routes[1].nDeviceLevel);
    QCOMPARE(host->ControllerOf(routes[0].nDeviceID).State().doorAntiPassBack, (std::map<int, bool>{{3, true}}));
    QVERIFY(host->ControllerOf(routes[1].nDeviceID).State().deviceAntiPassBack.at(0).enable);
    QVERIFY(holds(routes[0].nDeviceID, routes[0].nTimeTemplateID));
    QVERIFY(holds(routes[1].nDeviceID, routes[1].nTimeTemplateID));

    std::vector<AcsMultiDoorLock_t> locks;
    host->Rules().QueryMultiDoorLockInfo(20, 1, "", locks);
    // The second lock is an AB lock, which the controller also keeps apart from the ordinary ones.
    QVERIFY(locks.size() == 2 && locks[1].abLock && holds(locks[1].deviceId, locks[1].periodId));
    QCOMPARE(host->ControllerOf(locks[0].deviceId).State().interDoorLocks.count(locks[0].id), 1);
    QVERIFY(host->ControllerOf(locks[1].deviceId).State().abLocks.at(0).enable);

    AcsFirstEnterCard_t firstCard;
    QVERIFY(host->Rules().GetFirstEnterByID(firstCard, 1) && holds(firstCard.deviceId, firstCard.templateId));
    QCOMPARE(host->ControllerOf(firstCard.deviceId).State().firstCardRules.at(0).personIds.size(), 3);

    std::vector<AcsMultiCard_t> multiCards;
    host->Rules().QueryMultiCardInfo(20, 1, "vault", multiCards);
    QCOMPARE(host->ControllerOf(multiCards.at(0).deviceId).State().multiCardRules.at(1).groups.size(), 2);
}

void SiteFileTest::TheDemoHasAPast()
{
    // Taken before the host starts, because the demo's past is laid out relative to the time of
    // the start. The limits below hold however long the start takes.
    const QDateTime start = QDateTime::currentDateTime();
    TestHost host(OSTREL_SITES "demo.json");
    const std::vector<EventLogInfo_t> events = AllEvents(host);
    QCOMPARE(events.size(), 4000);
    // Times in this format sort as texts in the same order as in time, so comparing the strings is
    // enough.
    QVERIFY(events.front().strTime < QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss").toStdString());
    QVERIFY(events.back().strTime > start.addDays(-31).toString("yyyy-MM-dd").toStdString());

    std::set<int> codes;
    std::set<QString> pictures;
    for (const EventLogInfo_t& event : events) {
        codes.insert(event.nEventCode);
        // Made anew for each event, so that nothing of the person before can stand in for one that
        // is not found.
        VornModel::_PERSON person;
        host->Users().GetPersonByID(QString::fromStdString(event.strPersonID), person);
        QCOMPARE(person.name.toStdString(), event.strPersonName);
        // Adds two paths, the picture of the event and the portrait of its person. The set keeps
        // each path once, so that no file is checked twice.
        if (!event.strPicName.empty())
            pictures.insert({"ACSEventPic/" + QString::fromStdString(event.strPicName), "PersonPic/" + person.photos});
    }
    QVERIFY2(codes.count(108) && codes.count(120) && codes.count(179), "A normal one, a refusal and an alarm");
    QVERIFY(!pictures.empty());
    for (const QString& picture : pictures)
        QVERIFY2(QFile::exists(QGetPictureDirPath() + picture), qPrintable(picture));

    const auto waiting = host->ControllerOf(1).Records();
    QCOMPARE(waiting->cards.size(), 420);
    // The oldest waiting record has to be younger than three days, or a pull with the proposed
    // range would miss it.
    QVERIFY2(waiting->cards.front().timeMs > start.addDays(-3).toMSecsSinceEpoch(), "The range that a pull proposes");
}

void SiteFileTest::TheLargeSiteHasItsSize()
{
    // Reads the file without starting a host, so the million events are only counted in its
    // settings and never made.
    const StandIn::Site site = StandIn::ReadSiteFile(OSTREL_SITES "large.json");
    int doors = 0;
    for (const StandIn::DeviceRecord& device : site.devices)
        doors += device.ChannelCount(ChannelType::Door);
    QCOMPARE(site.devices.size(), 50);
    QCOMPARE(doors, 200);
    QCOMPARE(site.persons.size(), 10'000);
    QCOMPARE(site.history.count, 1'000'000);
}

QTEST_GUILESS_MAIN(SiteFileTest)
#include "SiteFileTest.moc"
