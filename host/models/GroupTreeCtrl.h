#pragma once

#include "TreeRoles.h"
#include "kit/ItemViews.h"
#include "records/Devices.h"

#include <set>

namespace VornComponent {

class GroupTreeFilter;

/// Shows a device tree, filtered and sorted. The indexes in its signals are those of the view; GetItem() leads from
/// them to the model's items.
class GroupTreeCtrl : public QWidget
{
    Q_OBJECT

public:
    enum SortType { ModelOrder = 0, ByName = 1 };

    explicit GroupTreeCtrl(QWidget* parent = nullptr);

    void SetDeviceManager(VornLogic::IDeviceManager* devices);
    /// The model stays its owner's, who may delete it at any time.
    void SetModel(QStandardItemModel* model);
    QTreeView* GetView() const;
    QStandardItem* GetItem(const QModelIndex& index) const;
    /// Invalid for an item that is filtered out.
    QModelIndex GetIndex(const QStandardItem* item) const;

    // A device or channel is shown when its type is on the white list, or that list is empty, and it is neither on
    // the black list nor hidden. A group with nothing to show is hidden too.

    void AddDeviceWhiteList(int deviceType);
    void AddDeviceBlackList(int deviceType);
    void AddChannelWhiteList(int channelType);
    void HideNodeChannel(bool hide);
    /// Replaces the set of hidden channels.
    void HideNodeChannel(const std::set<int64_t>& channelIds);
    /// Replaces the set of hidden devices.
    void HideNodeDevice(const std::set<int64_t>& deviceIds);
    /// The stand-in client has no electronic maps, so there is nothing to hide.
    void HideNodeEmap(bool /*hide*/) {}
    /// The shown nodes of a branch, its root included, appended depth first.
    void GetVisibleItem(QStandardItem* branch, std::vector<QStandardItem*>& items) const;

    void SetSortType(SortType type);
    /// Devices of this type come before the others of their group.
    void SetTopDevice(int deviceType);
    void SetDragDropMode(QAbstractItemView::DragDropMode mode);

    void ExpandItem(QStandardItem* item);
    void SelectItem(QStandardItem* item);
    void EnableItem(QStandardItem* item, bool enable);

    /// Off at first. Without it no box is drawn, whatever check state an item has.
    void EnableCheckBox(bool enable);
    /// Whether the channels of an offline device can be checked. They can at first.
    void SetOfflineChannelCheck(bool allowed);
    /// Gives the item and its shown descendants the state, and makes its ancestors follow.
    void UpdateSelectedState(QStandardItem* item, bool checked);
    /// The shown items that are fully checked, depth first.
    std::vector<QStandardItem*> GetAllCheckedItem() const;

signals:
    /// Not for a click on an expand arrow. The index is invalid for a click on empty space.
    void SignalClicked(QModelIndex iIndex, int iMouseButton);
    void SignalDblClicked(QModelIndex iIndex);
    /// Only for the operator's click on a box.
    void SignalChecked(QModelIndex iIndex, bool bCheck);

private:
    void SetBranchState(const QModelIndex& index, Qt::CheckState state);
    void FollowChildren(const QModelIndex& index);
    void CollectItems(const QModelIndex& index, std::vector<QStandardItem*>& items) const;

    KvGUI::KvTreeView* m_view;
    GroupTreeFilter* m_filter;
};

} // namespace VornComponent
