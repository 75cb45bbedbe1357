/*
 * Compares the tables behind EventVocabulary with a second copy written out here: the filter lists
 * with their names and categories, the verify styles, and the codes made from controller fields.
 * The expected rows are literals, so a changed code or name has to be changed on both sides.
 * Numeric inputs are walked in whole ranges that reach past both ends of the known values, which
 * also fixes the fallback for each unknown one. The helpers CodesOf, NameIn and ValueIn read the
 * copy, and Where words the failure message.
 */
#include "EventCenter/EventVocabulary.h"

#include "EventCenter/AccessRecords.h"

#include <QTest>

namespace {

// Rows are kept in the order of the list they mirror, because that order is compared as well.
struct Row
{
    int code;
    QString name;
};

/// A list of the filter, in the order in which the operator is offered it, and the category of its events.
struct EventList
{
    // Bound by reference, so the program's list is read when the test runs and not while the
    // globals of this file are set up, when it might not be filled yet.
    const std::vector<int>& codes;
    // Knows the names of its own list and gives an empty text for codes that belong to another.
    QString (*lookup)(int code);
    int category;
    std::vector<Row> rows;
};

// The order is that of the filter, not of the numbers, so a new code belongs where the operator is
// to see it. Code 0, "All", opens each list and is the one code they share. A name here is the one
// the filter shows; for a few codes the stored event is named differently, as with 20001, which is
// "Click Always Open" here and "Manage NO of All Doors" in OwnNames.
const EventList Lists[] = {
    {EventVocabulary::AlarmEventList,
     EventVocabulary::GetAlarmEventName,
     EventCategory::Alarm,
     {
         {0, "All"},
         {22, "Chassis Intruded"},
         {23, "Reader Chassis Intruded"},
         {179, "Break-in Alarm"},
         {180, "Illegal Break-in Alarm"},
         {181, "Reverse Break-in Alarm"},
         {103, "Duress"},
         {101, "Door Not Close Alarm"},
         {119, "Blacklist Alarm"},
         {2, "External Alarm"},
         {20000, "Click Always Close"},
         {20001, "Click Always Open"},
         {20002, "Resure Normal"},
         {168, "Malicious opening card"},
         {169, "Malicious opening password"},
         {170, "Malicious opening fingerprint"},
         {171, "Stay Alarm"},
         {172, "Cross Alarm"},
         {173, "Following Alarm"},
         {174, "Breakdown Alarm"},
         {175, "Infrared Breakdown Alarm"},
         {176, "Communication Breakdown Alarm"},
         {177, "Door Wing Breakdown Alarm"},
         {178, "QRV Intruded Alarm"},
         {183, "Temperature High Alarm"},
         {184, "No Mask Alarm"},
         {189, "No SafeHat Alarm"},
     }},
    {EventVocabulary::NormalEventList,
     EventVocabulary::GetNormalEventName,
     EventCategory::Normal,
     {
         {0, "All"},
         {108, "Card Open"},
         {109, "Fingerprint Open"},
         {116, "Card and Fingerprint Open"},
         {113, "Card First"},
         {107, "Password Open"},
         {110, "Button Open"},
         {129, "Patrol Card"},
         {141, "Combi Need Verify"},
         {112, "People Open"},
         {142, "Ignore Remote Verification"},
         {106, "Remote Open"},
         {105, "Door is closed"},
         {25, "Finger Print"},
         {147, "QR Code"},
         {148, "Face Recognition"},
         {10005, "Remote Close"},
         {149, "Face contrast identity card photo"},
         {150, "Identity card + Face contrast identity card photo"},
         {151, "UserID + Password"},
         {152, "Face + Password"},
         {153, "FingerPrint + Password"},
         {154, "FingerPrint + Face"},
         {155, "Card + Face"},
         {156, "FingerPrint + Face + Password"},
         {157, "Card + Face + Password"},
         {158, "Card + FingerPrint + Password"},
         {159, "Card + FingerPrint + Face"},
         {160, "Card + FingerPrint + Face + Password"},
         {182, "Single user combined open need verify"},
     }},
    {EventVocabulary::UnnormalEventList,
     EventVocabulary::GetUnnormalEventName,
     EventCategory::Unnormal,
     {
         {0, "All"},
         {120, "No Grant"},
         {121, "Unregister"},
         {123, "Mode Error"},
         {124, "Valid Period Error"},
         {131, "Period Error"},
         {132, "Holidays Error"},
         {133, "Need Header Card"},
         {134, "Card Correct Password Wrong"},
         {135, "Card Correct Password Timeout"},
         {136, "Card Correct Fingerprint Wrong"},
         {137, "Card Correct Fingerprint Timeout"},
         {140, "Combi Sequence Error"},
         {128, "Interlock Status"},
         {125, "Antisubmarine Status"},
         {126, "No Duress Alarm"},
         {102, "Repeat Enter"},
         {10002, "Remote verification failed, console not authorized"},
         {10000, "Device Offline"},
         {80000, "Led Device Offline"},
         {127, "Door Always Close"},
         {161, "Card correct, face error"},
         {162, "Card correct,face overtime"},
         {163, "Single user combined open sequence Error"},
         {164, "User State is Wrong"},
         {165, "Guest Card is fully used"},
         {166, "Multiple User repeat"},
         {167, "Not in multi-user groups"},
         {185, "Combined open, input wrong password exceeds limit"},
         {186, "UserID is Correct,Password is wrong"},
         {187, "UserID is Correct,Input Password timeout"},
         {138, "Fingerprint Correct Password Wrong"},
         {139, "Fingerprint Correct Password Timeout"},
     }},
};

/// Events that are stored under another name or category than their list gives, or that no list has.
const std::tuple<int, QString, int> OwnNames[] = {
    {0, "All", EventCategory::Unnormal},
    {104, "Door Open", EventCategory::Normal},
    {10001, "Close Door Failed", EventCategory::Unnormal},
    {10003, "Open Door Failed", EventCategory::Unnormal},
    {10004, "Manage Close All Doors ", EventCategory::Normal},
    {20000, "Manage NC of All Doors", EventCategory::Alarm},
    {20001, "Manage NO of All Doors", EventCategory::Alarm},
    {20002, "Manage Get Right of All Doors", EventCategory::Alarm},
    {111, "", EventCategory::Alarm},
    {999, "", EventCategory::Alarm},
};

// The numbers have gaps, such as 1, 5 and 12. A style without a row is expected to have no name,
// apart from the single one that the slot below treats on its own.
const std::vector<Row> VerifyStyles = {
    {0, "All"},
    {2, "By Pwd Only"},
    {3, "By Card"},
    {8, "By Card First"},
    {4, "By Fingerprint"},
    {11, "By Card and Fingerprint"},
    {7, "People Open"},
    {14, "QR Code Unlock"},
    {15, "Face Recognition"},
    {16, "Face contrast identity card photo"},
    {17, "Identity card + Face contrast identity card photo"},
    {18, "UserID + Password"},
    {19, "Face + Password"},
    {20, "FingerPrint + Password"},
    {21, "FingerPrint + Face"},
    {22, "Card + Face"},
    {23, "FingerPrint + Face + Password"},
    {24, "Card + Face + Password"},
    {25, "Card + FingerPrint + Password"},
    {26, "Card + FingerPrint + Face"},
    {27, "Card + FingerPrint + Face + Password"},
};

// Several errors may share an event: 0x10 and 0x12 both give 120. An error without an entry, such
// as 0x1B, gives -1.
const std::map<int, int> CodesOfDeviceErrors = {
    {0x10, 120}, {0x11, 121}, {0x12, 120}, {0x13, 123}, {0x14, 124}, {0x15, 125}, {0x16, 126}, {0x17, 127},
    {0x18, 128}, {0x19, 129}, {0x1A, 130}, {0x20, 131}, {0x21, 132}, {0x30, 133}, {0x40, 134}, {0x41, 135},
    {0x42, 136}, {0x43, 137}, {0x44, 138}, {0x45, 139}, {0x46, 186}, {0x47, 187}, {0x50, 140}, {0x51, 141},
    {0x52, 182}, {0x60, 142}, {0x61, 161}, {0x62, 162}, {0x65, 183}, {0x66, 184}, {0xA1, 166}, {0xA2, 163},
    {0xA3, 167}, {0xA4, 164}, {0xA5, 165}, {0xA7, 185}, {0xA8, 189}};

// The keys are spelled as the controller sends them, with uneven spacing and hyphens: "BreakIn"
// but "IllegalBreak-in". The reader texts give 22 as well, although the alarm list has a separate
// 23 for the reader.
const std::map<QString, int> CodesOfAlarmTexts = {
    {"ChassisIntruded", 22},
    {"Stay", 171},
    {"ReaderChassisIntruded", 22},
    {"Cross", 172},
    {"ChassisIntrudedEnd", 22},
    {"Following", 173},
    {"ReaderChassisIntrudedEnd", 22},
    {"Breakdown", 174},
    {"DoorNotClose", 101},
    {"InfraredBreakdown", 175},
    {"BreakIn", 179},
    {"Communication Breakdown", 176},
    {"IllegalBreak-in", 180},
    {"Door Wing Breakdown", 177},
    {"ReverseBreak-in", 181},
    {"QRV Intruded Alarm", 178},
    {"Repeatenter", 102},
    {"Malicious opening card", 168},
    {"Duress", 103},
    {"Malicious opening password", 169},
    {"AlarmLocal", 2},
    {"Malicious opening fingerprint", 170},
};

// Item 3 gives 102, which the filter lists among the unnormal events and not among the alarms.
const std::map<int, int> CodesOfAlarmItems = {
    {1, 101}, {2, 179}, {3, 102}, {4, 103}, {5, 2}, {6, 22}, {7, 168}, {8, 169}, {9, 170}, {10, 119},
};

// Keeps the order of the rows, so comparing the result with a list checks its order along with its
// content. The vector gets its full size first because std::transform writes over existing
// elements and does not append.
std::vector<int> CodesOf(const std::vector<Row>& rows)
{
    std::vector<int> codes(rows.size());
    std::transform(rows.begin(), rows.end(), codes.begin(), [](const Row& row) { return row.code; });
    return codes;
}

// A code without a row gives a null QString, which compares equal to the empty text that the
// lookups return.
QString NameIn(const std::vector<Row>& rows, int code)
{
    const auto row =
        std::find_if(rows.begin(), rows.end(), [=](const Row& candidate) { return candidate.code == code; });
    return row == rows.end() ? QString() : row->name;
}

// The caller passes the fallback because the tables differ in it: -1 for device errors, 100 for
// alarm texts, 0 for alarm items. Map is deduced from the first argument alone, so the key and the
// fallback may be anything that converts to its types.
template<class Map>
typename Map::mapped_type ValueIn(const Map& map, const typename Map::key_type& key, typename Map::mapped_type fallback)
{
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

// QVERIFY2 does not print the compared values, so in a loop this text is what tells which row
// failed.
QByteArray Where(const char* table, const QString& value)
{
    return QString("%1 %2").arg(table, value).toUtf8();
}

} // namespace

// Stored events carry these codes and are shown by these names, so a test that samples them would let a swapped pair
// through: these hold every row.
class EventVocabularyTest : public QObject
{
    Q_OBJECT

private slots:
    void everyListedEventHasItsNameAndCategory()
    {
        for (const EventList& list : Lists) {
            // Fails on a missing, extra or moved code, which the checks of single rows below would
            // not all notice.
            QCOMPARE(list.codes, CodesOf(list.rows));

            for (const Row& row : list.rows) {
                const QByteArray where = Where("code", QString::number(row.code));
                QVERIFY2(list.lookup(row.code) == row.name, where);
                // No other list may know the code, or an event would turn up under two categories.
                // Code 0 is exempt, being in every list, and the list itself is skipped by
                // comparing addresses.
                for (const EventList& other : Lists)
                    QVERIFY2(&other == &list || row.code == EventCode::All || other.lookup(row.code).isEmpty(), where);

                // Codes with an entry in OwnNames are left out of the combined check here, since
                // their stored name or category differs from the list's. The loop after this one
                // covers them.
                const auto own = std::find_if(std::begin(OwnNames), std::end(OwnNames),
                                              [&](const auto& event) { return std::get<0>(event) == row.code; });
                if (own == std::end(OwnNames)) {
                    int category = -1;
                    QVERIFY2(EventVocabulary::GetEventName(row.code, category) == row.name, where);
                    QVERIFY2(category == list.category, where);
                }
            }
        }

        // Includes 104, which no list offers, and 111 and 999, which have no name. Events without
        // a name still get the category Alarm.
        for (const auto& [code, name, category] : OwnNames) {
            int found = -1;
            QCOMPARE(EventVocabulary::GetEventName(code, found), name);
            QCOMPARE(found, category);
        }
    }

    void everyVerifyStyleAndDirectionHasItsName()
    {
        QCOMPARE(EventVocabulary::VerifyStyleList, CodesOf(VerifyStyles));

        // Starts below the first style, 0, and ends above the last, 27.
        for (int style = -1; style <= 30; ++style) {
            const QByteArray where = Where("style", QString::number(style));
            const QString name = NameIn(VerifyStyles, style);
            // This style has a name but no place in the filter list: GetVerifyTypeName gives the
            // name, GetVerifyStyleName an empty text.
            const bool unlisted = style == VerifyStyle::PasswordCardAndFingerprint;
            QVERIFY2(EventVocabulary::GetVerifyTypeName(style) == (unlisted ? "By Pwd,Card and Fingerprint" : name),
                     where);
            // Style 0 is the reverse case: "All" as an entry of the filter, nothing as the style
            // of an event.
            QVERIFY2(EventVocabulary::GetVerifyStyleName(style) == (style == VerifyStyle::None ? QString() : name),
                     where);
        }

        const std::map<int, QString> directions = {{1, "In"}, {2, "Out"}};
        for (int direction = -1; direction <= 3; ++direction)
            QCOMPARE(EventVocabulary::GetInOutName(direction), ValueIn(directions, direction, QString()));
    }

    void everyControllerFieldGivesItsCode()
    {
        // Covers every value of one byte and a step beyond each end, -1 and 256. The message gives
        // the error in hexadecimal, as the table is written.
        for (int error = -1; error <= 0x100; ++error) {
            QVERIFY2(EventVocabulary::GetErrorEventCode(error) == ValueIn(CodesOfDeviceErrors, error, -1),
                     Where("error", QString::number(error, 16)));
        }

        // Near misses that have to fall back to 100: another case, the display name in place of
        // the controller's text, a trailing space, and a mere beginning of a known text.
        QStringList texts{"", "chassisintruded", "Chassis Intruded", "DoorNotClose ", "Alarm"};
        for (const auto& [text, code] : CodesOfAlarmTexts)
            texts << text;
        for (const QString& text : texts) {
            QVERIFY2(EventVocabulary::GetAlarmTypeEventCode(text) == ValueIn(CodesOfAlarmTexts, text, 100),
                     Where("text", text));
        }

        for (int item = -1; item <= 11; ++item) {
            QVERIFY2(EventVocabulary::GetAlarmItemEventCode(item) == ValueIn(CodesOfAlarmItems, item, 0),
                     Where("alarm item", QString::number(item)));
        }
    }

    // Two runs of methods are mapped by adding an offset: 1 to 13 add 105, so 3 gives 108 and 13
    // gives 118; 14 to 27 add 133, so 14 gives 147 and 27 gives 160. The remaining values tried,
    // -1, 0 and 28, give the plain door event.
    void aSwipeGetsTheCodeOfItsOpenMethod()
    {
        for (int method = -1; method <= 28; ++method) {
            // Built anew for each method, because the steps below leave the card type and status
            // changed.
            AccessCardRec_t record;
            record.status = true;
            record.openMethod = method;
            int code = EventCode::DoorOpen;
            if (method >= 1 && method <= 13)
                code = 105 + method;
            else if (method >= 14 && method <= 27)
                code = 133 + method;
            QVERIFY2(EventVocabulary::GetCardRecEventCode(record) == code, Where("method", QString::number(method)));

            // From here each step keeps what was set before, which shows what outranks what: the
            // card type beats the open method, and the error code beats the card type.
            record.cardType = CardType::Blacklist;
            QCOMPARE(EventVocabulary::GetCardRecEventCode(record), 119);
            record.cardType = CardType::Patrol;
            QCOMPARE(EventVocabulary::GetCardRecEventCode(record), 129);
            record.errorCode = 0x12;
            QCOMPARE(EventVocabulary::GetCardRecEventCode(record), 120);
            record.status = false;
            // Cleared so that the -1 comes from the refused status alone, even though the card
            // type still says patrol.
            record.errorCode = 0;
            QCOMPARE(EventVocabulary::GetCardRecEventCode(record), -1);
        }
    }
};

// Needs no application object, as the slots call plain lookups and run no event loop.
QTEST_APPLESS_MAIN(EventVocabularyTest)
#include "EventVocabularyTest.moc"
