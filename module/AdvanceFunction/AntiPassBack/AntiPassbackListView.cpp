/*
 * Turns anti-passback rules into table rows and renames a controller's rows without rebuilding
 * them. FillDisplayNames() writes the names into the rule from which MakeCells() takes them, so it
 * has to run first. The column list, the column constants and the order of the cells depend on one
 * another.
 */
#include "AntiPassbackListView.h"

#include "AntiPassBackInForce.h"
#include "AntiPassBackListWidget.h"
#include "changes/Lookups.h"
#include "kit/Skin.h"

namespace {

// Counted in Columns(), where the untitled column is 0; MakeCells() supplies columns 1 to 5.
constexpr int DeviceColumn = 1;
constexpr int ResetTimeColumn = 4;
constexpr int CentralIndexRole = Qt::UserRole + 1;

std::vector<RuleTable::Column> Columns()
{
    return {{" ", 40},
            {AntiPassBackListWidget::tr("Device Name"), 150},
            {AntiPassBackListWidget::tr("Rule Name"), 150},
            {AntiPassBackListWidget::tr("Time Template"), 150},
            {AntiPassBackListWidget::tr("Reset Time(min)"), 100},
            {AntiPassBackListWidget::tr("Remark"), 200},
            {AntiPassBackListWidget::tr("Operation"), 100}};
}

} // namespace

AntiPassbackListView::AntiPassbackListView(QWidget* parent)
    : RuleTablePage(Columns(), parent)
{
    GetView()->hideColumn(ResetTimeColumn);
}

void AntiPassbackListView::RenameDevice(int64_t deviceId, const QString& name)
{
    const QStandardItemModel* model = Table().GetModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStandardItem* cell = model->item(row, DeviceColumn);
        // Matched by the id in the cell, not by the shown name; the loop runs on because a
        // controller can have several rows.
        if (cell->data(Qt::UserRole).toLongLong() == deviceId) {
            cell->setText(name);
            cell->setToolTip(name);
        }
    }
}

bool AntiPassbackListView::FillDisplayNames(AcsAntiPassBack_t& rule) const
{
    rule.strDeviceName = DeviceName(rule.nDeviceID);
    rule.strTimeTemplateName = TemplateName(rule.nTimeTemplateID);
    return FindDevice(rule.nDeviceID).has_value();
}

QList<QStandardItem*> AntiPassbackListView::MakeCells(const AcsAntiPassBack_t& rule) const
{
    QStandardItem* device = MakeCell(rule.strDeviceName, qulonglong{rule.nDeviceID});
    device->setData(static_cast<qulonglong>(rule.nCentralIndex), CentralIndexRole);
    return {device, MakeNameCell(rule), MakeCell(rule.strTimeTemplateName, qulonglong{rule.nTimeTemplateID}),
            MakeCell(QString::number(rule.nResetTime)), MakeCell(rule.strRemark)};
}

QStandardItem* AntiPassbackListView::MakeNameCell(const AcsAntiPassBack_t& rule)
{
    const std::optional<QString> followed = RuleFollowedInstead(rule);
    if (!followed)
        return MakeCell(rule.strName, qulonglong{rule.nID});

    // An empty name means that there is no other rule to name. With rule A and followed rule B the
    // cell reads: A (not in force: "B" is). The two-argument arg() fills both places in one pass,
    // so a %2 within a rule's name stays as it is.
    const QString shown = followed->isEmpty()
                              ? AntiPassBackListWidget::tr("%1 (not in force)").arg(rule.strName)
                              : AntiPassBackListWidget::tr("%1 (not in force: \"%2\" is)").arg(rule.strName, *followed);
    QStandardItem* cell = MakeCell(shown, qulonglong{rule.nID});
    cell->setToolTip(shown + '\n' + NotInForceText(rule.strDeviceName, *followed));
    cell->setForeground(KvGUI::GetSkinColor("warning"));
    return cell;
}
