#pragma once

#include "Database.h"
#include "NumberLists.h"
#include "records/Rules.h"

namespace StandIn {

using UserGroup = AcsMultiCardOpenDoorUserGroup_t;

/// The user groups of the multi-card rules. Members are person numbers, kept in the order given.
class UserGroupTables
{
public:
    explicit UserGroupTables(Database& db)
        : m_db(db)
    {
    }

    /// By ascending id, with their member counts and without their members.
    std::vector<UserGroup> All();
    Numbers Members(uint32_t groupId);

    bool Add(const UserGroup& group, const Numbers& members);
    bool Edit(const UserGroup& group, const Numbers& members);
    bool Remove(uint32_t groupId);
    bool RemoveFromAll(const Numbers& personNumbers);

private:
    bool Update(const UserGroup& group, const Numbers& members);

    Database& m_db;
};

} // namespace StandIn
