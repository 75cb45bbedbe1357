#include "FirstCardUnlockCards.h"

#include "changes/FirstCardRules.h"
#include "changes/Lookups.h"

FirstCardUnlockGraphicsCard::FirstCardUnlockGraphicsCard(const AcsFirstEnterCard_t& rule, QGraphicsItem* parent)
    : RuleCard(rule, parent)
{
    SetTitle(DeviceName(rule.deviceId), ChannelName(rule.doorId));
    SetLines({TemplateName(rule.templateId), StatusText(rule.status, tr("KeepOpen"), tr("Normal"), "N/A")});

    QStringList names;
    for (const Tolvane::AcsFirstEnterCardUser& user : StoredFirstCardUsers(rule.id))
        names << user.name;
    SetBodyNames(names);
}
