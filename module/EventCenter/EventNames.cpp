#include "EventVocabulary.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

struct NamedCode
{
    int code;
    const char* name;
};

constexpr NamedCode AlarmEvents[] = {
    {0, QT_TRANSLATE_NOOP("QObject", "All")},
    {22, QT_TRANSLATE_NOOP("QObject", "Chassis Intruded")},
    {23, QT_TRANSLATE_NOOP("QObject", "Reader Chassis Intruded")},
    {179, QT_TRANSLATE_NOOP("QObject", "Break-in Alarm")},
    {180, QT_TRANSLATE_NOOP("QObject", "Illegal Break-in Alarm")},
    {181, QT_TRANSLATE_NOOP("QObject", "Reverse Break-in Alarm")},
    {103, QT_TRANSLATE_NOOP("QObject", "Duress")},
    {101, QT_TRANSLATE_NOOP("QObject", "Door Not Close Alarm")},
    {119, QT_TRANSLATE_NOOP("QObject", "Blacklist Alarm")},
    {2, QT_TRANSLATE_NOOP("QObject", "External Alarm")},
    {20000, QT_TRANSLATE_NOOP("QObject", "Click Always Close")},
    {20001, QT_TRANSLATE_NOOP("QObject", "Click Always Open")},
    {20002, QT_TRANSLATE_NOOP("QObject", "Resure Normal")},
    {168, QT_TRANSLATE_NOOP("QObject", "Malicious opening card")},
    {169, QT_TRANSLATE_NOOP("QObject", "Malicious opening password")},
    {170, QT_TRANSLATE_NOOP("QObject", "Malicious opening fingerprint")},
    {171, QT_TRANSLATE_NOOP("QObject", "Stay Alarm")},
    {172, QT_TRANSLATE_NOOP("QObject", "Cross Alarm")},
    {173, QT_TRANSLATE_NOOP("QObject", "Following Alarm")},
    {174, QT_TRANSLATE_NOOP("QObject", "Breakdown Alarm")},
    {175, QT_TRANSLATE_NOOP("QObject", "Infrared Breakdown Alarm")},
    {176, QT_TRANSLATE_NOOP("QObject", "Communication Breakdown Alarm")},
    {177, QT_TRANSLATE_NOOP("QObject", "Door Wing Breakdown Alarm")},
    {178, QT_TRANSLATE_NOOP("QObject", "QRV Intruded Alarm")},
    {183, QT_TRANSLATE_NOOP("QObject", "Temperature High Alarm")},
    {184, QT_TRANSLATE_NOOP("QObject", "No Mask Alarm")},
    {189, QT_TRANSLATE_NOOP("QObject", "No SafeHat Alarm")},
};

constexpr NamedCode NormalEvents[] = {
    {0, QT_TRANSLATE_NOOP("QObject", "All")},
    {108, QT_TRANSLATE_NOOP("QObject", "Card Open")},
    {109, QT_TRANSLATE_NOOP("QObject", "Fingerprint Open")},
    {116, QT_TRANSLATE_NOOP("QObject", "Card and Fingerprint Open")},
    {113, QT_TRANSLATE_NOOP("QObject", "Card First")},
    {107, QT_TRANSLATE_NOOP("QObject", "Password Open")},
    {110, QT_TRANSLATE_NOOP("QObject", "Button Open")},
    {129, QT_TRANSLATE_NOOP("QObject", "Patrol Card")},
    {141, QT_TRANSLATE_NOOP("QObject", "Combi Need Verify")},
    {112, QT_TRANSLATE_NOOP("QObject", "People Open")},
    {142, QT_TRANSLATE_NOOP("QObject", "Ignore Remote Verification")},
    {106, QT_TRANSLATE_NOOP("QObject", "Remote Open")},
    {105, QT_TRANSLATE_NOOP("QObject", "Door is closed")},
    {25, QT_TRANSLATE_NOOP("QObject", "Finger Print")},
    {147, QT_TRANSLATE_NOOP("QObject", "QR Code")},
    {148, QT_TRANSLATE_NOOP("QObject", "Face Recognition")},
    {10005, QT_TRANSLATE_NOOP("QObject", "Remote Close")},
    {149, QT_TRANSLATE_NOOP("QObject", "Face contrast identity card photo")},
    {150, QT_TRANSLATE_NOOP("QObject", "Identity card + Face contrast identity card photo")},
    {151, QT_TRANSLATE_NOOP("QObject", "UserID + Password")},
    {152, QT_TRANSLATE_NOOP("QObject", "Face + Password")},
    {153, QT_TRANSLATE_NOOP("QObject", "FingerPrint + Password")},
    {154, QT_TRANSLATE_NOOP("QObject", "FingerPrint + Face")},
    {155, QT_TRANSLATE_NOOP("QObject", "Card + Face")},
    {156, QT_TRANSLATE_NOOP("QObject", "FingerPrint + Face + Password")},
    {157, QT_TRANSLATE_NOOP("QObject", "Card + Face + Password")},
    {158, QT_TRANSLATE_NOOP("QObject", "Card + FingerPrint + Password")},
    {159, QT_TRANSLATE_NOOP("QObject", "Card + FingerPrint + Face")},
    {160, QT_TRANSLATE_NOOP("QObject", "Card + FingerPrint + Face + Password")},
    {182, QT_TRANSLATE_NOOP("QObject", "Single user combined open need verify")},
};

constexpr NamedCode UnnormalEvents[] = {
    {0, QT_TRANSLATE_NOOP("QObject", "All")},
    {120, QT_TRANSLATE_NOOP("QObject", "No Grant")},
    {121, QT_TRANSLATE_NOOP("QObject", "Unregister")},
    {123, QT_TRANSLATE_NOOP("QObject", "Mode Error")},
    {124, QT_TRANSLATE_NOOP("QObject", "Valid Period Error")},
    {131, QT_TRANSLATE_NOOP("QObject", "Period Error")},
    {132, QT_TRANSLATE_NOOP("QObject", "Holidays Error")},
    {133, QT_TRANSLATE_NOOP("QObject", "Need Header Card")},
    {134, QT_TRANSLATE_NOOP("QObject", "Card Correct Password Wrong")},
    {135, QT_TRANSLATE_NOOP("QObject", "Card Correct Password Timeout")},
    {136, QT_TRANSLATE_NOOP("QObject", "Card Correct Fingerprint Wrong")},
    {137, QT_TRANSLATE_NOOP("QObject", "Card Correct Fingerprint Timeout")},
    {140, QT_TRANSLATE_NOOP("QObject", "Combi Sequence Error")},
    {128, QT_TRANSLATE_NOOP("QObject", "Interlock Status")},
    {125, QT_TRANSLATE_NOOP("QObject", "Antisubmarine Status")},
    {126, QT_TRANSLATE_NOOP("QObject", "No Duress Alarm")},
    {102, QT_TRANSLATE_NOOP("QObject", "Repeat Enter")},
    {10002, QT_TRANSLATE_NOOP("QObject", "Remote verification failed, console not authorized")},
    {10000, QT_TRANSLATE_NOOP("QObject", "Device Offline")},
    {80000, QT_TRANSLATE_NOOP("QObject", "Led Device Offline")},
    {127, QT_TRANSLATE_NOOP("QObject", "Door Always Close")},
    {161, QT_TRANSLATE_NOOP("QObject", "Card correct, face error")},
    {162, QT_TRANSLATE_NOOP("QObject", "Card correct,face overtime")},
    {163, QT_TRANSLATE_NOOP("QObject", "Single user combined open sequence Error")},
    {164, QT_TRANSLATE_NOOP("QObject", "User State is Wrong")},
    {165, QT_TRANSLATE_NOOP("QObject", "Guest Card is fully used")},
    {166, QT_TRANSLATE_NOOP("QObject", "Multiple User repeat")},
    {167, QT_TRANSLATE_NOOP("QObject", "Not in multi-user groups")},
    {185, QT_TRANSLATE_NOOP("QObject", "Combined open, input wrong password exceeds limit")},
    {186, QT_TRANSLATE_NOOP("QObject", "UserID is Correct,Password is wrong")},
    {187, QT_TRANSLATE_NOOP("QObject", "UserID is Correct,Input Password timeout")},
    {138, QT_TRANSLATE_NOOP("QObject", "Fingerprint Correct Password Wrong")},
    {139, QT_TRANSLATE_NOOP("QObject", "Fingerprint Correct Password Timeout")},
};

constexpr NamedCode VerifyStyles[] = {
    {0, QT_TRANSLATE_NOOP("QObject", "All")},
    {2, QT_TRANSLATE_NOOP("QObject", "By Pwd Only")},
    {3, QT_TRANSLATE_NOOP("QObject", "By Card")},
    {8, QT_TRANSLATE_NOOP("QObject", "By Card First")},
    {4, QT_TRANSLATE_NOOP("QObject", "By Fingerprint")},
    {11, QT_TRANSLATE_NOOP("QObject", "By Card and Fingerprint")},
    {7, QT_TRANSLATE_NOOP("QObject", "People Open")},
    {14, QT_TRANSLATE_NOOP("QObject", "QR Code Unlock")},
    {15, QT_TRANSLATE_NOOP("QObject", "Face Recognition")},
    {16, QT_TRANSLATE_NOOP("QObject", "Face contrast identity card photo")},
    {17, QT_TRANSLATE_NOOP("QObject", "Identity card + Face contrast identity card photo")},
    {18, QT_TRANSLATE_NOOP("QObject", "UserID + Password")},
    {19, QT_TRANSLATE_NOOP("QObject", "Face + Password")},
    {20, QT_TRANSLATE_NOOP("QObject", "FingerPrint + Password")},
    {21, QT_TRANSLATE_NOOP("QObject", "FingerPrint + Face")},
    {22, QT_TRANSLATE_NOOP("QObject", "Card + Face")},
    {23, QT_TRANSLATE_NOOP("QObject", "FingerPrint + Face + Password")},
    {24, QT_TRANSLATE_NOOP("QObject", "Card + Face + Password")},
    {25, QT_TRANSLATE_NOOP("QObject", "Card + FingerPrint + Password")},
    {26, QT_TRANSLATE_NOOP("QObject", "Card + FingerPrint + Face")},
    {27, QT_TRANSLATE_NOOP("QObject", "Card + FingerPrint + Face + Password")},
};

struct SpecialEvent
{
    int code;
    int category;
    const char* name;
};

/// Events that the filter does not offer, or offers under the name of the command that causes them.
constexpr SpecialEvent SpecialEvents[] = {
    {104, EventCategory::Normal, QT_TRANSLATE_NOOP("QObject", "Door Open")},
    {10001, EventCategory::Unnormal, QT_TRANSLATE_NOOP("QObject", "Close Door Failed")},
    {10003, EventCategory::Unnormal, QT_TRANSLATE_NOOP("QObject", "Open Door Failed")},
    {10004, EventCategory::Normal, QT_TRANSLATE_NOOP("QObject", "Manage Close All Doors ")},
    {20000, EventCategory::Alarm, QT_TRANSLATE_NOOP("QObject", "Manage NC of All Doors")},
    {20001, EventCategory::Alarm, QT_TRANSLATE_NOOP("QObject", "Manage NO of All Doors")},
    {20002, EventCategory::Alarm, QT_TRANSLATE_NOOP("QObject", "Manage Get Right of All Doors")},
};

template<class Row, size_t Size>
const Row* FindRow(const Row (&table)[Size], int code)
{
    const Row* row = std::find_if(table, table + Size, [=](const Row& candidate) { return candidate.code == code; });
    return row != table + Size ? row : nullptr;
}

template<size_t Size>
QString NameIn(const NamedCode (&table)[Size], int code)
{
    const NamedCode* row = FindRow(table, code);
    return row ? QObject::tr(row->name) : QString();
}

template<size_t Size>
std::vector<int> CodesOf(const NamedCode (&table)[Size])
{
    std::vector<int> codes(Size);
    std::transform(table, table + Size, codes.begin(), [](const NamedCode& row) { return row.code; });
    return codes;
}

} // namespace

const std::vector<int> EventVocabulary::AlarmEventList = CodesOf(AlarmEvents);
const std::vector<int> EventVocabulary::NormalEventList = CodesOf(NormalEvents);
const std::vector<int> EventVocabulary::UnnormalEventList = CodesOf(UnnormalEvents);
const std::vector<int> EventVocabulary::VerifyStyleList = CodesOf(VerifyStyles);

QString EventVocabulary::GetAlarmEventName(int code)
{
    return NameIn(AlarmEvents, code);
}

QString EventVocabulary::GetNormalEventName(int code)
{
    return NameIn(NormalEvents, code);
}

QString EventVocabulary::GetUnnormalEventName(int code)
{
    return NameIn(UnnormalEvents, code);
}

QString EventVocabulary::GetVerifyTypeName(int style)
{
    if (style == VerifyStyle::PasswordCardAndFingerprint)
        return QObject::tr("By Pwd,Card and Fingerprint");
    return NameIn(VerifyStyles, style);
}

QString EventVocabulary::GetEventName(int code, int& category)
{
    if (const SpecialEvent* special = FindRow(SpecialEvents, code)) {
        category = special->category;
        return QObject::tr(special->name);
    }
    if (FindRow(UnnormalEvents, code)) {
        category = EventCategory::Unnormal;
        return GetUnnormalEventName(code);
    }
    if (FindRow(NormalEvents, code)) {
        category = EventCategory::Normal;
        return GetNormalEventName(code);
    }
    category = EventCategory::Alarm;
    return GetAlarmEventName(code);
}

QString EventVocabulary::GetEventName(int code)
{
    int category = 0;
    return GetEventName(code, category);
}

QString EventVocabulary::GetVerifyStyleName(int style)
{
    const bool listed = std::find(VerifyStyleList.begin(), VerifyStyleList.end(), style) != VerifyStyleList.end();
    return listed && style != VerifyStyle::None ? GetVerifyTypeName(style) : QString();
}

QString EventVocabulary::GetInOutName(int direction)
{
    if (direction == Direction::In)
        return QCoreApplication::translate("EventCenterWidget", "In");
    if (direction == Direction::Out)
        return QCoreApplication::translate("EventCenterWidget", "Out");
    return {};
}
