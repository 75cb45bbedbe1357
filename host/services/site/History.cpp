#include "History.h"

#include "Dice.h"
#include "Pictures.h"
#include "store/EventTable.h"

#include <QDateTime>

namespace StandIn {

namespace {

constexpr int SecondsPerHour = 3600;
constexpr int HoursPerDay = 24;
constexpr int64_t WaitingSpanMs = int64_t{48} * SecondsPerHour * 1000;
constexpr size_t EventsPerBatch = 20000;
constexpr int PicturePercent = 40;

constexpr int32_t NoStyle = -1;
constexpr int32_t ByPassword = 2;
constexpr int32_t ByCard = 3;
constexpr int32_t ByFingerprint = 4;
constexpr int32_t ByFace = 15;

struct EventKind
{
    int32_t code;
    int32_t verifyStyle; ///< NoStyle: no person is involved.
    int weight;
};

constexpr std::array<EventKind, 16> EventKinds{{
    {108, ByCard, 560},       // Card open
    {109, ByFingerprint, 90}, // Fingerprint open
    {148, ByFace, 80},        // Face recognition
    {107, ByPassword, 30},    // Password open
    {110, NoStyle, 50},       // Button open
    {106, NoStyle, 15},       // Remote open
    {120, ByCard, 40},        // No grant
    {131, ByCard, 30},        // Period error
    {125, ByCard, 20},        // Refused by anti-passback
    {133, ByCard, 10},        // Needs the first card
    {134, ByCard, 10},        // Card correct, password wrong
    {101, NoStyle, 35},       // Door not closed
    {179, NoStyle, 12},       // Break-in
    {103, ByCard, 5},         // Duress
    {22, NoStyle, 3},         // Chassis intruded
    {ExternalAlarmCode, NoStyle, 10},
}};

struct Swipe
{
    int32_t openMethod;
    int32_t errorCode;
    int weight;
};

constexpr std::array<Swipe, 5> Swipes{{
    {ByCard, 0, 75},
    {ByFingerprint, 0, 10},
    {ByFace, 0, 7},
    {ByCard, 0x10, 5}, // No grant
    {ByCard, 0x20, 3}, // Period error
}};

constexpr std::array LogTypes{"DoorNotClose", "BreakIn", "Repeatenter", "ChassisIntruded"};
constexpr std::array AlarmTypes{1, 2, 4}; // Door not closed, break-in, duress

/// How busy the doors are in this hour.
int Traffic(const QDateTime& hour)
{
    constexpr std::array<int, HoursPerDay> OfWorkDay{1,  1,  1,  1,  1,  2,  6,  20, 40, 28, 16, 18,
                                                     32, 30, 16, 16, 24, 34, 16, 8,  5,  3,  2,  1};
    const int traffic = OfWorkDay[hour.time().hour()];
    return hour.date().dayOfWeek() >= Qt::Saturday ? traffic / 5 + 1 : traffic;
}

/// Wall-clock hours up to the present one. They are held as UTC, so that no clock change doubles or skips one.
std::vector<QDateTime> PastHours(int days)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime thisHour(now.date(), QTime(now.time().hour(), 0), Qt::UTC);
    std::vector<QDateTime> hours;
    for (int back = days * HoursPerDay; back > 0; --back)
        hours.push_back(thisHour.addSecs(-int64_t{back} * SecondsPerHour));
    return hours;
}

std::string TwoDigits(int number)
{
    return {static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10)};
}

/// Null when the device has none of the type.
const ChannelInfo* PickChannel(Dice& dice, const DeviceRecord& device, int type)
{
    const int count = device.ChannelCount(type);
    return count > 0 ? device.Channel(type, dice.Below(count)) : nullptr;
}

/// One who may pass the door, if a few tries find one.
const VornModel::_PERSON& PickPerson(Dice& dice, const Site& site, const ChannelInfo& door)
{
    constexpr int Tries = 10;
    const PersonRecord* record = &dice.Pick(site.persons);
    for (int tried = 1; tried < Tries && !record->HasRightOn(door.id); ++tried)
        record = &dice.Pick(site.persons);
    return record->person;
}

EventLogInfo_t InventEvent(Dice& dice, const Site& site, const std::string& time)
{
    const DeviceRecord& device = dice.Pick(site.devices);
    const EventKind* kind = nullptr;
    const ChannelInfo* channel = nullptr;
    while (!channel) {
        kind = &dice.PickByWeight(EventKinds);
        channel =
            PickChannel(dice, device, kind->code == ExternalAlarmCode ? ChannelType::AlarmInput : ChannelType::Door);
    }

    EventLogInfo_t event;
    event.strTime = event.strTimeEx = time;
    event.nDeviceID = device.id;
    event.strDeviceName = device.name;
    event.nDoorNo = channel->number;
    event.strDoorName = channel->name;
    event.nEventCode = kind->code;
    event.nVerifyStyle = kind->verifyStyle;
    if (kind->verifyStyle != NoStyle) {
        const VornModel::_PERSON& person = PickPerson(dice, site, *channel);
        event.strPersonID = person.id.toStdString();
        event.strPersonName = person.name.toStdString();
        event.strCardNo = person.cardNumber.toStdString();
        event.nInOut = 1 + dice.Below(device.twoWay ? 2 : 1);
        if (site.pictures && (kind->verifyStyle == ByFace || dice.Chance(PicturePercent)))
            event.strPicName = CaptureName(person.number);
    }
    return event;
}

DevCardRecItem_t InventSwipe(Dice& dice, const Site& site, const DeviceRecord& device)
{
    const ChannelInfo& door = *PickChannel(dice, device, ChannelType::Door);
    const VornModel::_PERSON& person = PickPerson(dice, site, door);
    const Swipe& swipe = dice.PickByWeight(Swipes);

    DevCardRecItem_t item;
    item.cardNumber = person.cardNumber.toStdString();
    item.userId = person.id.toStdString();
    item.doorNumber = door.number;
    item.success = swipe.errorCode == 0;
    item.errorCode = swipe.errorCode;
    item.openMethod = swipe.openMethod;
    item.readerNumber = 1 + (device.twoWay ? 2 * door.number + dice.Below(2) : door.number);
    if (device.face)
        item.temperature = 36.0F + static_cast<float>(dice.Below(10)) / 10;
    if (site.pictures && (device.face || swipe.openMethod == ByFace))
        item.picturePath = "/snapshots/" + CaptureName(person.number);
    return item;
}

template<class Invent>
auto SpreadOverWaitingSpan(int count, int clockOffset, Invent invent)
{
    const int64_t start = (QDateTime::currentSecsSinceEpoch() - clockOffset) * 1000 - WaitingSpanMs;
    std::vector<decltype(invent())> items;
    items.reserve(count);
    for (int i = 0; i < count; ++i)
        items.emplace_back(invent()).timeMs = start + WaitingSpanMs * (2 * i + 1) / (2 * count);
    return items;
}

} // namespace

void InventEvents(const Site& site, const std::function<void(const std::vector<EventLogInfo_t>&)>& take)
{
    const std::vector<QDateTime> hours = PastHours(site.history.days);
    int64_t trafficLeft = 0;
    for (const QDateTime& hour : hours)
        trafficLeft += Traffic(hour);

    Dice dice(site.seed);
    int64_t eventsLeft = site.history.count;
    std::vector<EventLogInfo_t> batch;
    for (const QDateTime& hour : hours) {
        const int traffic = Traffic(hour);
        const auto count = qRound(static_cast<double>(eventsLeft * traffic) / static_cast<double>(trafficLeft));
        eventsLeft -= count;
        trafficLeft -= traffic;

        // Each event gets a slice of the hour to itself, so that the store takes none for a repeat.
        const std::string prefix = hour.toString("yyyy-MM-dd HH:").toStdString();
        for (int64_t i = 0; i < count; ++i) {
            const int second = i * SecondsPerHour / count + dice.Below(std::max(SecondsPerHour / count, 1));
            batch.push_back(InventEvent(dice, site, prefix + TwoDigits(second / 60) + ':' + TwoDigits(second % 60)));
        }
        if (batch.size() >= EventsPerBatch || trafficLeft == 0) {
            take(batch);
            batch.clear();
        }
    }
}

StoredRecords InventRecords(const Site& site, const DeviceRecord& device, const Site::Waiting& waiting)
{
    Dice dice(site.seed + static_cast<uint32_t>(device.id));
    const auto anyDoor = [&] { return PickChannel(dice, device, ChannelType::Door)->number; };
    const auto inventLog = [&] {
        const std::string type = dice.Pick(LogTypes);
        return DevLogItem_t{0, "Type:\"" + type + "\",Door:" + std::to_string(anyDoor()) + ",USERID:"};
    };

    StoredRecords records;
    records.cards =
        SpreadOverWaitingSpan(waiting.cards, device.clockOffset, [&] { return InventSwipe(dice, site, device); });
    records.logs = SpreadOverWaitingSpan(waiting.logs, device.clockOffset, inventLog);
    records.alarms = SpreadOverWaitingSpan(waiting.alarms, 0, [&] {
        return DevAlarmItem_t{{}, 0, anyDoor(), 0, dice.Pick(AlarmTypes)};
    });
    return records;
}

} // namespace StandIn
