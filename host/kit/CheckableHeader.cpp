#include "CheckableHeader.h"

#include "ItemViews.h"

#include <QMouseEvent>
#include <QPainter>

namespace KvGUI {

namespace {

using Role = struTreeViewData::KvItemDataRole;

bool IsChecked(const QPersistentModelIndex& cell)
{
    return cell.data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

} // namespace

CheckableHeader::CheckableHeader(QAbstractItemView* view)
    : QHeaderView(Qt::Horizontal, view)
    , m_view(view)
{
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setStretchLastSection(true);
    setMinimumSectionSize(20);
    setTextElideMode(Qt::ElideRight);

    // A burst of changes is counted once.
    m_followTimer.setSingleShot(true);
    connect(&m_followTimer, &QTimer::timeout, this, &CheckableHeader::FollowRows);
}

void CheckableHeader::setModel(QAbstractItemModel* model)
{
    for (const QMetaObject::Connection& connection : std::exchange(m_modelConnections, {}))
        disconnect(connection);
    m_appliedWidths.clear();
    QHeaderView::setModel(model);
    if (!model)
        return;

    const auto followLater = [this] { m_followTimer.start(0); };
    m_modelConnections = {
        connect(model, &QAbstractItemModel::dataChanged, this, followLater),
        connect(model, &QAbstractItemModel::rowsInserted, this, followLater),
        connect(model, &QAbstractItemModel::rowsRemoved, this, followLater),
        connect(model, &QAbstractItemModel::layoutChanged, this, followLater),
        connect(model, &QAbstractItemModel::modelReset, this, followLater),
        connect(model, &QAbstractItemModel::headerDataChanged, this, &CheckableHeader::ApplyWidths),
    };
    ApplyWidths();
    followLater();
}

void CheckableHeader::paintSection(QPainter* painter, const QRect& rect, int section) const
{
    painter->save();
    QHeaderView::paintSection(painter, rect, section);
    painter->restore();
    if (!HasCheckBox(section))
        return;

    // Drawn as a cell's box is, so that the two line up.
    QStyleOptionViewItem box;
    box.initFrom(m_view);
    box.features = QStyleOptionViewItem::HasCheckIndicator;
    box.rect = rect;
    box.rect = m_view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &box, m_view);
    box.state &= QStyle::State_Enabled;
    const int state = model()->headerData(section, Qt::Horizontal, Qt::CheckStateRole).toInt();
    box.state |= state == Qt::Checked     ? QStyle::State_On
                 : state == Qt::Unchecked ? QStyle::State_Off
                                          : QStyle::State_NoChange;
    m_view->style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, m_view);
}

void CheckableHeader::mousePressEvent(QMouseEvent* event)
{
    m_pressedSection = event->button() == Qt::LeftButton ? CheckBoxAt(event->pos()) : -1;
    if (m_pressedSection < 0)
        QHeaderView::mousePressEvent(event);
}

void CheckableHeader::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (CheckBoxAt(event->pos()) >= 0)
        mousePressEvent(event);
    else
        QHeaderView::mouseDoubleClickEvent(event);
}

void CheckableHeader::mouseReleaseEvent(QMouseEvent* event)
{
    const int section = std::exchange(m_pressedSection, -1);
    if (section < 0)
        QHeaderView::mouseReleaseEvent(event);
    else if (section == CheckBoxAt(event->pos()))
        ToggleRows(section);
}

bool CheckableHeader::HasCheckBox(int section) const
{
    return model() && model()->headerData(section, Qt::Horizontal, Role::HeaderCheckBoxRole).toBool()
           && model()->headerData(section, Qt::Horizontal, Qt::CheckStateRole).isValid();
}

int CheckableHeader::CheckBoxAt(QPoint position) const
{
    const int section = logicalIndexAt(position);
    if (section < 0 || !HasCheckBox(section))
        return -1;
    const int grip = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this);
    return position.x() < sectionViewportPosition(section) + sectionSize(section) - grip ? section : -1;
}

QList<QPersistentModelIndex> CheckableHeader::CheckableCells(int section) const
{
    QList<QPersistentModelIndex> cells;
    for (int row = 0; row < model()->rowCount(); ++row) {
        const QModelIndex cell = model()->index(row, section);
        if (cell.flags().testFlag(Qt::ItemIsEnabled) && cell.flags().testFlag(Qt::ItemIsUserCheckable))
            cells << cell;
    }
    return cells;
}

Qt::CheckState CheckableHeader::StateOfRows(int section) const
{
    const QList<QPersistentModelIndex> cells = CheckableCells(section);
    const auto checked = std::count_if(cells.begin(), cells.end(), IsChecked);
    const int total = model()->headerData(0, Qt::Horizontal, Role::TotalRowCountRole).toInt();
    if (checked == 0)
        return Qt::Unchecked;
    return checked >= qMax(cells.size(), total) ? Qt::Checked : Qt::PartiallyChecked;
}

void CheckableHeader::ToggleRows(int section)
{
    const QList<QPersistentModelIndex> cells = CheckableCells(section);
    if (cells.isEmpty())
        return;

    const bool check = !std::all_of(cells.begin(), cells.end(), IsChecked);
    for (const QPersistentModelIndex& cell : cells) {
        if (cell.isValid() && IsChecked(cell) != check)
            model()->setData(cell, check ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    FollowRows();
    emit SignalCheckBoxClicked(check);
}

void CheckableHeader::FollowRows()
{
    for (int section = 0; section < count(); ++section) {
        if (!HasCheckBox(section))
            continue;
        const Qt::CheckState state = StateOfRows(section);
        if (model()->headerData(section, Qt::Horizontal, Qt::CheckStateRole).toInt() != state)
            model()->setHeaderData(section, Qt::Horizontal, state, Qt::CheckStateRole);
        updateSection(section); // The owner may have set the state with the model's signals blocked.
    }
}

void CheckableHeader::ApplyWidths()
{
    for (int section = 0; section < count(); ++section) {
        const int width = model()->headerData(section, Qt::Horizontal, Role::SectionWidthRole).toInt();
        if (width > 0 && std::exchange(m_appliedWidths[section], width) != width)
            resizeSection(section, width);
    }
}

} // namespace KvGUI
