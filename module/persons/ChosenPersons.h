#pragma once

#include "records/Persons.h"

#include <map>

class QStandardItemModel;

namespace OstrelUI {

/// By person number, which is also their order.
using ChosenPersons = std::map<uint32_t, VornModel::_PERSON>;

/// Replaces the model's rows with one for each person: the ID, the name and a remove icon with this tooltip.
void FillChosenTable(QStandardItemModel* model, const ChosenPersons& persons, const QString& removeTip);

} // namespace OstrelUI
