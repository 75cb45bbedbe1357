#pragma once

#include "common/AcsStandardItemModel.h"
#include "records/Persons.h"

#include <map>

namespace OstrelUI {

/// By person number, which is also their order.
using ChosenPersons = std::map<uint32_t, VornModel::_PERSON>;

/// The chooser's right table: an ID, a name and a remove icon for each person.
///
/// Only its headers are items. Every change of the choice replaces all rows, and there can be thousands: making
/// three items for each takes several times as long as everything else about it.
class ChosenPersonsModel : public AcsStandardItemModel
{
public:
    enum Column { IdColumn, NameColumn, RemoveColumn };

    ChosenPersonsModel(const QString& removeTip, QObject* parent);

    void SetPersons(const ChosenPersons& persons);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Row
    {
        uint32_t number;
        QString id;
        QString name;
    };

    std::vector<Row> m_rows;
    QStandardItem m_removeIcon;
};

} // namespace OstrelUI
