#include "RuleTable.h"

#include "common/ACSTableOperateItemWidget.h"
#include "common/ColumnRoom.h"
#include "common/Tables.h"

#include <algorithm>

using Controls = ACSTableOperateItemWidget;

namespace {

/// Between the controls and the column's edges.
constexpr int ControlsMargin = 16;

} // namespace

RuleTable::RuleTable(KvGUI::KvTableView* view, std::vector<Column> columns)
    : m_view(view)
    , m_columns(std::move(columns))
    , m_model(0, static_cast<int>(m_columns.size()))
{
    QStringList titles;
    for (const Column& column : m_columns)
        titles << column.title;
    SetCheckableHeaders(&m_model, titles);

    m_proxy.setSourceModel(&m_model);
    view->setModel(&m_proxy);
    SetUpListView(view);

    // The check box and the controls keep what they need, and the texts share the rest of the view's width.
    std::vector<ColumnShare> shares;
    for (const Column& column : m_columns)
        shares.push_back({column.width, shares.empty() || shares.size() + 1 == m_columns.size() ? ColumnShare::Fixed
                                                                                                : ColumnShare::Text});
    m_room = new ColumnRoom(view, std::move(shares));
}

void RuleTable::AppendRow(const QString& key, const QList<QStandardItem*>& cells, bool enabled)
{
    auto* controlsCell = new QStandardItem;
    m_model.appendRow(QList{MakeCheckItem(key)} << cells << controlsCell);

    auto* controls = new Controls(m_view);
    controls->AddOperate(Controls::Switch);
    controls->GetSwitch()->setChecked(enabled);
    connect(controls->GetSwitch(), &QPushButton::clicked, this, &RuleTable::OnClickEnable);
    for (const int type : {Controls::Edit, Controls::Delete}) {
        controls->AddOperate(type);
        connect(controls->GetButton(type), &QPushButton::clicked, this, &RuleTable::OnTableItemBtnClicked);
    }
    m_view->setIndexWidget(m_proxy.mapFromSource(controlsCell->index()), controls);
    if (const int need = controls->minimumSizeHint().width() + ControlsMargin; need > m_controlsWidth) {
        m_controlsWidth = need;
        m_room->SetWidth(int(m_columns.size()) - 1, std::max(m_columns.back().width, need));
    }
}

void RuleTable::SelectRow(int row)
{
    m_view->selectionModel()->select(m_proxy.index(row, 0),
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void RuleTable::ResetColumnWidths()
{
    m_room->Fit();
}

void RuleTable::OnClickEnable()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    const bool wanted = button->isChecked();
    button->setChecked(!wanted);
    if (const int row = RowOfSender(); row >= 0)
        emit SignalSwitchClicked(row, wanted);
}

void RuleTable::OnTableItemBtnClicked()
{
    const int row = RowOfSender();
    if (row < 0)
        return;
    if (Controls::GetOperateType(sender()->objectName()) == Controls::Edit)
        emit SignalEditClicked(row);
    else
        emit SignalDeleteClicked(row);
}

int RuleTable::RowOfSender() const
{
    return m_proxy.mapToSource(m_proxy.index(RowOfCellControl(m_view, sender()), 0)).row();
}

QStandardItem* MakeCell(const QString& text, const QVariant& value)
{
    auto* cell = new QStandardItem(text);
    cell->setToolTip(text);
    cell->setData(value, Qt::UserRole);
    return cell;
}
