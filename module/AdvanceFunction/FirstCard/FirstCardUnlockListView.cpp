#include "FirstCardUnlockListView.h"

#include "AdvanceFunction/DoorRuleNames.h"
#include "changes/FirstCardRules.h"
#include "changes/Services.h"

FirstCardUnlockListView::FirstCardUnlockListView(QWidget* parent)
    : RuleTablePage({{QString(), 40},
                     {tr("Device Name"), 150},
                     {tr("FirstEnterDoor"), 200},
                     {tr("FirstEnterTimeGroup"), 200},
                     {tr("Status"), 90},
                     {tr("Operation"), 60}},
                    parent)
{
}

bool FirstCardUnlockListView::FillDisplayNames(AcsFirstEnterCard_t& rule) const
{
    rule.periodName = TemplateName(rule.templateId);
    return FillDoorNames(rule);
}

void FirstCardUnlockListView::DiscardOrphan(const AcsFirstEnterCard_t& rule)
{
    // After a refusal it is tried again at the next load.
    LogDroppedRule(metaObject()->className(), QString::number(rule.id), rule.deviceId);
    Services::Rules().RemoveFirstEnter(rule.id);
}

QList<QStandardItem*> FirstCardUnlockListView::MakeCells(const AcsFirstEnterCard_t& rule) const
{
    return {MakeCell(rule.deviceName, QString::number(rule.deviceId)), MakeCell(rule.doorName),
            MakeCell(rule.periodName), MakeCell(StatusText(rule.status, tr("KeepOpen"), tr("Normal"), tr("Unknown")))};
}
