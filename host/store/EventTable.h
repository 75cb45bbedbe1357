#pragma once

#include "Database.h"
#include "NumberLists.h"
#include "records/Events.h"

#include <set>

namespace StandIn {

/// The event of an alarm input, whose door number is that of the input.
inline constexpr int32_t ExternalAlarmCode = 2;

/// Which events to read. An empty field admits all.
struct EventFilter
{
    struct Sources
    {
        using Channels = std::set<std::pair<int64_t, int>>; ///< Device id and channel number.

        std::set<int64_t> wholeDevices;
        Channels doors;
        Channels inputs;
    };

    std::string from;
    std::string until;
    std::string personId; ///< An event matches when it contains this or cardNumber.
    std::string cardNumber;
    bool decimalCards = false;
    std::string personName;
    Numbers codes;
    std::optional<Sources> sources;
};

/// The access events, newest first.
///
/// An OFFSET walks over every row that it skips, which would make reading all pages quadratic. So the table remembers
/// where the last page ended, and goes on from there when the next page of the same query is asked for.
class EventTable
{
public:
    static constexpr int64_t NoLimit = -1;

    explicit EventTable(Database& db)
        : m_db(db)
    {
    }

    /// An event that equals a stored one in device, time, door, code, card and person is left out.
    bool Add(const std::vector<EventLogInfo_t>& events);

    std::optional<int64_t> Count(const EventFilter& filter);
    bool Read(const EventFilter& filter, int64_t offset, int64_t limit, std::vector<EventLogInfo_t>& events);

private:
    enum Purpose { Counting, ShortPage, LongPage };

    struct Condition
    {
        void And(const std::string& term, const Database::Values& termValues);

        std::string sql = "TRUE";
        Database::Values values;
    };

    struct Bookmark
    {
        Condition condition;
        int64_t offset;
        std::string time;
        int64_t id;
    };

    static Condition ConditionOf(const EventFilter& filter, Purpose purpose);
    static void AddSources(Condition& condition, const EventFilter::Sources& sources, Purpose purpose);

    Database& m_db;
    std::optional<Bookmark> m_bookmark; ///< Guarded by the database's lock.
};

} // namespace StandIn
