/*
 * Turns the person numbers kept with first-card rules and user groups into rows with names and
 * departments. Each query takes the current person and department lists from the store and looks
 * the numbers up there, and GroupsOf() builds on OfGroup() for the members.
 */
#include "RulePersons.h"

namespace StandIn {

namespace {

// Serves both row types, which share these three fields. When the department is not found, the
// row's department stays as it was.
template<class User>
void Describe(User& user, const VornModel::_PERSON& person, const DepartmentList& departments)
{
    user.personId = person.id;
    user.name = person.name;
    if (const Department* department = departments.Find(person.departmentId))
        user.department = PathOf(*department);
}

} // namespace

std::vector<RulePersons::FirstCardUser> RulePersons::OfFirstCard(uint32_t ruleId) const
{
    const auto persons = m_store.persons.Persons();
    const auto departments = m_store.persons.Departments();
    std::vector<FirstCardUser> users;
    for (const int64_t number : m_store.rules.FirstCardPersons(ruleId)) {
        // The row is created only after the person is found, so no half-filled entry is left
        // behind.
        if (const PersonRecord* record = persons->Find(number)) {
            FirstCardUser& user = users.emplace_back();
            user.ruleId = ruleId;
            user.personNumber = number;
            Describe(user, record->person, *departments);
        }
    }
    return users;
}

std::vector<RulePersons::Member> RulePersons::OfGroup(uint32_t groupId) const
{
    const auto persons = m_store.persons.Persons();
    const auto departments = m_store.persons.Departments();
    std::vector<Member> members;
    for (const int64_t number : m_store.userGroups.Members(groupId)) {
        // The row is created before the lookup, so the result has as many rows as the group has
        // stored numbers.
        Member& member = members.emplace_back();
        member.groupId = groupId;
        member.personNumber = number;
        if (const PersonRecord* record = persons->Find(number)) {
            Describe(member, record->person, *departments);
            member.cardText = record->person.cardNumber;
        }
    }
    return members;
}

std::vector<UserGroup> RulePersons::GroupsOf(const AcsMultiCard_t& rule, bool withMembers) const
{
    // Held over the group query and the member queries below, so that both describe the same state
    // of the store.
    const Database::Lock lock = m_store.db.Hold();
    const std::vector<UserGroup> all = m_store.userGroups.All();
    std::vector<UserGroup> groups;
    // Going through the slots first gives slot order and keeps repeats: slots 7, 3, 7 yield groups
    // 7, 3, 7. A slot whose number matches no group adds nothing.
    for (const uint32_t groupId : rule.groupIds)
        std::copy_if(all.begin(), all.end(), back_inserter(groups),
                     [=](const auto& each) { return each.id == groupId; });
    if (withMembers) {
        for (UserGroup& group : groups)
            group.members = OfGroup(group.id);
    }
    return groups;
}

} // namespace StandIn
