#include "EventTable.h"

namespace StandIn {

namespace {

constexpr auto InList = " IN (SELECT value FROM json_each(?))";
constexpr int64_t LongPageRows = 1000;

/// Makes one number of a device id, which has 31 bits, and a channel number.
constexpr int64_t ChannelsPerDevice = int64_t{1} << 32;

void ReadEvent(Row row, EventLogInfo_t& event)
{
    row.Read(event.nRecordID, event.strTime, event.nDeviceID, event.nDoorNo, event.nEventCode, event.strPersonID,
             event.strCardNo, event.strPersonName, event.strDeviceName, event.strDoorName, event.nVerifyStyle,
             event.nInOut, event.strTimeEx, event.strPicName, event.strRemark);
}

} // namespace

void EventTable::Condition::And(const std::string& term, const Database::Values& termValues)
{
    sql += " AND (" + term + ')';
    values.insert(values.end(), termValues.begin(), termValues.end());
}

EventTable::Condition EventTable::ConditionOf(const EventFilter& filter, Purpose purpose)
{
    Condition condition;
    if (!filter.from.empty())
        condition.And("time >= ?", {filter.from});
    if (!filter.until.empty())
        condition.And("time <= ?", {filter.until});

    // A plus sign keeps SQLite from using a column's index. That of the codes finds a few rare events at once, but
    // reads a page's worth for each code; a long page of several codes is three times as quick in plain time order.
    if (filter.codes.size() == 1)
        condition.And("code = ?", {filter.codes.front()});
    else if (!filter.codes.empty())
        condition.And(std::string(purpose == LongPage ? "+code" : "code") + InList, {EncodeNumbers(filter.codes)});
    if (filter.sources)
        AddSources(condition, *filter.sources, purpose);

    const std::string idMatches = "instr(person_id, ?)";
    const std::string cardMatches =
        filter.decimalCards ? "instr(decimal_card(card_number), ?)" : "contains(card_number, ?)";
    if (!filter.personId.empty() && !filter.cardNumber.empty())
        condition.And(idMatches + " OR " + cardMatches, {filter.personId, filter.cardNumber});
    else if (!filter.personId.empty())
        condition.And(idMatches, {filter.personId});
    else if (!filter.cardNumber.empty())
        condition.And(cardMatches, {filter.cardNumber});

    if (!filter.personName.empty())
        condition.And("contains(person_name, ?)", {filter.personName});
    return condition;
}

void EventTable::AddSources(Condition& condition, const EventFilter::Sources& sources, Purpose purpose)
{
    std::set<int64_t> devices = sources.wholeDevices;
    const auto keysOf = [&](const EventFilter::Sources::Channels& channels) {
        Numbers keys;
        for (const auto& [deviceId, number] : channels) {
            devices.insert(deviceId);
            keys.push_back(deviceId * ChannelsPerDevice + number);
        }
        return EncodeNumbers(keys);
    };
    const std::string doors = keysOf(sources.doors);
    const std::string inputs = keysOf(sources.inputs);

    // For several devices the index that starts with the device counts fastest, but a page read through it would
    // have to sort all their events.
    if (devices.size() == 1)
        condition.And("device_id = ?", {*devices.begin()});
    else
        condition.And(std::string(purpose == Counting ? "device_id" : "+device_id") + InList, {EncodeNumbers(devices)});

    if (devices != sources.wholeDevices) {
        const std::string channelInList = std::string("device_id * ? + door_number") + InList;
        condition.And(std::string("+device_id") + InList + " OR iif(code = ?, " + channelInList + ", " + channelInList
                          + ')',
                      {EncodeNumbers(sources.wholeDevices), ExternalAlarmCode, ChannelsPerDevice, inputs,
                       ChannelsPerDevice, doors});
    }
}

bool EventTable::Add(const std::vector<EventLogInfo_t>& events)
{
    return m_db.Write([&] {
        m_bookmark.reset();
        for (const EventLogInfo_t& event : events) {
            m_db.Execute("INSERT OR IGNORE INTO event VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                         event.strTime, event.nDeviceID, event.nDoorNo, event.nEventCode, event.strPersonID,
                         event.strCardNo, event.strPersonName, event.strDeviceName, event.strDoorName,
                         event.nVerifyStyle, event.nInOut, event.strTimeEx, event.strPicName, event.strRemark);
        }
        return true;
    });
}

std::optional<int64_t> EventTable::Count(const EventFilter& filter)
{
    const Condition condition = ConditionOf(filter, Counting);
    return m_db.Number("SELECT count(*) FROM event WHERE " + condition.sql, condition.values);
}

bool EventTable::Read(const EventFilter& filter, int64_t offset, int64_t limit, std::vector<EventLogInfo_t>& events)
{
    const Database::Lock lock = m_db.Hold();
    const Purpose purpose = limit == NoLimit || limit >= LongPageRows ? LongPage : ShortPage;
    const Condition asked = ConditionOf(filter, purpose);
    Condition condition = asked;
    int64_t skipped = offset;
    if (m_bookmark && m_bookmark->offset == offset && m_bookmark->condition.sql == asked.sql
        && m_bookmark->condition.values == asked.values) {
        EventFilter rest = filter;
        rest.until = m_bookmark->time;
        condition = ConditionOf(rest, purpose);
        condition.And("+time < ? OR +id < ?", {m_bookmark->time, m_bookmark->id});
        skipped = 0;
    }

    events.clear();
    if (limit != NoLimit)
        events.reserve(limit);
    const bool read = m_db.ForEach(
        "SELECT * FROM event WHERE " + condition.sql + " ORDER BY time DESC, id DESC LIMIT ? OFFSET ?",
        [&](Row row) { ReadEvent(row, events.emplace_back()); }, condition.values, limit, skipped);

    if (read && !events.empty() && !events.back().strTime.empty()) {
        const auto nextOffset = offset + static_cast<int64_t>(events.size());
        m_bookmark = Bookmark{asked, nextOffset, events.back().strTime, events.back().nRecordID};
    }
    return read;
}

} // namespace StandIn
