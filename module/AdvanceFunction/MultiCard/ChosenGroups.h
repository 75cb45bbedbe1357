#pragma once

#include "records/Rules.h"

/// One user group of a multi-card rule, with what the rule asks of it.
struct ChosenGroup
{
    static constexpr int MaxPerRule = 4;
    static constexpr int MinValidCount = 1;
    static constexpr int MaxValidCount = 5; ///< Of one group, and of all groups of a rule together.

    uint32_t id = 0;
    QString name;
    int memberCount = 0;
    int validCount = MinValidCount; ///< How many of the members must present themselves.
    int openMethod = AcsMultiCard_t::Card;
};

/// In the order in which the groups must present themselves.
using ChosenGroups = std::vector<ChosenGroup>;

/// From a rule whose groups have been filled. No valid count exceeds its group's members.
ChosenGroups GroupsOfRule(const AcsMultiCard_t& rule);
/// Replaces the rule's group slots, and empties its groups for the rule service to fill.
void PutGroupsIntoRule(const ChosenGroups& groups, AcsMultiCard_t& rule);

bool HasTooManyMembers(const ChosenGroups& groups);
bool HasTooManyValidCounts(const ChosenGroups& groups);
