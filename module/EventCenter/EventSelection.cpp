#include "EventSelection.h"

#include "common/Services.h"

EventSelection::EventSelection(EventLogQueryCond_t condition, uint32_t departmentId)
    : m_condition(std::move(condition))
    , m_cardShowType(Services::Users().GetCardShowType())
{
    if (departmentId == 0)
        return;

    std::vector<ulong> children;
    Services::Users().GetChildDepIDByDepID(departmentId, children);
    m_listDepID = {children.begin(), children.end()};
    m_listDepID << departmentId;
}

bool EventSelection::Read(int pageIndex, int rows, std::vector<EventLogInfo_t>& events, int32_t* count) const
{
    EventLogQueryCond_t condition = m_condition;
    condition.nQueryFlag = count ? EventLogQueryCond_t::CountMatches : EventLogQueryCond_t::KeepCount;
    int32_t unread = 0;
    events.clear();
    return Services::Data().QueryAccessRecords(condition, count ? count : &unread, pageIndex, rows, events,
                                               m_cardShowType)
           == 0;
}

void EventSelection::Sift(std::vector<EventLogInfo_t>& events)
{
    const auto isStray = [this](const EventLogInfo_t& event) {
        return (SiftsCards() && !MatchesAsShown(event))
               || (!m_listDepID.isEmpty() && !IsOfDepartments(event.strPersonID));
    };
    events.erase(std::remove_if(events.begin(), events.end(), isStray), events.end());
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
    const auto [entry, isNew] = m_membership.try_emplace(personId, false);
    if (isNew && !personId.empty()) {
        VornModel::_PERSON person;
        Services::Users().GetPersonByID(QString::fromStdString(personId), person);
        entry->second = person.number != 0 && m_listDepID.contains(person.departmentId);
    }
    return entry->second;
}
