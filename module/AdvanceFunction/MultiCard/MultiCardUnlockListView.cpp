/*
 * Supplies what RuleTablePage needs for multi-card rules: the columns, the names and cells of a
 * row, and the removal of a rule whose door is gone.
 */
#include "MultiCardUnlockListView.h"

#include "AdvanceFunction/DoorRuleNames.h"
#include "changes/Services.h"

MultiCardUnlockListView::MultiCardUnlockListView(QWidget* parent)
    : RuleTablePage({{" ", 40}, {tr("Device Name"), 150}, {tr("MultiCardDoor"), 150}, {tr("Operation"), 80}}, parent)
{
}

bool MultiCardUnlockListView::FillDisplayNames(AcsMultiCard_t& rule) const
{
    return FillDoorNames(rule);
}

void MultiCardUnlockListView::DiscardOrphan(const AcsMultiCard_t& rule)
{
    // After a refusal it is tried again at the next load.
    LogDroppedRule(metaObject()->className(), rule.key, rule.deviceId);
    Services::Rules().RemoveMultiCard(rule.key);
}

// Only the two name columns are made here, not the first or the last.
QList<QStandardItem*> MultiCardUnlockListView::MakeCells(const AcsMultiCard_t& rule) const
{
    return {MakeCell(rule.deviceName, QString::number(rule.deviceId)), MakeCell(rule.doorName, rule.doorIndex)};
}
