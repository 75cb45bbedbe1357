#pragma once

#include <QStringList>
#include <QVariant>

#include <vector>

class QAbstractItemView;
class QObject;
class QStandardItem;
class QStandardItemModel;
class QTreeView;

/// Titles the columns, centred.
void SetHeaders(QStandardItemModel* model, const QStringList& titles);
/// The same, and gives the first column the header's check box.
void SetCheckableHeaders(QStandardItemModel* model, const QStringList& titles);

/// Makes the view a list to pick from: whole rows, one at a time, in alternating colours, without editing or focus.
void SetUpListView(QTreeView* view);
/// The same for a view that has no model yet. It sees this one through a proxy of its own.
void SetUpListView(QTreeView* view, QStandardItemModel* model, std::initializer_list<int> widths);
void SetColumnWidths(QTreeView* view, std::initializer_list<int> widths);

/// The first item of a row: an unchecked box, with the key of the row's record under Qt::UserRole.
QStandardItem* MakeCheckItem(const QVariant& key);
/// The keys of the rows whose box is checked, in row order.
std::vector<QVariant> CheckedKeys(const QStandardItemModel* model);

/// The row whose cell widget holds the control, or -1.
int RowOfCellControl(const QAbstractItemView* view, const QObject* control);

/// The pixmaps "<stem>-n.png", "-h", "-p" and "-d" of a skin folder, as the value of a pixmap cell.
QVariant CellPixmaps(const QString& folder, const QString& stem);
