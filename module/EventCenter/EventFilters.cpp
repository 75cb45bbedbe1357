#include "EventFilters.h"

#include "changes/Services.h"
#include "kit/DateTimeEdits.h"
#include "models/GroupTreeCtrl.h"

using VornComponent::GroupTreeCtrl;

void PresetRange(KvGUI::KvDateTimeCalendar* picker, QDate firstDay)
{
    picker->SetSelDate(firstDay.startOfDay(), QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
    picker->SetRestrcitDateRange(LongestRangeDays);
}

void SetUpControllerTree(GroupTreeCtrl* tree, QStandardItemModel* model)
{
    tree->SetDeviceManager(&Services::Devices());
    tree->SetModel(model);
    tree->SetDragDropMode(QAbstractItemView::NoDragDrop);
    tree->AddDeviceWhiteList(DeviceType::AccessController);
    tree->SetSortType(GroupTreeCtrl::ByName);
    tree->SetTopDevice(DeviceType::AccessController);
    tree->HideNodeEmap(true);
    tree->EnableCheckBox(true);

    const auto OnGroupItemChecked = [tree](const QModelIndex& iIndex, bool checked) {
        if (QStandardItem* item = tree->GetItem(iIndex))
            tree->UpdateSelectedState(item, checked);
    };
    QObject::connect(tree, &GroupTreeCtrl::SignalChecked, tree, OnGroupItemChecked);
}
