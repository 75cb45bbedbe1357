#pragma once

#include "records/Events.h"

#include <QList>

#include <functional>
#include <unordered_map>

/// The events that one Search asked for: the store's condition, and what the store cannot judge by itself. A copy may
/// go to another thread.
class EventSelection
{
public:
    EventSelection() = default;
    /// The department takes those below it along; 0 stands for any.
    EventSelection(EventLogQueryCond_t condition, uint32_t departmentId);

    /// True when the store's matches are only candidates, and its count and its pages therefore of no use.
    bool IsSifted() const { return !m_listDepID.isEmpty() || SiftsCards(); }
    bool HasDepartment() const { return !m_listDepID.isEmpty(); }

    /// A page of the store's matches, counted from 0. With `count` the store counts them as well.
    [[nodiscard]] bool Read(int pageIndex, int rows, std::vector<EventLogInfo_t>& events,
                            int32_t* count = nullptr) const;
    /// Reads every match, a page of `rows` at a time, and hands `take` each one that belongs to the selection after
    /// all, until `take` answers false. An event that the store gains meanwhile ahead of the pages read would push
    /// them along; it is left out, rather than an event being taken twice. `take` may move the event away.
    [[nodiscard]] bool ReadSifted(int rows, const std::function<bool(EventLogInfo_t&)>& take);

private:
    bool IsStray(const EventLogInfo_t& event);
    bool SiftsCards() const;
    bool MatchesAsShown(const EventLogInfo_t& event) const;
    bool IsOfDepartments(const std::string& personId);

    EventLogQueryCond_t m_condition;
    int m_cardShowType = 0;
    QList<uint32_t> m_listDepID;
    std::unordered_map<std::string, bool> m_membership; ///< By person ID.
};
