/*
 * Answers the alignment role itself, so an alignment stored in an item never reaches a view; other
 * roles still come from the items.
 */
#pragma once

#include <QStandardItemModel>

/// A table model whose texts are all centred.
class AcsStandardItemModel : public QStandardItemModel
{
public:
    AcsStandardItemModel(int rows, int columns, QObject* parent = nullptr)
        : QStandardItemModel(rows, columns, parent)
    {
    }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
    {
        return role == Qt::TextAlignmentRole ? QVariant(Qt::AlignCenter) : QStandardItemModel::data(index, role);
    }
};
