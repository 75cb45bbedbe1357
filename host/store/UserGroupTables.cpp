/*
 * Stores user groups and, in a second table, their ordered members. Add and Edit both end in
 * Update, which replaces the whole member list within the caller's transaction.
 */
#include "UserGroupTables.h"

namespace StandIn {

std::vector<UserGroup> UserGroupTables::All()
{
    const auto read = [](Row row) {
        UserGroup group;
        row.Read(group.id, group.name, group.groupValue, group.memberCount);
        return group;
    };
    // The subquery's count comes after the three table columns, matching the order in which the
    // lambda reads.
    return m_db.Select(
        "SELECT *, (SELECT count(*) FROM user_group_member WHERE group_id = id) FROM user_group ORDER BY id", read);
}

Numbers UserGroupTables::Members(uint32_t groupId)
{
    return m_db.Numbers("SELECT person_number FROM user_group_member WHERE group_id = ? ORDER BY position", groupId);
}

bool UserGroupTables::Add(const UserGroup& group, const Numbers& members)
{
    return m_db.Write([&] {
        m_db.Execute("INSERT INTO user_group (id) VALUES (?)", group.id);
        return Update(group, members);
    });
}

bool UserGroupTables::Edit(const UserGroup& group, const Numbers& members)
{
    return m_db.Write([&] { return Update(group, members); });
}

bool UserGroupTables::Update(const UserGroup& group, const Numbers& members)
{
    if (!m_db.Execute("UPDATE user_group SET name = ?, group_value = ? WHERE id = ?", group.name, group.groupValue,
                      group.id)) {
        // An unknown group ends here, before any member is written for it.
        return false;
    }
    m_db.Execute("DELETE FROM user_group_member WHERE group_id = ?", group.id);
    // json_each yields each element with its index, so members 40 and 12 get positions 0 and 1 in
    // one statement.
    m_db.Execute("INSERT INTO user_group_member SELECT ?, key, value FROM json_each(?)", group.id,
                 EncodeNumbers(members));
    return true;
}

bool UserGroupTables::Remove(uint32_t groupId)
{
    return m_db.WriteOne("DELETE FROM user_group WHERE id = ?", groupId);
}

bool UserGroupTables::RemoveFromAll(const Numbers& personNumbers)
{
    // The gaps left in the positions do not change the order of the others.
    return m_db.WriteOne("DELETE FROM user_group_member WHERE person_number IN (SELECT value FROM json_each(?))",
                         EncodeNumbers(personNumbers));
}

} // namespace StandIn
