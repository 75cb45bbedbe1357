#include "DeviceReaderTree.h"
#include "ui_DeviceReaderTree.h"

#include "CheckTree.h"
#include "changes/Lookups.h"
#include "changes/Services.h"
#include "common/Styling.h"

namespace {

enum Role { KindRole = Qt::UserRole + 1, DeviceRole, DoorIndexRole, ReaderNumberRole, ReaderNameRole };

} // namespace

DeviceReaderTree::DeviceReaderTree(QWidget* parent)
    : QWidget(parent)
{
    ApplyStyleSheet(this, "DeviceReaderTree.css", SkinFolder::Rules);
    Ui::DeviceReaderTree form;
    form.setupUi(this);
    m_tree = form.treeWidgetController;
    SetUpCheckTree(m_tree);
    connect(m_tree, &QTreeWidget::itemClicked, this, &DeviceReaderTree::OnClickControllerTreeItem);
}

void DeviceReaderTree::LoadDevice(int64_t deviceId)
{
    const bool hasDoors = Services::Devices().GetDeviceType(deviceId) == DeviceType::AccessController;
    const auto describe = [&](QTreeWidgetItem& item, const ControllerNode& node) {
        if (hasDoors && node.kind != ControllerNode::SubController)
            item.setData(0, KindRole, node.kind);
        item.setData(0, DeviceRole, qlonglong{deviceId});
        item.setData(0, DoorIndexRole, node.doorIndex);
        item.setData(0, ReaderNumberRole, node.readerNumber);
        if (node.kind == ControllerNode::Reader)
            item.setData(0, ReaderNameRole, node.name);
    };
    FillCheckTree(m_tree, OutlineController(deviceId, m_showReaders), describe);
}

void DeviceReaderTree::SetCheckedReaders(QSet<int> keys)
{
    m_keys = std::move(keys);
    CheckLeaves(m_tree, KeyRole(), m_keys);
}

void DeviceReaderTree::SetReaderChecked(uint key, bool checked)
{
    const QSet<int> changed{static_cast<int>(key)};
    SetCheckedReaders(checked ? m_keys + changed : m_keys - changed);
}

int DeviceReaderTree::KeyRole() const
{
    return m_showReaders ? ReaderNumberRole : DoorIndexRole;
}

void DeviceReaderTree::OnClickControllerTreeItem(QTreeWidgetItem* pCurrentItem)
{
    if (!pCurrentItem)
        return;

    SpreadCheckState(pCurrentItem);
    const int reportedKind = m_showReaders ? ControllerNode::Reader : ControllerNode::Door;
    for (const QTreeWidgetItem* leaf : LeavesOf(pCurrentItem)) {
        if (leaf->data(0, KindRole).toInt() == reportedKind)
            ReportLeaf(leaf);
    }
}

void DeviceReaderTree::ReportLeaf(const QTreeWidgetItem* leaf)
{
    const auto door = FindDoor(leaf->data(0, DeviceRole).toLongLong(), leaf->data(0, DoorIndexRole).toInt());
    const int key = leaf->data(0, KeyRole()).toInt();
    const bool checked = IsChecked(leaf);
    if (!door || (checked && m_keys.contains(key)))
        return;

    if (checked)
        m_keys.insert(key);
    else
        m_keys.remove(key);

    const QString code = QString::number(key);
    if (m_showReaders)
        emit SgnCheckReaderItem({QString::number(door->number), ChannelName(door->id), code, leaf->text(0)}, checked);
    else
        emit SgnCheckDoorItem({QString::number(door->deviceId), DeviceName(door->deviceId), code, leaf->text(0)},
                              checked);
}
