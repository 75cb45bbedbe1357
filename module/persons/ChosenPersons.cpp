#include "ChosenPersons.h"

#include "PersonRoles.h"
#include "common/Styling.h"
#include "common/Tables.h"
#include "kit/ItemViews.h"

namespace OstrelUI {

using KvRole = KvGUI::struTreeViewData;

void FillChosenTable(QStandardItemModel* model, const ChosenPersons& persons, const QString& removeTip)
{
    QStandardItem removeIcon;
    removeIcon.setData(Qt::AlignCenter, KvRole::PixmapAlignmentRole);
    removeIcon.setData(CellPixmaps(SkinFolder::Rules, "remove"), KvRole::PixmapRole);
    removeIcon.setData(removeTip, KvRole::PixmapToolTipRole);

    model->setRowCount(0);
    for (const auto& [number, person] : persons) {
        auto* id = new QStandardItem(person.id);
        id->setData(QString::number(number), PersonRole::Number);
        id->setData(person.id, PersonRole::Id);
        auto* name = new QStandardItem(person.name);
        id->setEditable(false);
        name->setEditable(false);
        model->appendRow({id, name, removeIcon.clone()});
    }
}

} // namespace OstrelUI
