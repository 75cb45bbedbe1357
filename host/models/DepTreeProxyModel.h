#pragma once

#include "DepTreeModel.h"

#include <QSortFilterProxyModel>

namespace VornModel {

class DepTreeProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit DepTreeProxyModel(QObject* parent = nullptr)
        : QSortFilterProxyModel(parent)
    {
        setFilterRole(DepTreeModel::NameRole);
        setFilterCaseSensitivity(Qt::CaseInsensitive);
        setRecursiveFilteringEnabled(true);
    }

    void SetModel(DepTreeModel* model) { setSourceModel(model); }
    /// Leaves the nodes whose name holds the text, with their ancestors.
    void Search(const QString& text) { setFilterFixedString(text); }
};

} // namespace VornModel
