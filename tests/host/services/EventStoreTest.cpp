/*
 * Stores a handful of access events in a fresh test host and checks which of them a query gives
 * back, and in what order. Each event carries a one-letter remark, and Remarks() joins the letters
 * of a result, so that one string comparison covers content and order together. The conditions are
 * built by nesting At(), With() and IdOrCard(). The newest event comes first throughout, which is
 * why the full day reads "edcba".
 */
#include "TestHost.h"

using namespace TestSite;

namespace {

/// The remark tells the events apart.
EventLogInfo_t Event(const std::string& remark, const std::string& clock, int64_t deviceId, int door, int code,
                     int person = 0, const std::string& name = {})
{
    // Person 0 means nobody: the ID and the card number then stay as they are in a new event.
    EventLogInfo_t event;
    event.strRemark = remark;
    event.strTime = "2030-01-01 " + clock;
    event.nDeviceID = deviceId;
    event.nDoorNo = door;
    event.nEventCode = code;
    event.strPersonName = name;
    if (person != 0) {
        event.strPersonID = PersonId(person).toStdString();
        event.strCardNo = CardOf(person).toStdString();
    }
    return event;
}

// The events are not in the order of their times, b stands before a, so that "edcba" can only come
// from sorting by time.
const std::vector Day{
    Event("b", "09:00:00", MainGate, 1, 108, 2, "Zoë Öst"), Event("a", "08:00:00", MainGate, 0, 108, 1, "Ann Lee"),
    Event("c", "10:00:00", MainGate, 0, 2), // The alarm input, which shares its number with the first door.
    Event("d", "11:00:00", Tower, 0, 120, 171, "Lee Wong"), Event("e", "12:00:00", Annex, 1, 101)};

std::vector<EventLogInfo_t> Query(TestHost& host, const EventLogQueryCond_t& condition,
                                  int page = IAcsDataManager::AllPages, int rows = 0, int32_t* count = nullptr)
{
    // A QTest macro leaves its function with a plain return, which a function with a result does
    // not allow. A failed query therefore ends the whole program through qFatal.
    std::vector<EventLogInfo_t> events;
    if (host->Data().QueryAccessRecords(condition, count, page, rows, events, host->Users().GetCardShowType()) != 0)
        qFatal("The query failed");
    return events;
}

QString Remarks(const std::vector<EventLogInfo_t>& events)
{
    QString remarks;
    for (const EventLogInfo_t& event : events)
        remarks += QString::fromStdString(event.strRemark);
    return remarks;
}

EventLogQueryCond_t At(const std::vector<std::string>& devices, const std::vector<std::string>& doors)
{
    EventLogQueryCond_t condition;
    condition.vecDevice = devices;
    condition.vecDoor = doors;
    return condition;
}

// Takes the condition by value and gives back the changed copy, so that calls can be nested: the
// inner call sets one field and the outer one adds the next.
EventLogQueryCond_t With(std::string EventLogQueryCond_t::*field, const std::string& text,
                         EventLogQueryCond_t condition = {})
{
    condition.*field = text;
    return condition;
}

// Puts the same text into both fields. The rows "ID" and "card" show that an event fits when
// either of them matches.
EventLogQueryCond_t IdOrCard(const std::string& text)
{
    return With(&EventLogQueryCond_t::strCardNo, text, With(&EventLogQueryCond_t::strPersonID, text));
}

} // namespace

// QTest keeps the values of a column as QVariant, which needs the type to be known to Qt's
// meta-object system.
Q_DECLARE_METATYPE(EventLogQueryCond_t)

class EventStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void Filters_data();
    void Filters();
    void CardsMatchInTheirShownForm();
    void EventsFollowRenamesAndOutliveTheirDevice();
    void PagesAgreeInAnyOrder();
};

void EventStoreTest::Filters_data()
{
    using Cond = EventLogQueryCond_t;
    QTest::addColumn<Cond>("condition");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << Cond() << "edcba";
    // Both limits are the exact times of events, b at 09:00 and d at 11:00, and both events belong
    // to the result.
    QTest::newRow("both ends of the range")
        << With(&Cond::strStartTime, Day[0].strTime, With(&Cond::strEndTime, Day[3].strTime)) << "dcb";
    QTest::newRow("one code") << With(&Cond::strEventCodes, "108") << "ba";
    // Codes are compared whole: d has 120, which contains a 2 and a 0, and must not appear.
    QTest::newRow("several codes") << With(&Cond::strEventCodes, "0,2,101") << "ec";
    QTest::newRow("name") << With(&Cond::strPersonName, "lee") << "da";
    // SQLite's own LIKE ignores case for ASCII letters only, so this row needs a comparison that
    // also knows Ö and ö.
    QTest::newRow("name beyond ASCII") << With(&Cond::strPersonName, "öST") << "b";
    QTest::newRow("ID") << IdOrCard("1002") << "b";
    QTest::newRow("card") << IdOrCard("00ab") << "d";
    QTest::newRow("controller and its door") << At({"Main Gate", "Main Gate"}, {"", "Side Door"}) << "cba";
    // The event c has the same controller and the same number 0, but comes from the alarm input
    // and must stay out.
    QTest::newRow("door") << At({"Main Gate"}, {"Front Door"}) << "a";
    QTest::newRow("alarm input") << At({"Main Gate"}, {"Fire Input"}) << "c";
    // Devices and doors are read in pairs by their position, and an event needs to fit one pair
    // only: b fits the first, e the second.
    QTest::newRow("door and other controller") << At({"Main Gate", "Büro 北门"}, {"Side Door", ""}) << "eb";
    QTest::newRow("door of another controller") << At({"Tower"}, {"Front Door"}) << "";
    QTest::newRow("unknown controller") << At({""}, {""}) << "";
    // Different fields must all fit: e has the code 101 but is at the Annex, d is at the Tower but
    // has the code 120.
    QTest::newRow("together") << With(&Cond::strEventCodes, "108,101", At({"Main Gate", "Tower"}, {"", ""})) << "ba";
}

void EventStoreTest::Filters()
{
    QFETCH(EventLogQueryCond_t, condition);
    QFETCH(QString, expected);
    TestHost host;
    QVERIFY(host->AddEvents(Day));
    QCOMPARE(Remarks(Query(host, condition)), expected);

    // The count is that of all matches, not of the one row asked for. It starts at -1 so that a
    // count left unwritten shows even when nothing is expected.
    int32_t count = -1;
    QCOMPARE(Remarks(Query(host, condition, 0, 1, &count)), expected.left(1));
    QCOMPARE(count, expected.size());
}

void EventStoreTest::CardsMatchInTheirShownForm()
{
    TestHost host;
    QVERIFY(host->AddEvents(Day));
    QCOMPARE(Remarks(Query(host, IdOrCard("354562"))), "");
    // In StoreTest card 1 reads 2684354561 in decimal, which is A0000001 in hexadecimal. So 354562
    // is found in card 2 only from here on, and A000 no longer is.
    host->SetCardShowType(VornModel::CardShowType::Decimal);
    QCOMPARE(Remarks(Query(host, IdOrCard("354562"))), "b");
    QCOMPARE(Remarks(Query(host, IdOrCard("A000"))), "");
    // 1171 is the ID of person 171, not part of the card. The form of the cards does not touch the
    // search by ID.
    QCOMPARE(Remarks(Query(host, IdOrCard("1171"))), "d");
}

void EventStoreTest::EventsFollowRenamesAndOutliveTheirDevice()
{
    TestHost host;
    QVERIFY(host->AddEvents(Day));
    QVERIFY(host->RenameDevice(MainGate, "Gate") && host->RenameDoor(Door(MainGate, 1), "Back"));
    QVERIFY(host->DeleteDevice(Annex));
    host.Restart();

    // The event was stored before the renaming, yet it is found by the new names and carries them.
    const auto renamed = Query(host, At({"Gate"}, {"Back"}));
    QCOMPARE(Remarks(renamed), "b");
    QVERIFY(renamed[0].strDeviceName == "Gate" && renamed[0].strDoorName == "Back");
    // The newest event is e, whose controller has been deleted. Its names can no longer be looked
    // up there and still have to be known.
    const EventLogInfo_t orphan = Query(host, {}).at(0);
    QVERIFY(orphan.strDeviceName == "Büro 北门" && orphan.strDoorName == "Tür 2");
}

void EventStoreTest::PagesAgreeInAnyOrder()
{
    constexpr int Rows = 4;
    TestHost host;
    std::vector<EventLogInfo_t> events;
    // The 26 events fall on seconds 0, 1 and 2 with 8, 9 and 9 of them. The newest second fills
    // two pages of four and begins the third, so the time alone cannot tell where a page starts.
    for (int n = 1; n <= 26; ++n) // Three times only, so that pages end in the middle of a second.
        events.push_back(Event({static_cast<char>('a' + n - 1)}, "08:00:0" + std::to_string(n % 3), 1, 0, n % 2, n));
    QVERIFY(host->AddEvents(events));

    EventLogQueryCond_t condition;
    // With KeepCount the query leaves the caller's count alone, so 77 has to stand to the end.
    condition.nQueryFlag = EventLogQueryCond_t::KeepCount;
    QString all = Remarks(Query(host, condition));
    int32_t count = 77;
    // Page 6 holds the last two events, since 26 is 6 * 4 + 2, and page 7 is empty. Then come a
    // jump back, a repeated page and jumps both ways.
    for (const int page : {0, 1, 2, 3, 4, 5, 6, 7, 2, 3, 3, 1, 5})
        QCOMPARE(Remarks(Query(host, condition, page, Rows, &count)), all.mid(page * Rows, Rows));
    QCOMPARE(count, 77);

    // Where the last page ended means nothing to another query, nor once an event has been added.
    const auto odd = With(&EventLogQueryCond_t::strEventCodes, "1");
    const QString allOdd = Remarks(Query(host, odd));
    Query(host, condition, 0, Rows);
    QCOMPARE(Remarks(Query(host, odd, 1, Rows)), allOdd.mid(Rows, Rows));

    Query(host, condition, 0, Rows);
    QVERIFY(host->AddEvents({Event("!", "09:00:00", MainGate, 0, 0)}));
    // The new event is the newest and moves the others by one: page 1 now begins with the event
    // that ended page 0 before.
    QCOMPARE(Remarks(Query(host, condition, 1, Rows)), all.prepend('!').mid(Rows, Rows));
}

QTEST_GUILESS_MAIN(EventStoreTest)
#include "EventStoreTest.moc"
