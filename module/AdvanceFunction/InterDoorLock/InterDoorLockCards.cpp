/*
 * Fills the card with controller name, rule name and remark.
 */
#include "InterDoorLockCards.h"

#include "changes/Lookups.h"

InterDoorLockGraphicsCard::InterDoorLockGraphicsCard(const AcsMultiDoorLock_t& rule, QGraphicsItem* parent)
    : RuleCard(rule, parent)
{
    SetTitle(DeviceName(rule.deviceId), rule.name);
    SetBodyText(rule.remark);
}
