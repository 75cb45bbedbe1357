/*
 * Fills one multi-card rule's card with the device and door as its title and the names of its user
 * groups as its body.
 */
#include "MultiCardUnlockCards.h"

#include "changes/Lookups.h"

MultiCardUnlockGraphicsCard::MultiCardUnlockGraphicsCard(const AcsMultiCard_t& rule, QGraphicsItem* parent)
    : RuleCard(rule, parent)
{
    SetTitle(DeviceName(rule.deviceId), ChannelName(rule.doorId));

    // The query fills in the groups, so it gets a copy; the rule passed in is const.
    AcsMultiCard_t withGroups = rule;
    Services::Rules().QueryUsersFromMultiCard(withGroups, true);
    QStringList names;
    for (const AcsMultiCardOpenDoorUserGroup_t& group : withGroups.groups)
        names << group.name;
    SetBodyNames(names);
}
