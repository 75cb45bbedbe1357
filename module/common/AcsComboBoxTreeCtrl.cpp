#include "AcsComboBoxTreeCtrl.h"
#include "ui_AcsComboBoxTreeCtrl.h"

#include "AcsDeviceTree.h"
#include "EmptyListNote.h"
#include "changes/Lookups.h"
#include "changes/Services.h"
#include "models/GroupTreeCtrl.h"
#include "models/GroupTreeModel.h"

#include <QLineEdit>

using VornComponent::GroupTreeCtrl;
using VornModel::GroupTreeModel;

namespace {

constexpr int PopupHeight = 330;

constexpr int AlarmControllerType = 10;
constexpr int AlarmZoneType = 5;
/// The client's device types on which no rule can be set.
constexpr int OtherDeviceTypes[] = {2, 3, 7, 10, 11, 1, 4, 5, 14, 13, 16};

int64_t IdOf(const QStandardItem* node)
{
    return node->data(TreeRole::NodeId).toLongLong();
}

int TypeOf(const QStandardItem* node)
{
    return node->data(TreeRole::NodeType).toInt();
}

void ShowOnly(GroupTreeCtrl* tree, int deviceType, int channelType, int hiddenDeviceType)
{
    tree->AddDeviceBlackList(hiddenDeviceType);
    tree->SetTopDevice(deviceType);
    tree->AddChannelWhiteList(channelType);
    tree->AddDeviceWhiteList(deviceType);
}

void SetUsable(GroupTreeCtrl* tree, QStandardItem* node, bool usable)
{
    tree->EnableItem(node, usable);
    node->setSelectable(usable);
}

std::set<int64_t> HiddenDoors()
{
    std::vector<ChannelInfo> channels;
    Services::Devices().GetAllChannels(channels);

    std::set<int64_t> hidden;
    for (const ChannelInfo& channel : channels) {
        VornModel::_AcsReaderInfo readers;
        if (channel.type == ChannelType::Door)
            Services::Rules().GetDoorReaderByDoorID(channel.id, readers);
        if (!readers.shown)
            hidden.insert(channel.id);
    }
    return hidden;
}

} // namespace

AcsComboBoxTreeCtrl::AcsComboBoxTreeCtrl(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::AcsComboBoxTreeCtrl>())
    , m_popup(new AcsDeviceTree(this))
    , m_emptyNote(new EmptyListNote(m_popup))
{
    m_ui->setupUi(this);
    m_popup->AddNote(m_emptyNote);
    m_ui->cmbDataSelect->setEditText(tr("Select Door"));
    m_ui->lblName->hide();
    m_ui->lineDataReadOnly->hide();

    GroupTreeCtrl* tree = m_popup->GetTree();
    tree->SetDeviceManager(&Services::Devices());
    tree->SetDragDropMode(QAbstractItemView::NoDragDrop);
    tree->HideNodeEmap(true);
    tree->SetSortType(GroupTreeCtrl::ByName);
    for (const int type : OtherDeviceTypes)
        tree->AddDeviceBlackList(type);

    connect(tree, &GroupTreeCtrl::SignalClicked, this, &AcsComboBoxTreeCtrl::OnClicked);
    connect(tree, &GroupTreeCtrl::SignalDblClicked, this, &AcsComboBoxTreeCtrl::OnDBClicked);
    connect(tree, &GroupTreeCtrl::SignalChecked, this, &AcsComboBoxTreeCtrl::OnChecked);
    connect(m_ui->cmbDataSelect, &Plumwick::QoComboBox::SignalMousePress, this,
            &AcsComboBoxTreeCtrl::OnSelectCmbController);
}

AcsComboBoxTreeCtrl::~AcsComboBoxTreeCtrl() = default;

void AcsComboBoxTreeCtrl::SetTreeType(int type, int deviceKind)
{
    GroupTreeCtrl* tree = m_popup->GetTree();
    if (type == DoorTree && m_wantedNodeType != NodeType::Channel) {
        auto model =
            std::make_unique<VornModel::ACSGroupTreeModel>(&Services::Devices(), GroupTreeModel::ByGroup, nullptr);
        model->SetExpandInterface(&Services::Expander());
        UseModel(std::move(model));
    } else if (type == DeviceTree && m_wantedNodeType != NodeType::Device) {
        UseModel(std::make_unique<GroupTreeModel>(&Services::Devices(), GroupTreeModel::ByGroup, nullptr));
    }

    m_wantedNodeType = type == DeviceTree ? NodeType::Device : NodeType::Channel;
    if (type == DoorTree || type == DeviceTree) {
        tree->HideNodeChannel(type == DeviceTree);
        m_ui->cmbDataSelect->setEditText(type == DeviceTree ? tr("Select Device") : tr("Select Door"));
        m_ui->cmbDataSelect->lineEdit()->setPlaceholderText(m_ui->cmbDataSelect->currentText());
        m_popup->SetPlaceholderText(m_ui->cmbDataSelect->currentText());
    }

    if (deviceKind == AccessControllers)
        ShowOnly(tree, DeviceType::AccessController, ChannelType::Door, AlarmControllerType);
    else if (deviceKind == AlarmControllers)
        ShowOnly(tree, AlarmControllerType, AlarmZoneType, DeviceType::AccessController);
}

void AcsComboBoxTreeCtrl::UseModel(std::unique_ptr<GroupTreeModel> model)
{
    m_popup->GetTree()->SetModel(model.get());
    m_model = std::move(model);
}

void AcsComboBoxTreeCtrl::SetSelectedID(int64_t id)
{
    if (!m_model)
        return;

    m_currentId = id;
    m_previousId = 0;
    m_previousText.clear();
    if (QStandardItem* first = m_model->item(0))
        m_popup->GetTree()->SelectItem(first);
}

void AcsComboBoxTreeCtrl::SetShowText(const QString& text)
{
    m_ui->cmbDataSelect->setEditText(text);
    m_popup->SetComboText(text);
    m_ui->lblName->setText(text);
    m_ui->lineDataReadOnly->setText(text);
    ShowWhole(text);
}

void AcsComboBoxTreeCtrl::ShowWhole(const QString& text)
{
    const QString whole =
        m_currentId != 0 && m_wantedNodeType == NodeType::Channel ? WithController(m_currentId, text) : text;
    m_ui->cmbDataSelect->setToolTip(whole);
    m_ui->lblName->setToolTip(whole);
    m_ui->lineDataReadOnly->setToolTip(whole);
}

QString AcsComboBoxTreeCtrl::WithController(int64_t doorId, const QString& doorName) const
{
    // Many doors of a site may share a name.
    const auto door = FindChannel(doorId);
    return door ? tr("%1, on %2").arg(doorName, DeviceName(door->deviceId)) : doorName;
}

void AcsComboBoxTreeCtrl::RestoreLastSelection()
{
    m_currentId = m_previousId;
    SetShowText(m_previousText);
}

void AcsComboBoxTreeCtrl::SetReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    m_ui->lblName->setVisible(readOnly);
    m_ui->cmbDataSelect->setVisible(!readOnly);
    m_popup->HidePopup();
}

void AcsComboBoxTreeCtrl::SetExcludedIDs(QList<int64_t> ids, QHash<int64_t, QString> reasons)
{
    m_excludedIds = std::move(ids);
    m_exclusionReasons = std::move(reasons);
    RefreshItemStates();
}

void AcsComboBoxTreeCtrl::HideDevices(const std::set<int64_t>& deviceIds)
{
    m_popup->GetTree()->HideNodeDevice(deviceIds);
}

void AcsComboBoxTreeCtrl::ShowPopup(bool show)
{
    if (!show || m_readOnly) {
        m_popup->HidePopup();
        return;
    }

    RefreshItemStates(); // A controller may have come back, or gone, since the editor was opened.
    const QWidget* combo = m_ui->cmbDataSelect;
    m_popup->setGeometry(QRect(combo->mapToGlobal(QPoint(0, -1)), QSize(combo->width(), PopupHeight)));
    m_popup->ShowPopup();
}

void AcsComboBoxTreeCtrl::showEvent(QShowEvent* event)
{
    m_popup->GetTree()->HideNodeChannel(HiddenDoors());
    QWidget::showEvent(event);
}

void AcsComboBoxTreeCtrl::OnClicked(const QModelIndex& index, int mouseButton)
{
    if (mouseButton == Qt::LeftButton)
        Pick(m_popup->GetTree()->GetItem(index));
}

void AcsComboBoxTreeCtrl::OnDBClicked(const QModelIndex& index)
{
    Pick(m_popup->GetTree()->GetItem(index));
}

void AcsComboBoxTreeCtrl::OnSelectCmbController()
{
    m_popup->SetComboText(m_ui->cmbDataSelect->currentText());
    ShowPopup(!m_popup->IsPopupVisible());
}

void AcsComboBoxTreeCtrl::Pick(QStandardItem* node)
{
    if (!node)
        return;

    const int64_t id = IdOf(node);
    if (TypeOf(node) != m_wantedNodeType) {
        if (TypeOf(node) == NodeType::Device)
            SetUsable(m_popup->GetTree(), node, Services::Devices().IsDeviceOnline(id));
        return;
    }
    if (m_excludedIds.contains(id) || !CheckNodeSelectable(id, m_wantedNodeType))
        return;

    m_popup->HidePopup();
    m_previousId = std::exchange(m_currentId, id);
    m_previousText = m_ui->cmbDataSelect->currentText();
    m_ui->cmbDataSelect->setEditText(node->text());
    m_popup->SetComboText(node->text());
    ShowWhole(node->text());
    emit SignalSeletedNode(id);
}

bool AcsComboBoxTreeCtrl::CheckNodeSelectable(int64_t id, int nodeType) const
{
    if (nodeType == NodeType::Channel) {
        const auto door = FindChannel(id);
        return door && Services::Devices().IsDeviceOnline(door->deviceId);
    }
    return nodeType != NodeType::Device || Services::Devices().IsDeviceOnline(id);
}

void AcsComboBoxTreeCtrl::RefreshItemStates()
{
    GroupTreeCtrl* tree = m_popup->GetTree();
    std::vector<QStandardItem*> nodes;
    for (int row = 0; m_model && row < m_model->rowCount(); ++row)
        tree->GetVisibleItem(m_model->item(row), nodes);

    int offered = 0;
    int usable = 0;
    for (QStandardItem* node : nodes) {
        const bool wanted = TypeOf(node) == m_wantedNodeType;
        const bool excluded = wanted && m_excludedIds.contains(IdOf(node));
        const bool selectable = !excluded && CheckNodeSelectable(IdOf(node), TypeOf(node));
        tree->ExpandItem(node);
        SetUsable(tree, node, selectable);
        node->setToolTip(ToolTipOf(node, excluded, selectable));
        offered += wanted;
        usable += wanted && selectable;
    }
    ExplainNothingToPick(offered, usable);
}

QString AcsComboBoxTreeCtrl::ToolTipOf(const QStandardItem* node, bool excluded, bool selectable) const
{
    const QString name = node->text();
    if (selectable)
        return TypeOf(node) == NodeType::Channel ? WithController(IdOf(node), name) : name;
    if (excluded)
        return m_exclusionReasons.value(IdOf(node), tr("%1 has a rule of this kind already.").arg(name));
    if (TypeOf(node) == NodeType::Channel) {
        const auto door = FindChannel(IdOf(node));
        return door ? tr("%1 is offline: no rule can be set at its doors now.").arg(DeviceName(door->deviceId))
                    : tr("%1 is no longer known.").arg(name);
    }
    return tr("%1 is offline: no rule can be set on it now.").arg(name);
}

void AcsComboBoxTreeCtrl::ExplainNothingToPick(int offered, int usable)
{
    const bool doors = m_wantedNodeType == NodeType::Channel;
    QString why;
    if (offered == 0)
        why = doors ? tr("No door can take this rule.") : tr("No controller for this rule.");
    else if (usable == 0)
        why = doors ? tr("Doors are offline or taken.") : tr("Controllers are offline or full.");
    m_emptyNote->ShowReason(why);
}
