#pragma once

#include <QMap>
#include <QPixmap>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTreeView>

namespace KvGUI {

struct struTreeViewData
{
    enum KvItemDataRole {
        SectionWidthRole = 366,    ///< Header: the section's width.
        HeaderCheckBoxRole = 367,  ///< Header: true to draw a box, if the section also has a check state.
        TotalRowCountRole = 368,   ///< Header, section 0: how many rows there are when not all of them are loaded.
        PixmapAlignmentRole = 426, ///< Cell: where its pixmap goes; centred by default.
        PixmapRole = 436,          ///< Cell: an ItemPixmapValue.
        PixmapToolTipRole = 466,   ///< Cell: the pixmap's tooltip.
    };
};

enum PixmapState { PixmapNormal = 0, PixmapHovered = 1, PixmapPressed = 2, PixmapDisabled = 3 };

/// From PixmapState to QPixmap.
using ItemPixmapValue = QMap<int, QVariant>;

class KvStandardItemModel : public QStandardItemModel
{
    Q_OBJECT

public:
    using QStandardItemModel::QStandardItemModel;
};

/// The delegate of the kit's views: it draws pixmap cells, and no focus frame.
class KvBaseViewItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

/// What the kit's tables and trees share.
///
/// The header's check box follows the rows of its column: the view keeps the section's check state in the model at
/// none, some or all, by the time the event loop runs again. A click on the box checks every row that is enabled and
/// checkable, or unchecks them when all of them were checked.
class KvBaseView : public QTreeView
{
    Q_OBJECT

public:
    explicit KvBaseView(QWidget* parent = nullptr);

    void SetColumnResizeToContents(int column);
    void SetVerizontalGridVisible(bool visible);

    /// Where the cell's pixmap lies in the viewport; empty for a cell without one.
    QRect PixmapRect(const QModelIndex& index) const;
    PixmapState PixmapStateOf(const QModelIndex& index) const;

signals:
    /// For any button, whose Qt::MouseButton value it carries; the index is invalid for a click on empty space.
    void SignalClicked(const QModelIndex& index, int iMouseButton);
    void SignalPixmapClicked(const QModelIndex& index, KvGUI::struTreeViewData::KvItemDataRole role);
    /// Only for the operator's click on the header's box, after the rows have followed it.
    void SignalHeaderCheckBoxClicked(bool checked);

protected:
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    struct Press
    {
        Qt::MouseButton button = Qt::NoButton;
        QPersistentModelIndex index;
        bool onItem = false; ///< Tells empty space from a row that has gone since.
        bool onPixmap = false;
    };

    QModelIndex PixmapAt(QPoint position) const;
    bool IsOnExpandArrow(QPoint position) const;
    void SetHoveredPixmap(const QModelIndex& index);

    Press m_press;
    QPersistentModelIndex m_hoveredPixmap;
    bool m_verticalGrid = false;
};

/// A flat list of rows under a header.
class KvTableView : public KvBaseView
{
    Q_OBJECT

public:
    explicit KvTableView(QWidget* parent = nullptr);
};

/// Each level is indented by 20 pixels, and an item's expand arrow lies in the last 20 before it.
class KvTreeView : public KvBaseView
{
    Q_OBJECT

public:
    explicit KvTreeView(QWidget* parent = nullptr);
};

} // namespace KvGUI

class QListSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
};

Q_DECLARE_METATYPE(KvGUI::struTreeViewData::KvItemDataRole)
