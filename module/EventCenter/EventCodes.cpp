#include "AccessRecords.h"
#include "EventLog.h"
#include "EventVocabulary.h"
#include "changes/Lookups.h"

#include <QHash>

namespace {

const QHash<int, int> CodesOfDeviceErrors = {
    {0x10, 120}, {0x11, 121}, {0x12, 120}, {0x13, 123}, {0x14, 124}, {0x15, 125}, {0x16, 126}, {0x17, 127},
    {0x18, 128}, {0x19, 129}, {0x1A, 130}, {0x20, 131}, {0x21, 132}, {0x30, 133}, {0x40, 134}, {0x41, 135},
    {0x42, 136}, {0x43, 137}, {0x44, 138}, {0x45, 139}, {0x46, 186}, {0x47, 187}, {0x50, 140}, {0x51, 141},
    {0x52, 182}, {0x60, 142}, {0x61, 161}, {0x62, 162}, {0x65, 183}, {0x66, 184}, {0xA1, 166}, {0xA2, 163},
    {0xA3, 167}, {0xA4, 164}, {0xA5, 165}, {0xA7, 185}, {0xA8, 189},
};

const QHash<QString, int> CodesOfAlarmTexts = {
    {"ChassisIntruded", 22},
    {"ReaderChassisIntruded", 22},
    {"ChassisIntrudedEnd", 22},
    {"ReaderChassisIntrudedEnd", 22},
    {"DoorNotClose", 101},
    {"BreakIn", 179},
    {"IllegalBreak-in", 180},
    {"ReverseBreak-in", 181},
    {"Repeatenter", 102},
    {"Duress", 103},
    {"AlarmLocal", 2},
    {"Stay", 171},
    {"Cross", 172},
    {"Following", 173},
    {"Breakdown", 174},
    {"InfraredBreakdown", 175},
    {"Communication Breakdown", 176},
    {"Door Wing Breakdown", 177},
    {"QRV Intruded Alarm", 178},
    {"Malicious opening card", 168},
    {"Malicious opening password", 169},
    {"Malicious opening fingerprint", 170},
};

const QHash<int, int> CodesOfAlarmItems = {
    {1, 101}, {2, 179}, {3, 102}, {4, 103}, {5, 2}, {6, 22}, {7, 168}, {8, 169}, {9, 170}, {10, 119},
};

/// Consecutive open methods whose event codes are consecutive too.
struct OpenMethodRun
{
    int firstMethod;
    int lastMethod;
    int firstCode;
};

constexpr OpenMethodRun OpenMethodRuns[] = {{1, 13, 106}, {14, 27, 147}};

std::optional<ChannelInfo> FindChannelByNumber(const DeviceInfo& device, int type, int number)
{
    for (const int64_t channelId : device.channelIds) {
        if (auto channel = FindChannel(channelId); channel && channel->number == number && channel->type == type)
            return channel;
    }
    return std::nullopt;
}

} // namespace

int EventVocabulary::GetCardRecEventCode(const AccessCardRec_t& record)
{
    if (!record.IsGranted())
        return GetErrorEventCode(record.errorCode);
    if (record.cardType == CardType::Blacklist)
        return EventCode::BlacklistAlarm;
    if (record.cardType == CardType::Patrol)
        return EventCode::PatrolCard;

    for (const OpenMethodRun& run : OpenMethodRuns) {
        if (record.openMethod >= run.firstMethod && record.openMethod <= run.lastMethod)
            return run.firstCode + record.openMethod - run.firstMethod;
    }
    return EventCode::DoorOpen;
}

int EventVocabulary::GetErrorEventCode(int deviceError)
{
    return CodesOfDeviceErrors.value(deviceError, EventCode::UnknownError);
}

int EventVocabulary::GetAlarmTypeEventCode(const QString& alarmType)
{
    return CodesOfAlarmTexts.value(alarmType, EventCode::UnknownAlarm);
}

int EventVocabulary::GetAlarmItemEventCode(int alarmType)
{
    return CodesOfAlarmItems.value(alarmType);
}

void EventVocabulary::GetNameByUniqueID(int iNo, int64_t iUniqueID, int64_t& channelId, QString& strName, int eventCode)
{
    constexpr auto Function = "EventCenterWidget::GetNameByUniqueID";
    const qlonglong loggedId = iUniqueID;
    const auto device = FindDevice(iUniqueID);
    if (!device) {
        LOG_EVENT_CENTER(Function, Trace, "EventCenterWidget::GetNameByUniqueID ERROE iUniqueID = %lld iNo = %d",
                         loggedId, iNo);
        return;
    }

    strName = QString::fromStdString(device->name);
    const int channelType = eventCode == EventCode::ExternalAlarm ? ChannelType::AlarmInput : ChannelType::Door;
    if (iNo == WholeController) {
        channelId = 0;
    } else if (const auto channel = FindChannelByNumber(*device, channelType, iNo)) {
        channelId = channel->id;
        strName += '/' + QString::fromStdString(channel->name);
    }
    LOG_EVENT_CENTER(Function, Trace,
                     "EventCenterWidget::GetNameByUniqueID SUCCESS iUniqueID = %lld iNo = %d strName = %s", loggedId,
                     iNo, device->name.c_str());
}
