#pragma once

#include "TreeRoles.h"
#include "records/Devices.h"
#include "records/TreeModelExpand.h"

#include <QStandardItemModel>

namespace VornModel {

/// The devices in their groups, with their channels. It follows the device manager: nodes are renamed, marked
/// offline, added and removed in place.
class GroupTreeModel : public QStandardItemModel
{
    Q_OBJECT

public:
    enum Kind { ByGroup = 1 };

    GroupTreeModel(VornLogic::IDeviceManager* devices, Kind kind, QObject* parent);

    /// Null when there is no such node.
    QStandardItem* FindNode(int nodeType, int64_t id) const;
};

/// The same tree for access control: doors are the only channels, and stand below their sub-controllers.
class ACSGroupTreeModel : public GroupTreeModel
{
    Q_OBJECT

public:
    ACSGroupTreeModel(VornLogic::IDeviceManager* devices, Kind kind, QObject* parent);

    void SetExpandInterface(ACSTreeModelExpand* expander);
};

} // namespace VornModel
