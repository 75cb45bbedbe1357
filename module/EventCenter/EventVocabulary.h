#pragma once

#include <QString>

#include <cstdint>
#include <vector>

struct AccessCardRec_t;

namespace EventCategory {
inline constexpr int Alarm = 0;
inline constexpr int Normal = 1;
inline constexpr int Unnormal = 2;
} // namespace EventCategory

/// The codes that the module treats in a way of their own. The others appear only in tables.
namespace EventCode {
inline constexpr int UnknownError = -1;
inline constexpr int All = 0;
inline constexpr int ExternalAlarm = 2;
inline constexpr int UnknownAlarm = 100;
inline constexpr int DoorOpen = 104;
inline constexpr int BlacklistAlarm = 119;
inline constexpr int PatrolCard = 129;
} // namespace EventCode

namespace VerifyStyle {
inline constexpr int None = 0;
inline constexpr int Password = 2;
inline constexpr int Card = 3;
inline constexpr int PasswordCardAndFingerprint = 12;
} // namespace VerifyStyle

namespace Direction {
inline constexpr int In = 1;
inline constexpr int Out = 2;
} // namespace Direction

/// What events are called, and which code a controller's record gets. Stored events depend on every number in these
/// tables. A value that is not listed has an empty name. Safe from any thread.
class EventVocabulary
{
public:
    // Each list begins with EventCode::All, and is in the order that the operator is offered.

    static const std::vector<int> AlarmEventList;
    static const std::vector<int> NormalEventList;
    static const std::vector<int> UnnormalEventList;
    /// The styles whose name is shown.
    static const std::vector<int> VerifyStyleList;

    static QString GetAlarmEventName(int code);
    static QString GetNormalEventName(int code);
    static QString GetUnnormalEventName(int code);
    static QString GetVerifyTypeName(int style);

    /// The name of an event that has happened. A code without a name counts as an alarm.
    static QString GetEventName(int code, int& category);
    static QString GetEventName(int code);
    static QString GetVerifyStyleName(int style);
    static QString GetInOutName(int direction);

    static int GetCardRecEventCode(const AccessCardRec_t& record);
    /// EventCode::UnknownError when the error is not listed.
    static int GetErrorEventCode(int deviceError);
    /// EventCode::UnknownAlarm when the text is not listed.
    static int GetAlarmTypeEventCode(const QString& alarmType);
    /// 0 when the type is not listed.
    static int GetAlarmItemEventCode(int alarmType);

    static constexpr int WholeController = -1;
    /// The channel that an event belongs to, named "controller/channel". Without such a channel the name is the
    /// controller's and the id stays; for an unknown controller both stay.
    static void GetNameByUniqueID(int iNo, int64_t iUniqueID, int64_t& channelId, QString& strName, int eventCode);
};
