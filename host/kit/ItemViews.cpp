/*
 * Tree and table views whose cells can carry a picture that acts as a button. The delegate paints
 * the picture and asks the view for its state, which follows from the picture under the mouse and
 * the press in m_press. PlacePixmap() serves painting, tool tips and hit tests alike, so a picture
 * is hit where it is drawn. Clicks are reported on release, after QTreeView has handled it.
 */
#include "ItemViews.h"

#include "CheckableHeader.h"
#include "Skin.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>

namespace KvGUI {

namespace {

/// Enough to tell a ticked row from the others, not so much as to dim its texts.
constexpr int CheckedTintAlpha = 80;

using Role = struTreeViewData::KvItemDataRole;

constexpr int Indentation = 20;
constexpr int PixmapMargin = 4;

QPixmap PixmapOf(const QModelIndex& index, PixmapState state)
{
    const QVariant value = index.data(Role::PixmapRole);
    if (!value.isValid())
        return {};
    const auto pixmaps = value.value<ItemPixmapValue>();
    return pixmaps.value(state, pixmaps.value(PixmapNormal)).value<QPixmap>();
}

QRect PlacePixmap(const QModelIndex& index, const QRect& cell)
{
    const QVariant value = index.data(Role::PixmapAlignmentRole);
    const auto alignment = value.isValid() ? Qt::Alignment(value.toInt()) : Qt::AlignCenter;
    // The size is that of the normal picture whatever the state, so the place does not shift. A
    // right-aligned picture 16 wide in a cell 100 wide starts at 80, in a mirrored view too.
    return QStyle::alignedRect(Qt::LeftToRight, alignment, PixmapOf(index, PixmapNormal).size(),
                               cell.adjusted(PixmapMargin, 0, -PixmapMargin, 0));
}

/// A small picture is easier to hit with a margin around it.
bool HitsPixmap(const QRect& pixmap, QPoint position)
{
    // A cell without a picture has an empty rectangle, which the margin alone would make 8 by 8
    // and clickable.
    return !pixmap.isEmpty() && (pixmap + (QMargins() + PixmapMargin)).contains(position);
}

} // namespace

void KvBaseViewItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);

    const auto* view = qobject_cast<const KvBaseView*>(option.widget);
    const QPixmap pixmap = PixmapOf(index, view ? view->PixmapStateOf(index) : PixmapNormal);
    if (!pixmap.isNull())
        painter->drawPixmap(PlacePixmap(index, option.rect).topLeft(), pixmap);
}

bool KvBaseViewItemDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                       const QModelIndex& index)
{
    QVariant tip;
    // Over a picture its own tip goes first. A picture without one leaves tip invalid, and the
    // base class takes over with the tip of the cell.
    if (HitsPixmap(PlacePixmap(index, option.rect), event->pos()))
        tip = index.data(Role::PixmapToolTipRole);
    else if (!index.data(Qt::ToolTipRole).isValid() && sizeHint(option, index).width() > option.rect.width())
        tip = index.data(); // The cell cuts its text short.

    if (event->type() != QEvent::ToolTip || !tip.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QToolTip::showText(event->globalPos(), tip.toString(), view);
    return true;
}

void KvBaseViewItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->state &= ~QStyle::State_HasFocus;
    option->text.replace(QChar::LineSeparator, ' '); // Rows are one line high.
    // In a mirrored view a time or an English name still reads from left to right, where the mirrored alignment puts
    // it. A cell with a picture or a check box keeps its direction, which places them.
    const auto besideText = QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator;
    if (option->direction == Qt::RightToLeft && !option->text.isRightToLeft() && !(option->features & besideText)) {
        // A left-aligned text moves to the right here, and AlignAbsolute keeps it there once the
        // direction is changed.
        option->displayAlignment = QStyle::visualAlignment(Qt::RightToLeft, option->displayAlignment)
                                   | (option->displayAlignment & Qt::AlignVertical_Mask) | Qt::AlignAbsolute;
        option->direction = Qt::LeftToRight;
    }
}

KvBaseView::KvBaseView(QWidget* parent)
    : QTreeView(parent)
{
    auto* header = new CheckableHeader(this);
    setHeader(header);
    connect(header, &CheckableHeader::SignalCheckBoxClicked, this, &KvBaseView::SignalHeaderCheckBoxClicked);

    setItemDelegate(new KvBaseViewItemDelegate(this));
    setUniformRowHeights(true);
    // Without tracking, moves arrive only while a button is down, and no picture would light up
    // under the mouse.
    setMouseTracking(true);
}

void KvBaseView::SetColumnResizeToContents(int column)
{
    // The column may not exist before a model is set, so the mode is applied again whenever the
    // number of columns changes.
    const auto apply = [this, column] {
        if (column < header()->count())
            header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    };
    apply();
    connect(header(), &QHeaderView::sectionCountChanged, this, apply);
}

void KvBaseView::SetVerizontalGridVisible(bool visible)
{
    m_verticalGrid = visible;
    viewport()->update();
}

QRect KvBaseView::PixmapRect(const QModelIndex& index) const
{
    return PlacePixmap(index, visualRect(index));
}

PixmapState KvBaseView::PixmapStateOf(const QModelIndex& index) const
{
    if (!isEnabled() || !index.flags().testFlag(Qt::ItemIsEnabled))
        return PixmapDisabled;
    if (m_hoveredPixmap != index)
        return PixmapNormal;
    return m_press.onPixmap ? PixmapPressed : PixmapHovered;
}

bool KvBaseView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::MouseMove)
        SetHoveredPixmap(PixmapAt(static_cast<QMouseEvent*>(event)->pos()));
    else if (event->type() == QEvent::Leave)
        SetHoveredPixmap({});
    return QTreeView::viewportEvent(event);
}

void KvBaseView::mousePressEvent(QMouseEvent* event)
{
    // QTreeView passes a double click on a row that has just moved here, which must not remove a second row.
    m_press = {};
    if (event->type() == QEvent::MouseButtonPress && !IsOnExpandArrow(event->pos())) {
        const QModelIndex index = indexAt(event->pos());
        const bool onPixmap = event->button() == Qt::LeftButton && PixmapAt(event->pos()).isValid();
        // Whether there was a row is kept apart from the index, which turns invalid if the row is
        // removed before the release.
        m_press = {event->button(), index, index.isValid(), onPixmap};
        update(index);
    }
    QTreeView::mousePressEvent(event);
}

void KvBaseView::mouseReleaseEvent(QMouseEvent* event)
{
    const Press press = std::exchange(m_press, {});
    // Settled before QTreeView handles the release, as its receivers may move the rows under the
    // mouse.
    const bool onPixmap = press.onPixmap && press.index == PixmapAt(event->pos());
    update(press.index);

    // Each receiver may remove the row, or the whole view.
    const QPointer<KvBaseView> alive = this;
    QTreeView::mouseReleaseEvent(event);
    // Nothing is reported if the button differs or the pressed row is gone. A press and release on
    // empty space passes, and is reported with an invalid index.
    if (!alive || press.button != event->button() || press.onItem != press.index.isValid())
        return;

    // The highlight follows a drag, and the owner must hear of the row that it ends on.
    const bool dragged = press.index != indexAt(event->pos()) && selectionModel()->isSelected(currentIndex());
    // Pressed on row 2 and dragged to row 5, which is now current and selected, the click reports
    // row 5.
    emit SignalClicked(dragged ? currentIndex() : QModelIndex(press.index), press.button);
    if (alive && onPixmap && press.index.isValid())
        emit SignalPixmapClicked(QModelIndex(press.index), Role::PixmapRole);
}

void KvBaseView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QTreeView::drawRow(painter, option, index);
    // A ticked row is tinted, so that what a button of the page would work on shows at a glance.
    const QModelIndex first = index.siblingAtColumn(0);
    // Only the tick in the first column counts; a model without ticks gives 0, which is Unchecked.
    // A selected row already has its highlight.
    if (first.data(Qt::CheckStateRole).toInt() == Qt::Checked && !selectionModel()->isSelected(first)) {
        QColor tint = GetSkinColor("selection");
        tint.setAlpha(CheckedTintAlpha);
        painter->fillRect(option.rect, tint);
    }
    // The line takes the last pixel before each column: for one that starts at 120 it is at 119.
    // The first column has nothing before it.
    for (int column = 1; m_verticalGrid && column < header()->count(); ++column) {
        if (!isColumnHidden(column)) {
            const QRect line(columnViewportPosition(column) - 1, option.rect.top(), 1, option.rect.height());
            painter->fillRect(line, GetSkinColor("divider"));
        }
    }
}

QModelIndex KvBaseView::PixmapAt(QPoint position) const
{
    const QModelIndex index = indexAt(position);
    return index.flags().testFlag(Qt::ItemIsEnabled) && HitsPixmap(PixmapRect(index), position) ? index : QModelIndex();
}

bool KvBaseView::IsOnExpandArrow(QPoint position) const
{
    const QModelIndex index = indexAt(position);
    if (!index.isValid() || !model()->hasChildren(index))
        return false;
    // The arrow is in the indentation left of the cell: with a cell that starts at 40 and an
    // indentation of 20, positions 20 to 39 count.
    const int distance = visualRect(index).left() - position.x();
    return distance > 0 && distance <= indentation();
}

void KvBaseView::SetHoveredPixmap(const QModelIndex& index)
{
    if (m_hoveredPixmap == index)
        return;
    // Both the old and the new cell need painting. update() only schedules it, so the state is
    // read after the change.
    update(m_hoveredPixmap);
    m_hoveredPixmap = index;
    update(index);
}

KvTableView::KvTableView(QWidget* parent)
    : KvBaseView(parent)
{
    // Rows lie flat, so no room is left for arrows before them.
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setAllColumnsShowFocus(true);
}

KvTreeView::KvTreeView(QWidget* parent)
    : KvBaseView(parent)
{
    setIndentation(Indentation);
}

} // namespace KvGUI
