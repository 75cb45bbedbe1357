#pragma once

#include "records/Events.h"

#include <QMetaType>
#include <QString>
#include <QVector>

namespace CardType {
inline constexpr int Patrol = 3;
inline constexpr int Blacklist = 4;
} // namespace CardType

// The records that a controller delivers, in the form in which they cross over to the UI thread. Their times are
// local, and read "yyyy-MM-dd hh:mm:ss".

struct AccessCardRec_t
{
    int64_t deviceId = 0;
    QString cardNumber;
    QString userId;
    int32_t cardType = 0;
    int32_t doorNumber = 0;
    QString time;
    bool status = false;
    int32_t errorCode = 0;
    int32_t openMethod = 0;
    int32_t readerNumber = 0;
    QString pictureName;
    float temperature = 0;
    int32_t temperatureUnit = 0;

    bool IsGranted() const { return status && errorCode == 0; }
};

struct AccessLogRec_t
{
    int64_t deviceId = 0;
    QString time;
    QString text;
};

struct AccessAlarmRec_t
{
    int64_t deviceId = 0;
    QString time;
    int32_t channelNumber = 0; ///< Of the door or the alarm input.
    int32_t eventCode = 0;
    QString userId;
};

Q_DECLARE_METATYPE(AccessCardRec_t)
Q_DECLARE_METATYPE(AccessLogRec_t)
Q_DECLARE_METATYPE(AccessAlarmRec_t)

// The clock offset is in seconds. Safe from any thread.

QVector<AccessCardRec_t> ReadCardItems(int64_t deviceId, const std::vector<DevCardRecItem_t>& items, int clockOffset);
QVector<AccessLogRec_t> ReadLogItems(int64_t deviceId, const std::vector<DevLogItem_t>& items, int clockOffset);
/// Drops the items without a type. Alarms have always been stored without the clock offset, so adding it now would
/// store each of them a second time.
QVector<AccessAlarmRec_t> ReadAlarmItems(int64_t deviceId, const std::vector<DevAlarmItem_t>& items);
