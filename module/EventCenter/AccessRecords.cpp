#include "AccessRecords.h"

#include "EventVocabulary.h"

#include <ctime>

namespace {

constexpr int NoAlarmType = 0;

// QDateTime checks the system's zone file on every conversion, which costs more than storing the record does.
QString LocalTime(int64_t timeMs, int clockOffset)
{
    const std::time_t time = timeMs / 1000 + clockOffset;
    std::tm local{};
#ifdef Q_OS_WIN
    localtime_s(&local, &time);
#else
    localtime_r(&time, &local);
#endif
    char text[32];
    return QString::fromLatin1(text, int(std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local)));
}

QString FileNameOf(const std::string& path)
{
    return QString::fromStdString(path.substr(path.rfind('/') + 1));
}

} // namespace

QVector<AccessCardRec_t> ReadCardItems(int64_t deviceId, const std::vector<DevCardRecItem_t>& items, int clockOffset)
{
    QVector<AccessCardRec_t> records;
    records.reserve(int(items.size()));
    for (const DevCardRecItem_t& item : items) {
        records.append({deviceId, QString::fromStdString(item.cardNumber), QString::fromStdString(item.userId),
                        item.cardType, item.doorNumber, LocalTime(item.timeMs, clockOffset), item.success,
                        item.errorCode, item.openMethod, item.readerNumber, FileNameOf(item.picturePath),
                        item.temperature, item.temperatureUnit});
    }
    return records;
}

QVector<AccessLogRec_t> ReadLogItems(int64_t deviceId, const std::vector<DevLogItem_t>& items, int clockOffset)
{
    QVector<AccessLogRec_t> records;
    records.reserve(int(items.size()));
    for (const DevLogItem_t& item : items)
        records.append({deviceId, LocalTime(item.timeMs, clockOffset), QString::fromStdString(item.text)});
    return records;
}

QVector<AccessAlarmRec_t> ReadAlarmItems(int64_t deviceId, const std::vector<DevAlarmItem_t>& items)
{
    QVector<AccessAlarmRec_t> records;
    for (const DevAlarmItem_t& item : items) {
        if (item.alarmType == NoAlarmType)
            continue;
        records.append({deviceId, LocalTime(item.timeMs, 0), item.channelNumber,
                        EventVocabulary::GetAlarmItemEventCode(item.alarmType), QString::fromStdString(item.userId)});
    }
    return records;
}
