/*
 * Keeps a tree of items in step with the device manager. Each refresh reads a complete outline and
 * reconciles the existing items with it instead of building them anew. The constructor and
 * SetOptions() refresh at once, while notifications only queue a refresh in the model's own
 * thread. ACSGroupTreeModel differs only in its options: doors alone, and sub-controllers once it
 * has an expander.
 */
#include "GroupTreeModel.h"

#include "kit/Skin.h"

namespace VornModel {

namespace {

// Type and id are compared together, since a device and a channel may have the same id.
bool Is(const QStandardItem* item, int nodeType, int64_t id)
{
    return item->data(TreeRole::NodeType).toInt() == nodeType && item->data(TreeRole::NodeId).toLongLong() == id;
}

QStandardItem* FindChild(const QStandardItem* parent, int nodeType, int64_t id)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        if (Is(parent->child(row), nodeType, id))
            return parent->child(row);
    }
    return nullptr;
}

// Searches all direct children before it descends into any of them. Null when the node is nowhere
// below the parent.
QStandardItem* FindDescendant(const QStandardItem* parent, int nodeType, int64_t id)
{
    QStandardItem* found = FindChild(parent, nodeType, id);
    for (int row = 0; !found && row < parent->rowCount(); ++row)
        found = FindDescendant(parent->child(row), nodeType, id);
    return found;
}

// ShowNode() completes the name: an offline door becomes "tree-door-d.png".
const char* ImageStem(const OutlineNode& node)
{
    switch (node.type) {
    case NodeType::Group:
        return "tree-group";
    case NodeType::Device:
        return "tree-device";
    case NodeType::SubController:
        return "tree-sub-controller";
    default:
        return node.channelKind == ChannelType::Door ? "tree-door" : "tree-input";
    }
}

// Leaves TreeRole::Online unset, from which ShowNode() knows that the item has no picture yet. The
// caller owns the item until it is appended.
QStandardItem* MakeItem(const OutlineNode& node)
{
    auto* item = new QStandardItem;
    item->setEditable(false);
    item->setData(qlonglong(node.id), TreeRole::NodeId);
    item->setData(node.type, TreeRole::NodeType);
    item->setData(node.deviceKind, TreeRole::DeviceKind);
    item->setData(node.channelKind, TreeRole::ChannelKind);
    return item;
}

void ShowNode(QStandardItem* item, const OutlineNode& node)
{
    item->setText(node.name);
    item->setToolTip(node.online ? node.name : GroupTreeModel::tr("%1 (offline)").arg(node.name));
    // Name and tooltip are set before this, as they can change alone. A new item's empty value
    // equals neither true nor false, so its first call always goes on.
    if (item->data(TreeRole::Online) == QVariant(node.online))
        return;

    item->setData(node.online, TreeRole::Online);
    const QPixmap picture = KvGUI::GetKitPixmap(QString(ImageStem(node)) + (node.online ? "-n.png" : "-d.png"));
    QIcon icon(picture);
    // Without a picture of its own for this mode, the style would tint the icon of a selected row.
    icon.addPixmap(picture, QIcon::Selected);
    item->setIcon(icon);
    // An empty value removes the item's own colour, and the text takes the view's again.
    item->setData(node.online ? QVariant() : QBrush(KvGUI::GetSkinColor("muted")), Qt::ForegroundRole);
}

/// Items that stay keep their check state, their flags and their place in the views.
void Reconcile(QStandardItem* parent, const std::vector<OutlineNode>& nodes)
{
    // Backwards, so that a removal does not shift rows still to be looked at. Removing a row
    // deletes its item and everything below it.
    for (int row = parent->rowCount() - 1; row >= 0; --row) {
        const auto isWanted = [&](const OutlineNode& node) { return Is(parent->child(row), node.type, node.id); };
        if (std::none_of(nodes.begin(), nodes.end(), isWanted))
            parent->removeRow(row);
    }

    for (const OutlineNode& node : nodes) {
        QStandardItem* existing = FindChild(parent, node.type, node.id);
        QStandardItem* item = existing ? existing : MakeItem(node);
        ShowNode(item, node);
        Reconcile(item, node.children);
        // A new branch is appended once it is complete. Views hear of one insertion, and the
        // filter finds a group's children already there.
        if (!existing)
            parent->appendRow(item);
    }
}

} // namespace

GroupTreeModel::GroupTreeModel(VornLogic::IDeviceManager* devices, Kind /*kind*/, QObject* parent)
    : GroupTreeModel(devices, OutlineOptions{}, parent)
{
}

// The manager must not be null and must outlive the model, whose destructor still calls it.
GroupTreeModel::GroupTreeModel(VornLogic::IDeviceManager* devices, OutlineOptions options, QObject* parent)
    : QStandardItemModel(0, 1, parent)
    , m_devices(devices)
    , m_options(options)
{
    // Registered before the first reading, so that no change between the two goes unheard.
    m_devices->AddObserver(this);
    Refresh();
}

GroupTreeModel::~GroupTreeModel()
{
    m_devices->RemoveObserver(this);
}

QStandardItem* GroupTreeModel::FindNode(int nodeType, int64_t id) const
{
    return FindDescendant(invisibleRootItem(), nodeType, id);
}

void GroupTreeModel::SetOptions(OutlineOptions options)
{
    m_options = options;
    Refresh();
}

// Touches no item, only the flag and the event queue, so it may run in another thread than the
// model's.
int GroupTreeModel::Notify(const LogicNotifyInfo* info)
{
    switch (info->code) {
    case Notification::DeviceAdded:
    case Notification::DeviceChanged:
    case Notification::DeviceDeleted:
    case Notification::ChannelRenamed:
        // Only the first notice of a burst queues a refresh: three that arrive before the event
        // loop runs cause one.
        if (!m_refreshPending.exchange(true))
            QMetaObject::invokeMethod(this, &GroupTreeModel::Refresh, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return 0;
}

int GroupTreeModel::NotifyEvent(const LogicNotifyInfo* info)
{
    return Notify(info);
}

void GroupTreeModel::Refresh()
{
    // Cleared before the reading. A change that arrives during it then queues another refresh;
    // cleared afterwards, that change would be lost.
    m_refreshPending = false;
    Reconcile(invisibleRootItem(), ReadOutline(*m_devices, m_options));
}

ACSGroupTreeModel::ACSGroupTreeModel(VornLogic::IDeviceManager* devices, Kind /*kind*/, QObject* parent)
    : GroupTreeModel(devices, OutlineOptions{true, nullptr}, parent)
{
}

// The expander is kept and asked at every refresh, so it must live as long as it is set. Null puts
// the doors directly below their devices again.
void ACSGroupTreeModel::SetExpandInterface(ACSTreeModelExpand* expander)
{
    SetOptions({true, expander});
}

} // namespace VornModel
