/*
 * Turns raw controller values into events and compares the results with literals: names and codes,
 * the channel a record belongs to, the person behind a swipe, the percentage shown while drawing,
 * and the picture found for an event. Swipes start from Granted, are varied by With, pass through
 * ConvertRecords and are folded into one string by Describe. Tables are walked inside a slot, and
 * QCOMPARE leaves the slot at the first mismatch, so the rows after it go unchecked in that run.
 * Slots that need controllers, people or picture folders build a HostFixture of their own; those
 * on static lookups and on DrawProgress do without.
 */
#include "EventCenter/EventPictures.h"
#include "EventCenter/RecordConversion.h"
#include "EventFixture.h"
#include "util/QSystem.h"

using namespace TestSite;

namespace {

// The picture tests spell this moment out again as 20240305120000 in file names and 2024-03-05 in
// folder names, so a change here has to be made there too.
const QString Noon = "2024-03-05 12:00:00";

// A swipe that converts to event 108: the status is true and open method 3 is the card. Without a
// user ID the person can be found through the card alone.
AccessCardRec_t Granted(const QString& card, const QString& userId = {})
{
    AccessCardRec_t record;
    record.deviceId = MainGate;
    record.cardNumber = card;
    record.userId = userId;
    record.time = Noon;
    record.status = true;
    record.openMethod = 3;
    record.readerNumber = 1;
    return record;
}

// Takes the record by value, so the caller's copy stays as it was and one base record can serve a
// whole table. Calls can be nested to change two fields. Field and Value are deduced apart, so an
// int literal may set a field of another arithmetic type.
template<class Field, class Value>
AccessCardRec_t With(AccessCardRec_t record, Field AccessCardRec_t::*field, Value value)
{
    record.*field = value;
    return record;
}

// Relies on a swipe giving a result even when it was refused or its person is unknown. Log lines
// can be dropped, so their test calls ConvertRecords itself.
DrawRecordInfo_t Converted(const AccessCardRec_t& record)
{
    return ConvertRecords(QVector{record}).at(0);
}

// One comparison then covers four fields, and a mismatch prints them together. Empty fields leave
// the bars side by side: "108|||" is a card event with neither person nor card.
QString Describe(const DrawRecordInfo_t& drawn)
{
    return QString::asprintf("%d|%s|%s|%s", drawn.eventCode, drawn.personId.c_str(), drawn.personName.c_str(),
                             drawn.cardNumber.c_str());
}

} // namespace

class EventRecordsTest : public QObject
{
    Q_OBJECT

private slots:
    void eventsHaveANameAndACategory()
    {
        const std::tuple<int, QString, int> events[] = {
            {0, "All", EventCategory::Unnormal},
            {22, "Chassis Intruded", EventCategory::Alarm},
            {104, "Door Open", EventCategory::Normal},
            {139, "Fingerprint Correct Password Timeout", EventCategory::Unnormal},
            {10001, "Close Door Failed", EventCategory::Unnormal},
            {10005, "Remote Close", EventCategory::Normal},
            {20001, "Manage NO of All Doors", EventCategory::Alarm},
            {999, "", EventCategory::Alarm},
        };
        for (const auto& [code, name, category] : events) {
            // Set anew for each row, so that a category left over from the row before cannot pass
            // for this one's.
            int found = -1;
            QCOMPARE(EventCenterWidget::GetEventName(code, found), name);
            QCOMPARE(found, category);
        }

        // Style 0 is "All" in the filter, but an event with style 0 gets no name.
        QCOMPARE(EventCenterWidget::GetVerifyStyleName(2), "By Pwd Only");
        QCOMPARE(EventCenterWidget::GetVerifyStyleName(0), "");
        QCOMPARE(EventCenterWidget::GetVerifyStyleName(12), "");
        QCOMPARE(EventCenterWidget::GetInOutName(0), "");
        QCOMPARE(EventCenterWidget::GetInOutName(3), "");
    }

    // Stored events carry these codes, so every one of them stays as it is, the odd ones too.
    void controllerFieldsGiveTheCodesThatAreStored()
    {
        // The match is exact and minds the case, so "chassisintruded" falls back to 100 just as
        // the empty text does. The end of an intrusion gives the same 22 as its start.
        const std::pair<QString, int> alarmTexts[] = {
            {"ChassisIntruded", 22},
            {"ReaderChassisIntruded", 22},
            {"ReaderChassisIntrudedEnd", 22},
            {"chassisintruded", 100},
            {"", 100},
            {"Communication Breakdown", 176},
            {"IllegalBreak-in", 180},
            {"Repeatenter", 102},
            {"AlarmLocal", 2},
        };
        for (const auto& [text, code] : alarmTexts)
            QCOMPARE(EventCenterWidget::GetAlarmTypeEventCode(text), code);

        // 0 and 11 lie just outside the known types 1 to 10 and give 0. The fallbacks differ by
        // field: 100 for an alarm text, 0 for an alarm item, -1 for a device error.
        const std::pair<int, int> alarmItems[] = {{1, 101}, {6, 22}, {10, 119}, {0, 0}, {11, 0}};
        for (const auto& [type, code] : alarmItems)
            QCOMPARE(EventVocabulary::GetAlarmItemEventCode(type), code);

        const std::pair<int, int> deviceErrors[] = {{0x12, 120}, {0x1A, 130}, {0xA8, 189}, {0x99, -1}, {0, -1}};
        for (const auto& [error, code] : deviceErrors)
            QCOMPARE(EventCenterWidget::GetErrorEventCode(error), code);
    }

    void aRecordIsNamedAfterItsControllerAndChannel()
    {
        HostFixture host;
        // Each row holds device, number, event code, expected channel ID and expected name. Number
        // -1 means the controller itself and writes ID 0. Event code 2 looks the number up among
        // the alarm inputs instead of the doors. A number without a channel still gives the
        // controller's name, while an unknown device changes neither output.
        const std::tuple<int64_t, int, int, int64_t, QString> channels[] = {
            {MainGate, -1, 0, 0, "Main Gate"},
            {MainGate, 0, 0, Door(MainGate, 0), "Main Gate/Front Door"},
            {MainGate, 0, 2, MainGateAlarmInput, "Main Gate/Fire Input"},
            {MainGate, 1, 2, -5, "Main Gate"},
            {MainGate, 9, 0, -5, "Main Gate"},
            {99, 0, 0, -5, "untouched"},
        };
        for (const auto& [device, number, eventCode, channelId, name] : channels) {
            // Presets that no lookup would give, so -5 or "untouched" in the table means that the
            // output was not written.
            int64_t foundId = -5;
            QString foundName = "untouched";
            EventCenterWidget::GetNameByUniqueID(number, device, foundId, foundName, eventCode);
            QCOMPARE(foundName, name);
            QCOMPARE(foundId, channelId);
        }
    }

    void aSwipeGetsItsEventAndItsPerson()
    {
        HostFixture host;
        using Rec = AccessCardRec_t;
        const Rec seven = Granted(CardOf(7));
        // The rows fix the precedence. An error code beats the blacklist (131, not 119), and a
        // known card beats the user ID. An unknown card falls back to the user ID and keeps its
        // number, but "00000000" is replaced by the person's own card. Malformed numbers are
        // dropped. With open method 2 the card field carries the person ID in hexadecimal: 3F1 is
        // 1009, hence Person 9.
        const std::pair<Rec, QString> swipes[] = {
            {seven, "108|1007|Person 7|A0000007"},
            {With(seven, &Rec::openMethod, 0), "104|1007|Person 7|A0000007"},
            {With(seven, &Rec::openMethod, 13), "118|1007|Person 7|A0000007"},
            {With(seven, &Rec::openMethod, 14), "147|1007|Person 7|A0000007"},
            {With(seven, &Rec::openMethod, 28), "104|1007|Person 7|A0000007"},
            {With(seven, &Rec::cardType, 3), "129|1007|Person 7|A0000007"},
            {With(seven, &Rec::cardType, 4), "119|1007|Person 7|A0000007"},
            {With(seven, &Rec::errorCode, 0x12), "120|1007|Person 7|A0000007"},
            {With(seven, &Rec::status, false), "-1|1007|Person 7|A0000007"},
            {Granted(CardOf(BlacklistedPerson)), "119|1250|Person 250|A00000FA"},
            {With(Granted(CardOf(BlacklistedPerson)), &Rec::errorCode, 0x20), "131|1250|Person 250|A00000FA"},
            {Granted(CardOf(7), PersonId(8)), "108|1007|Person 7|A0000007"},
            {Granted("BBBBBBBB", PersonId(8)), "108|1008|Person 8|BBBBBBBB"},
            {Granted("00000000", PersonId(8)), "108|1008|Person 8|A0000008"},
            {Granted("1234567"), "108|||"},
            {Granted("1234567é"), "108|||"},
            {With(Granted("3F1"), &Rec::openMethod, 2), "107|1009|Person 9|A0000009"},
        };
        for (const auto& [record, expected] : swipes)
            QCOMPARE(Describe(Converted(record)), expected);

        // Method 0 gives the plain door event 104, yet the verify style is still filled in as 3,
        // "By Card".
        QCOMPARE(Converted(With(seven, &Rec::openMethod, 0)).verifyStyle, 3);
        const Rec warm = With(seven, &Rec::temperature, 36.5F);
        QCOMPARE(Converted(seven).temperatureText, "");
        QCOMPARE(Converted(warm).temperatureText, "36.5°C");
        QCOMPARE(Converted(With(warm, &Rec::temperatureUnit, 2)).temperatureText, "36.5K");
        QCOMPARE(Converted(With(warm, &Rec::temperatureUnit, 3)).temperatureText, "");
    }

    void theReaderGivesTheDirection()
    {
        HostFixture host;
        // Reverses door 1 on two controllers. Door 0 is left alone there, so the table can tell a
        // setting of the door from one of the whole controller.
        VornModel::_AcsReaderInfo reversed;
        reversed.firstReaderIsIn = false;
        QCOMPARE(host->Rules().AddDoorReader(Door(MainGate, 1), reversed), Tolvane::ResultOk);
        QCOMPARE(host->Rules().AddDoorReader(Door(Warehouse, 1), reversed), Tolvane::ResultOk);

        constexpr int64_t Unknown = 99;
        // At Main Gate, readers 1 and 2 belong to door 0 and readers 3 and 4 to door 1, where the
        // reversal makes 3 the way out. The number alone does not decide: reader 2 of door 0 is
        // Out at Main Gate but In at Warehouse. An unknown controller gives Out and channel 0.
        const std::tuple<int64_t, int, int, int> readers[] = {
            {MainGate, 0, 1, Direction::In}, {MainGate, 0, 2, Direction::Out}, {MainGate, 1, 3, Direction::Out},
            {MainGate, 1, 4, Direction::In}, {Warehouse, 0, 2, Direction::In}, {Warehouse, 1, 2, Direction::Out},
            {Tower, 2, 6, Direction::Out},   {Unknown, 0, 1, Direction::Out},
        };
        for (const auto& [device, door, reader, direction] : readers) {
            AccessCardRec_t record = Granted(CardOf(1));
            std::tie(record.deviceId, record.doorNumber, record.readerNumber) = std::tie(device, door, reader);
            QCOMPARE(Converted(record).inOut, direction);
            QCOMPARE(Converted(record).channelId, device == Unknown ? 0 : Door(device, door));
        }
    }

    void onlyWellFormedLogLinesOfKnownAlarmsAreKept()
    {
        HostFixture host;
        QVector<AccessLogRec_t> lines;
        // The first two lines are kept, with or without quotes and spaces. The others lack a third
        // field, a colon or a value, have a colon too many, or write the alarm in another case.
        for (const char* text : {R"(Type:"Duress", Door:2, USERID: 1003)", R"(Type: "AlarmLocal",Input:0,Card:1003)",
                                 "Type:Duress,Door:2", "Type:Duress,Door,USERID:1", "Type:Duress,Door:2,USERID",
                                 "Type:a:Duress,Door:2,USERID:1", "Type:duress,Door:2,USERID:1", ",,", ""})
            lines.append({MainGate, Noon, text});

        const auto drawn = ConvertRecords(lines);
        // Has to come before the indexing below: on a shorter result it ends the slot before
        // drawn[1] is read.
        QCOMPARE(drawn.size(), 2U);
        QCOMPARE(Describe(drawn[0]), "103|1003|Person 3|");
        QCOMPARE(drawn[0].channelId, Door(MainGate, 2));
        QCOMPARE(Describe(drawn[1]), "2|||");
        QCOMPARE(drawn[1].channelId, MainGateAlarmInput);
    }

    void progressKeepsToEachControllersShare()
    {
        // With two controllers each has 50 points, 40 of them for cards: 100 of 200 gives 20, a
        // total of 0 adds nothing, 100 of 100 gives 40. Log batches add 3 each up to 46, alarm
        // batches 3 up to 50. The next controller starts at 50, so 7 of 7 cards gives 90.
        DrawProgress progress(2);
        QList<int> seen;
        const auto note = [&] { seen << progress.Percent(); };
        for (const uint32_t total : {200, 0, 100}) {
            progress.CountCards(100, total);
            note();
        }
        for (const auto step :
             {&DrawProgress::CountLogBatch, &DrawProgress::CountLogBatch, &DrawProgress::CountLogBatch,
              &DrawProgress::CountAlarmBatch, &DrawProgress::CountAlarmBatch, &DrawProgress::NextDevice}) {
            (progress.*step)();
            note();
        }
        progress.CountCards(7, 7);
        note();
        QCOMPARE(seen, QList({20, 20, 40, 43, 46, 46, 49, 50, 50, 90}));
    }

    void picturesAreTriedInOrder()
    {
        HostFixture host;
        EventLogInfo_t event = Swipe(0, 7);
        event.strTime = Noon.toStdString();
        // On the day before strTime, so the folder in a found path shows which of the two times
        // led to it.
        event.strTimeEx = "2024-03-04 23:59:58";
        // A place marker to QString::arg. The expected paths hold it literally, so they would not
        // match if the name were put into a template that is filled in further afterwards.
        event.strPicName = "%2";
        QCOMPARE(FindEventPicture(event), "");

        const QString base = QSystem::GetInstance()->GetBaseDir();
        const QString lastResort = QGetPictureDirPath() + "ACSEventPic/%2";
        // Runs from the least to the most preferred place. The earlier pictures stay on disk, so
        // each new one has to win over all those before it.
        for (const QString& better : {lastResort, base + "/EventPic2024-03-04/%2_108_20240304235958.jpg",
                                      base + "/EventPic2024-03-05/1_1007__20240305120000.jpg",
                                      base + "/EventPic2024-03-05/1_1007_A0000007_20240305120000.jpg"}) {
            SavePicture(better, Qt::red);
            QCOMPARE(FindEventPicture(event), better);
        }

        // February 2024 has 29 days, so this time is invalid. That rules out the dated folders
        // altogether, even the pictures found through strTime a moment ago. Without strTime not
        // even the last resort is tried.
        event.strTimeEx = "2024-02-30 23:59:58";
        QCOMPARE(FindEventPicture(event), lastResort);
        event.strTime.clear();
        QCOMPARE(FindEventPicture(event), "");
    }

    void noNameLeadsOutOfThePictureFolders()
    {
        HostFixture host;
        const QString base = QSystem::GetInstance()->GetBaseDir();
        const QString pictures = QGetPictureDirPath();
        // The files exist so that an empty result means the name was refused, not that nothing was
        // there. The any.jpg entries are there for their folders, which the names below climb out
        // of.
        for (const QString& path : {pictures + "secret.jpg", pictures + "PersonPic/sub/face.jpg",
                                    pictures + "PersonPic/..\\secret.jpg", pictures + "ACSEventPic/any.jpg",
                                    base + "/EventPic2024-03-05/1_x/any.jpg", base + "/secret__20240305120000.jpg"})
            SavePicture(path, Qt::red);

        QCOMPARE(FindPersonPhoto("sub/face.jpg|other.jpg"), pictures + "PersonPic/sub/face.jpg");
        // The backslash name exists literally inside PersonPic, and "sub" is a folder; both have
        // to give nothing.
        for (const QString& name :
             QStringList{"../secret.jpg", "sub/../../secret.jpg", "..\\secret.jpg", pictures + "secret.jpg", "sub"})
            QCOMPARE(FindPersonPhoto(name), "");

        EventLogInfo_t event = Swipe(0, 7);
        event.strTime = event.strTimeEx = Noon.toStdString();
        event.strPicName = "../secret.jpg";
        // Put into a dated file name, this ID gives
        // EventPic2024-03-05/1_x/../../secret__20240305120000.jpg, which resolves to the secret
        // file saved in the base folder.
        event.strPersonID = "x/../../secret";
        QCOMPARE(FindEventPicture(event), "");
    }
};

QTEST_MAIN(EventRecordsTest)
#include "EventRecordsTest.moc"
