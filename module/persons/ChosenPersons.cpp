/*
 * Serves a table of persons straight from a vector of rows, with no items behind the cells.
 * SetPersons() replaces the vector and data() picks each cell's text from it by row, while the
 * remove column shares one item among all rows.
 */
#include "ChosenPersons.h"

#include "PersonRoles.h"
#include "common/Styling.h"
#include "common/Tables.h"
#include "kit/ItemViews.h"

using KvRole = KvGUI::struTreeViewData;

namespace OstrelUI {

ChosenPersonsModel::ChosenPersonsModel(const QString& removeTip, QObject* parent)
    : AcsStandardItemModel(0, 0, parent)
{
    m_removeIcon.setData(Qt::AlignCenter, KvRole::PixmapAlignmentRole);
    m_removeIcon.setData(CellPixmaps(SkinFolder::Rules, "remove"), KvRole::PixmapRole);
    m_removeIcon.setData(removeTip, KvRole::PixmapToolTipRole);
}

void ChosenPersonsModel::SetPersons(const ChosenPersons& persons)
{
    // The rows go before the vector is emptied and come back after it is filled, because data()
    // indexes m_rows without a range check.
    setRowCount(0);
    m_rows.clear();
    for (const auto& [number, person] : persons)
        m_rows.push_back({number, person.id, person.name});
    setRowCount(m_rows.size());
}

QVariant ChosenPersonsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // Answered before the row is looked at, so this column gives no person number or id.
    if (index.column() == RemoveColumn)
        return m_removeIcon.data(role);

    const Row& row = m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return index.column() == IdColumn ? row.id : row.name;
    case PersonRole::Number:
        return QString::number(row.number);
    case PersonRole::Id:
        return row.id;
    default:
        return AcsStandardItemModel::data(index, role);
    }
}

Qt::ItemFlags ChosenPersonsModel::flags(const QModelIndex& /*index*/) const
{
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

} // namespace OstrelUI
