/*
 * Converts between a rule's parallel slot arrays and the editor's list of chosen groups, and
 * checks the totals of such a list. Slot order is list order in both directions.
 */
#include "ChosenGroups.h"

namespace {

constexpr size_t SlotCount = std::tuple_size_v<AcsMultiCard_t::Slots>;

// The member pointer chooses which count is added up, so both limit checks share this loop.
int Total(const ChosenGroups& groups, int ChosenGroup::*count)
{
    int total = 0;
    for (const ChosenGroup& group : groups)
        total += group.*count;
    return total;
}

} // namespace

ChosenGroups GroupsOfRule(const AcsMultiCard_t& rule)
{
    ChosenGroups groups;
    for (size_t slot = 0; slot < qMin(rule.groups.size(), SlotCount); ++slot) {
        const AcsMultiCardOpenDoorUserGroup_t& group = rule.groups[slot];
        // The member count caps the valid count: a stored 4 for a group that now has 3 members
        // becomes 3.
        const int members = static_cast<int>(group.memberCount);
        groups.push_back(
            {group.id, group.name, members, qMin(members, rule.validCounts[slot]), rule.openMethods[slot]});
    }
    return groups;
}

void PutGroupsIntoRule(const ChosenGroups& groups, AcsMultiCard_t& rule)
{
    // All slots are cleared first, so that unused ones keep nothing of the former choice.
    rule.groupIds.fill(0);
    rule.validCounts.fill(0);
    rule.openMethods.fill(AcsMultiCard_t::Card);
    rule.groups.clear();
    for (size_t slot = 0; slot < qMin(groups.size(), SlotCount); ++slot) {
        rule.groupIds[slot] = static_cast<int32_t>(groups[slot].id);
        rule.validCounts[slot] = groups[slot].validCount;
        rule.openMethods[slot] = groups[slot].openMethod;
    }
}

bool HasTooManyMembers(const ChosenGroups& groups)
{
    return Total(groups, &ChosenGroup::memberCount) > int{AcsMultiCard_t::MaxMembers};
}

bool HasTooManyValidCounts(const ChosenGroups& groups)
{
    // The limit itself is allowed: 2 and 3 make 5 and pass, 3 and 3 make 6 and are too many.
    return Total(groups, &ChosenGroup::validCount) > ChosenGroup::MaxValidCount;
}
