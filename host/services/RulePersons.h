#pragma once

#include "store/Store.h"

namespace StandIn {

/// The persons of first-card rules and user groups. The store keeps only their numbers, so names and departments
/// are always those of the moment.
class RulePersons
{
public:
    using FirstCardUser = Tolvane::AcsFirstEnterCardUser;
    using Member = Tolvane::AcsMultiCardOpenDoorUser;

    explicit RulePersons(Store& store)
        : m_store(store)
    {
    }

    /// Without those who have been deleted.
    std::vector<FirstCardUser> OfFirstCard(uint32_t ruleId) const;
    /// One who has been deleted is a bare number until a page takes it out.
    std::vector<Member> OfGroup(uint32_t groupId) const;
    /// The groups that the rule's slots name, in their order.
    std::vector<UserGroup> GroupsOf(const AcsMultiCard_t& rule, bool withMembers) const;

    /// Each known person once, found by number or else by ID.
    template<class User>
    Numbers NumbersOf(const std::vector<User>& users) const
    {
        const auto list = m_store.persons.Persons();
        Numbers numbers;
        std::set<uint32_t> seen;
        for (const User& user : users) {
            const uint32_t number = user.personNumber != 0 ? user.personNumber : list->numberOfId.value(user.personId);
            if (list->Find(number) && seen.insert(number).second)
                numbers.push_back(number);
        }
        return numbers;
    }

private:
    Store& m_store;
};

} // namespace StandIn
