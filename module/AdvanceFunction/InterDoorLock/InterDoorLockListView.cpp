/*
 * Supplies what is particular to lock rules in the shared rule table: the columns, the looked-up
 * names and the cells of a row. FillDisplayNames answers false when the controller cannot be
 * found, which marks the rule as an orphan for DiscardOrphan to log and remove.
 */
#include "InterDoorLockListView.h"

#include "changes/InterDoorLockRules.h"
#include "changes/Lookups.h"

InterDoorLockListView::InterDoorLockListView(QWidget* parent)
    : RuleTablePage(
        {{" ", 40}, {tr("Device Name"), 150}, {tr("Rule Name"), 150}, {tr("Remark"), 150}, {tr("Operation"), 100}},
        parent)
{
}

void InterDoorLockListView::SetData(std::vector<AcsMultiDoorLock_t> rules)
{
    RuleTablePage::SetData(std::move(rules));
    Table().SelectRow(0);
}

bool InterDoorLockListView::FillDisplayNames(AcsMultiDoorLock_t& rule) const
{
    const std::optional<DeviceInfo> device = FindDevice(rule.deviceId);
    rule.deviceName = device ? QString::fromStdString(device->name) : QString();
    rule.periodName = TemplateName(rule.periodId);
    return device.has_value();
}

void InterDoorLockListView::DiscardOrphan(const AcsMultiDoorLock_t& rule)
{
    // After a refusal it is tried again at the next load.
    LogDroppedRule(metaObject()->className(), QString::number(rule.id), rule.deviceId);
    RemoveStoredLock(rule);
}

QList<QStandardItem*> InterDoorLockListView::MakeCells(const AcsMultiDoorLock_t& rule) const
{
    // These fill Device Name, Rule Name and Remark; the blank first column and Operation are not
    // among them.
    return {MakeCell(rule.deviceName), MakeCell(rule.name), MakeCell(rule.remark)};
}
