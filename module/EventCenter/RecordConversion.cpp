#include "RecordConversion.h"

#include "EventVocabulary.h"
#include "changes/Lookups.h"
#include "changes/Services.h"

#include <cstdlib>
#include <map>

using VornModel::_PERSON;

namespace {

constexpr int ShortestCardNumber = 8;
constexpr auto NoCard = "00000000";
constexpr const char* TemperatureUnits[] = {"\u00B0C", "\u00B0F", "K"};

struct Door
{
    int64_t channelId = 0;
    bool twoWay = false;
    bool firstReaderIsIn = false;

    int DirectionAt(int readerNumber) const
    {
        const bool isFirstReader = !twoWay || readerNumber % 2 != 0;
        return isFirstReader == firstReaderIsIn ? Direction::In : Direction::Out;
    }
};

int64_t ChannelOf(int64_t deviceId, int number, int eventCode)
{
    int64_t channelId = 0;
    QString name;
    EventVocabulary::GetNameByUniqueID(number, deviceId, channelId, name, eventCode);
    return channelId;
}

Door LookUpDoor(int64_t deviceId, int number)
{
    const int64_t channelId = ChannelOf(deviceId, number, EventCode::All);
    if (!FindDevice(deviceId))
        return {};

    VornModel::_AcsReaderInfo readers;
    Services::Rules().GetDoorReaderByDoorID(channelId, readers);
    const auto& expander = Services::Expander();
    const bool twoWay = expander.DeviceIsInExpandList(deviceId) ? expander.SubControlIsBidirection(deviceId, number)
                                                                : expander.IsBidirectionDevice(deviceId);
    return {channelId, twoWay, readers.firstReaderIsIn};
}

/// The card decides; the user ID counts when nobody holds the card.
std::optional<_PERSON> FindPerson(const QString& cardNumber, const QString& userId)
{
    uint32_t number = 0;
    if (QString holderId; !cardNumber.isEmpty())
        Services::Users().GetPersonByID(cardNumber, number, holderId);
    if (number == 0 && !userId.isEmpty())
        number = Services::Users().GetPersonCode(userId);
    if (number == 0)
        return std::nullopt;

    _PERSON person;
    Services::Users().GetPersonByID(number, person);
    return person;
}

void SetPerson(DrawRecordInfo_t& drawn, const _PERSON& person)
{
    drawn.userType = person.userType;
    drawn.personName = person.name.toStdString();
    drawn.personId = person.id.toStdString();
}

QString MainCardOf(const _PERSON& person)
{
    return person.cardNumber.isEmpty() && !person.cards.empty() ? person.cards.front().number : person.cardNumber;
}

bool IsCardNumber(const QString& text)
{
    const auto isAsciiLetterOrDigit = [](QChar c) { return c.unicode() < 0x80 && c.isLetterOrNumber(); };
    return text.size() >= ShortestCardNumber && text != QLatin1String(NoCard)
           && std::all_of(text.begin(), text.end(), isAsciiLetterOrDigit);
}

/// After a password some controllers report the user's ID in place of a card, and in hexadecimal.
QString UserIdOf(const AccessCardRec_t& record)
{
    if (record.openMethod != VerifyStyle::Password || !record.userId.isEmpty())
        return record.userId;
    const unsigned long long id = std::strtoull(qUtf8Printable(record.cardNumber), nullptr, 16);
    return id > 0 ? QString::number(id) : QString();
}

std::string TemperatureText(float temperature, int unit)
{
    if (temperature > 0 && unit >= 0 && unit < int(std::size(TemperatureUnits)))
        return QString::number(temperature, 'f', 1).toStdString() + TemperatureUnits[unit];
    return {};
}

DrawRecordInfo_t MakeRecord(int64_t channelId, int channelNumber, int eventCode, const QString& time)
{
    DrawRecordInfo_t drawn;
    drawn.channelId = channelId;
    drawn.channelNumber = channelNumber;
    drawn.eventCode = eventCode;
    drawn.time = time.toStdString();
    drawn.timeEx = drawn.time;
    return drawn;
}

DrawRecordInfo_t ConvertSwipe(const AccessCardRec_t& record, const Door& door)
{
    DrawRecordInfo_t drawn =
        MakeRecord(door.channelId, record.doorNumber, EventVocabulary::GetCardRecEventCode(record), record.time);
    drawn.verifyStyle = record.openMethod != VerifyStyle::None ? record.openMethod : VerifyStyle::Card;
    drawn.inOut = door.DirectionAt(record.readerNumber);
    drawn.pictureName = record.pictureName.toStdString();
    drawn.temperature = record.temperature;
    drawn.temperatureUnit = record.temperatureUnit;
    drawn.temperatureText = TemperatureText(record.temperature, record.temperatureUnit);

    QString cardNumber = IsCardNumber(record.cardNumber) ? record.cardNumber : QString();
    if (const auto person = FindPerson(cardNumber, UserIdOf(record))) {
        SetPerson(drawn, *person);
        if (record.IsGranted() && person->userType == _PERSON::Blacklist)
            drawn.eventCode = EventCode::BlacklistAlarm;
        if (cardNumber.isEmpty())
            cardNumber = MainCardOf(*person);
    }
    drawn.cardNumber = cardNumber.toStdString();
    return drawn;
}

DrawRecordInfo_t ConvertAlarm(const AccessAlarmRec_t& record)
{
    const int64_t channelId = ChannelOf(record.deviceId, record.channelNumber, record.eventCode);
    DrawRecordInfo_t drawn = MakeRecord(channelId, record.channelNumber, record.eventCode, record.time);
    if (const auto person = FindPerson({}, record.userId))
        SetPerson(drawn, *person);
    return drawn;
}

/// A line that reports an alarm reads like this: Type:"Duress", Door:2, USERID:1001
std::optional<AccessAlarmRec_t> AlarmOfLogLine(const AccessLogRec_t& line)
{
    const QStringList parts = line.text.split(',');
    if (parts.size() != 3)
        return std::nullopt;

    const QStringList type = parts[0].split(':');
    const QStringList door = parts[1].split(':');
    const QStringList user = parts[2].split(':');
    if (type.size() != 2 || door.size() < 2 || user.size() < 2)
        return std::nullopt;

    const int eventCode = EventVocabulary::GetAlarmTypeEventCode(QString(type[1]).replace('"', ' ').trimmed());
    if (eventCode == EventCode::UnknownAlarm)
        return std::nullopt;

    const QString userId = user[0].trimmed() == QLatin1String("USERID") ? user[1].trimmed() : QString();
    return AccessAlarmRec_t{line.deviceId, line.time, door[1].toInt(), eventCode, userId};
}

} // namespace

std::vector<DrawRecordInfo_t> ConvertRecords(const QVector<AccessCardRec_t>& records)
{
    std::map<std::pair<int64_t, int>, Door> doors;
    std::vector<DrawRecordInfo_t> drawn;
    drawn.reserve(records.size());
    for (const AccessCardRec_t& record : records) {
        const auto [door, isNew] = doors.try_emplace({record.deviceId, record.doorNumber});
        if (isNew)
            door->second = LookUpDoor(record.deviceId, record.doorNumber);
        drawn.push_back(ConvertSwipe(record, door->second));
    }
    return drawn;
}

std::vector<DrawRecordInfo_t> ConvertRecords(const QVector<AccessLogRec_t>& records)
{
    std::vector<DrawRecordInfo_t> drawn;
    for (const AccessLogRec_t& record : records) {
        if (const auto alarm = AlarmOfLogLine(record))
            drawn.push_back(ConvertAlarm(*alarm));
    }
    return drawn;
}

std::vector<DrawRecordInfo_t> ConvertRecords(const QVector<AccessAlarmRec_t>& records)
{
    std::vector<DrawRecordInfo_t> drawn(records.size());
    std::transform(records.begin(), records.end(), drawn.begin(), ConvertAlarm);
    return drawn;
}
