/*
 * Reads the events of a search from the store, and drops those that match its condition but not
 * the chosen departments or the card number as shown. Read() gives one raw page; ReadSifted()
 * walks through all pages with it and passes on the events that IsStray() lets through. The
 * answers about persons are remembered in the object, which is why sifting changes it and a copy
 * on another thread keeps its own.
 */
#include "EventSelection.h"

#include "changes/Services.h"

#include <optional>

EventSelection::EventSelection(EventLogQueryCond_t condition, uint32_t departmentId)
    : m_condition(std::move(condition))
    , m_cardShowType(Services::Users().GetCardShowType())
{
    if (departmentId == 0)
        return;

    std::vector<ulong> children;
    Services::Users().GetChildDepIDByDepID(departmentId, children);
    m_listDepID = {children.begin(), children.end()};
    // The department itself is added, so the list is not empty even without children; an empty
    // list means that no department was asked for.
    m_listDepID << departmentId;
}

bool EventSelection::Read(int pageIndex, int rows, std::vector<EventLogInfo_t>& events, int32_t* count) const
{
    EventLogQueryCond_t condition = m_condition;
    condition.nQueryFlag = count ? EventLogQueryCond_t::CountMatches : EventLogQueryCond_t::KeepCount;
    // Takes the count that nobody asked for, as the query is given a place for it either way.
    int32_t unread = 0;
    events.clear();
    return Services::Data().QueryAccessRecords(condition, count ? count : &unread, pageIndex, rows, events,
                                               m_cardShowType)
           == 0;
}

// Answers false only when the store fails. Being stopped by `take` counts as success, so the
// caller has to know that it stopped. `rows` must be above 0, or no page would be short enough to
// end the loop.
bool EventSelection::ReadSifted(int rows, const std::function<bool(EventLogInfo_t&)>& take)
{
    // The store's order: the newest first, and of one second the last stored first.
    std::optional<std::pair<std::string, int32_t>> last;
    const auto isUnread = [&](const EventLogInfo_t& event) {
        // With two rows a page, records 9 and 8 of one second come first. If a new event pushes
        // the next page to 8 and 7, 8 is not below the last one read and is skipped, and 7 is
        // taken.
        return !last || std::tie(event.strTime, event.nRecordID) < std::tie(last->first, last->second);
    };

    std::vector<EventLogInfo_t> events;
    for (int pageIndex = 0;; ++pageIndex) {
        if (!Read(pageIndex, rows, events))
            return false;
        const auto unread = std::find_if(events.begin(), events.end(), isUnread);
        // Set after the search for unread events, which needs the previous mark, and before
        // `take`, which may move the strings away.
        if (!events.empty())
            last.emplace(events.back().strTime, events.back().nRecordID);
        for (auto event = unread; event != events.end(); ++event) {
            if (!IsStray(*event) && !take(*event))
                return true;
        }
        // A short page is the last. With 20000 matches at 10000 rows, a third, empty page ends the
        // loop.
        if (static_cast<int>(events.size()) < rows)
            return true;
    }
}

bool EventSelection::IsStray(const EventLogInfo_t& event)
{
    // The card is judged first, so a person is looked up only for events that pass it.
    return (SiftsCards() && !MatchesAsShown(event)) || (!m_listDepID.isEmpty() && !IsOfDepartments(event.strPersonID));
}

bool EventSelection::SiftsCards() const
{
    return m_cardShowType == VornModel::CardShowType::Decimal && !m_condition.strCardNo.empty();
}

bool EventSelection::MatchesAsShown(const EventLogInfo_t& event) const
{
    const QString shownCard = Services::Users().GetShowCardNumber(QString::fromStdString(event.strCardNo));
    return shownCard.contains(QString::fromStdString(m_condition.strCardNo))
           || event.strPersonID.find(m_condition.strPersonID) != std::string::npos;
}

bool EventSelection::IsOfDepartments(const std::string& personId)
{
    // Each ID is looked up once, and later events of the same person reuse the answer. An empty ID
    // stays false without a lookup.
    const auto [entry, isNew] = m_membership.try_emplace(personId, false);
    if (isNew && !personId.empty()) {
        VornModel::_PERSON person;
        Services::Users().GetPersonByID(QString::fromStdString(personId), person);
        // A person number of 0 counts as no such person, who belongs to no department.
        entry->second = person.number != 0 && m_listDepID.contains(person.departmentId);
    }
    return entry->second;
}
