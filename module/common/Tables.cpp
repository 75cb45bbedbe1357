#include "Tables.h"

#include "kit/ItemViews.h"
#include "kit/Skin.h"

#include <QHeaderView>

void SetHeaders(QStandardItemModel* model, const QStringList& titles)
{
    model->setHorizontalHeaderLabels(titles);
    for (int section = 0; section < titles.size(); ++section) {
        model->setHeaderData(section, Qt::Horizontal, Qt::AlignCenter, Qt::TextAlignmentRole);
        model->setHeaderData(section, Qt::Horizontal, true, KvGUI::struTreeViewData::HeaderCheckBoxRole);
    }
}

void SetCheckableHeaders(QStandardItemModel* model, const QStringList& titles)
{
    SetHeaders(model, titles);
    model->setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
}

void SetUpListView(QTreeView* view)
{
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setFocusPolicy(Qt::NoFocus);
    view->setAlternatingRowColors(true);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->header()->setStretchLastSection(true);
}

void SetUpListView(QTreeView* view, QStandardItemModel* model, std::initializer_list<int> widths)
{
    auto* proxy = new QListSortFilterProxyModel(view);
    proxy->setSourceModel(model);
    view->setModel(proxy);
    SetUpListView(view);
    SetColumnWidths(view, widths);
}

void SetColumnWidths(QTreeView* view, std::initializer_list<int> widths)
{
    int column = 0;
    for (const int width : widths)
        view->setColumnWidth(column++, width);
}

QStandardItem* MakeCheckItem(const QVariant& key)
{
    auto* item = new QStandardItem;
    item->setCheckable(true);
    item->setData(key, Qt::UserRole);
    return item;
}

std::vector<QVariant> CheckedKeys(const QStandardItemModel* model)
{
    std::vector<QVariant> keys;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (const QStandardItem* item = model->item(row); item->checkState() == Qt::Checked)
            keys.push_back(item->data(Qt::UserRole));
    }
    return keys;
}

int RowOfCellControl(const QAbstractItemView* view, const QObject* control)
{
    // By identity, not by position: a cell that is scrolled out of sight keeps a stale geometry.
    const QAbstractItemModel* model = view->model();
    const QObject* cell = control ? control->parent() : nullptr;
    for (int row = 0; cell && row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            if (view->indexWidget(model->index(row, column)) == cell)
                return row;
        }
    }
    return -1;
}

QVariant CellPixmaps(const QString& folder, const QString& stem)
{
    const auto pixmap = [&](const char* suffix) { return Plumwick::CommonFun::GetSkinPixmap(folder, stem + suffix); };
    return QVariant::fromValue(KvGUI::ItemPixmapValue{{KvGUI::PixmapNormal, pixmap("-n.png")},
                                                      {KvGUI::PixmapHovered, pixmap("-h.png")},
                                                      {KvGUI::PixmapPressed, pixmap("-p.png")},
                                                      {KvGUI::PixmapDisabled, pixmap("-d.png")}});
}
