#include "RuleTable.h"

#include "common/ACSTableOperateItemWidget.h"
#include "common/Tables.h"

#include <QEvent>
#include <QHeaderView>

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
    view->viewport()->installEventFilter(this);
    ResetColumnWidths();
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
        ResetColumnWidths();
    }
}

void RuleTable::SelectRow(int row)
{
    m_view->selectionModel()->select(m_proxy.index(row, 0),
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void RuleTable::ResetColumnWidths()
{
    // The widths of the columns are the least that each gets. What the view has beyond them goes first to the texts
    // that would be cut, then to all texts alike.
    const int last = int(m_columns.size()) - 1;
    std::vector<int> widths;
    std::vector<int> lacks(m_columns.size(), 0);
    int room = m_view->viewport()->width();
    int textsWidth = 0;
    int allLack = 0;
    for (int column = 0; column <= last; ++column) {
        widths.push_back(column == last ? std::max(m_columns[column].width, m_controlsWidth) : m_columns[column].width);
        if (m_view->isColumnHidden(column))
            continue;
        room -= widths[column];
        if (column > 0 && column < last) {
            textsWidth += widths[column];
            lacks[column] = std::max(0, ContentWidth(column) - widths[column]);
            allLack += lacks[column];
        }
    }

    const int forLacks = std::clamp(room, 0, allLack);
    const int forAll = std::max(0, room - forLacks);
    for (int column = 1; column < last; ++column) {
        if (allLack > 0)
            widths[column] += lacks[column] * forLacks / allLack;
        if (textsWidth > 0)
            widths[column] += m_columns[column].width * forAll / textsWidth;
    }
    for (int column = 0; column <= last; ++column)
        m_view->setColumnWidth(column, widths[column]);
}

int RuleTable::ContentWidth(int column) const
{
    const QAbstractItemView* view = m_view;
    return std::max(view->sizeHintForColumn(column), m_view->header()->sectionSizeHint(column));
}

bool RuleTable::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        ResetColumnWidths();
    return false;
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
