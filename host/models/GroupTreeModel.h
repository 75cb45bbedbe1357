#pragma once

#include "DeviceOutline.h"
#include "TreeRoles.h"
#include "records/Devices.h"
#include "records/Notifications.h"
#include "records/TreeModelExpand.h"

#include <QStandardItemModel>

#include <atomic>

namespace VornModel {

/// The devices in their groups, with their channels. It follows the device manager: nodes are renamed, marked
/// offline, added and removed in place.
class GroupTreeModel : public QStandardItemModel, private VornLogic::IVornLogicObserver
{
    Q_OBJECT

public:
    enum Kind { ByGroup = 1 };

    GroupTreeModel(VornLogic::IDeviceManager* devices, Kind kind, QObject* parent);
    ~GroupTreeModel() override;

    /// Null when there is no such node.
    QStandardItem* FindNode(int nodeType, int64_t id) const;

protected:
    GroupTreeModel(VornLogic::IDeviceManager* devices, OutlineOptions options, QObject* parent);

    void SetOptions(OutlineOptions options);

private:
    int Notify(const LogicNotifyInfo* info) override;
    int NotifyEvent(const LogicNotifyInfo* info) override;
    void Refresh();

    VornLogic::IDeviceManager* m_devices;
    OutlineOptions m_options;
    std::atomic_bool m_refreshPending = false;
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
