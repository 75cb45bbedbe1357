/*
 * Shows a tree of controllers and doors, and passes the door picked there to the form beside it.
 * Each click ends in LoadDoor(), in HideDoor(), or in PointAtCurrentDoor() when the form is to
 * stay as it is. m_currentDoor is the door that the form was last told to load, and the highlight
 * in the tree is brought back to it.
 */
#include "ACSConfigWidget.h"
#include "ui_ACSConfigWidget.h"

#include "changes/Lookups.h"
#include "changes/Services.h"
#include "common/Styling.h"
#include "models/GroupTreeCtrl.h"
#include "models/GroupTreeModel.h"

#include <QPainter>

using VornComponent::GroupTreeCtrl;

namespace {

constexpr QColor FrameColor(58, 62, 67);

// A null node, a node that is no channel and a channel that is not found all give the same empty
// result, so callers need only one test.
std::optional<ChannelInfo> ChannelOf(const QStandardItem* node)
{
    if (!node || node->data(TreeRole::NodeType).toInt() != NodeType::Channel)
        return std::nullopt;
    return FindChannel(node->data(TreeRole::NodeId).toLongLong());
}

// Being online is a matter of the device, so all doors of one controller pass or fail this test
// together.
bool IsOnlineDoor(const ChannelInfo& channel)
{
    return Services::Devices().IsDeviceOnline(channel.deviceId) && channel.type == ChannelType::Door;
}

} // namespace

ACSConfigWidget::ACSConfigWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::ACSConfigWidget>())
{
    ApplyStyleSheet(this, "ACSConfigWidget.css", SkinFolder::DoorConfig);
    m_ui->setupUi(this);
    InitTree();
}

ACSConfigWidget::~ACSConfigWidget() = default;

void ACSConfigWidget::InitTree()
{
    m_ui->lblTree->setText(tr("Group Tree"));

    m_tree = new GroupTreeCtrl(this);
    m_tree->SetDeviceManager(&Services::Devices());
    m_model = new VornModel::ACSGroupTreeModel(&Services::Devices(), VornModel::GroupTreeModel::ByGroup, this);
    m_model->SetExpandInterface(&Services::Expander());

    m_tree->SetModel(m_model);
    m_tree->SetDragDropMode(QAbstractItemView::NoDragDrop);
    m_tree->AddDeviceWhiteList(DeviceType::AccessController);
    m_tree->AddDeviceWhiteList(DeviceType::SingleReader);
    m_tree->SetSortType(GroupTreeCtrl::ByName);
    m_tree->SetTopDevice(DeviceType::AccessController);
    m_tree->HideNodeEmap(true);
    m_tree->EnableCheckBox(false);
    m_tree->SetOfflineChannelCheck(false);

    connect(m_tree, &GroupTreeCtrl::SignalClicked, this, &ACSConfigWidget::OnGroupTreeClick);
    connect(m_tree, &GroupTreeCtrl::SignalDblClicked, this, &ACSConfigWidget::OnGroupTreeDblClick);
}

void ACSConfigWidget::RefreshCurrentDoor()
{
    if (m_currentDoor >= 0)
        m_ui->m_pACSDoorSetParameter->LoadDoor(m_currentDoor);
}

void ACSConfigWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);

    QPainter painter(this);
    painter.setPen(FrameColor);
    // Children are painted over their parent, so the side lines are moved one pixel outwards to
    // stay visible.
    painter.drawRect(m_ui->wgtDevTreeCtrl->geometry().adjusted(-1, 0, 1, 0));
    painter.drawRect(m_ui->widgetTreeChange->geometry().adjusted(-1, -1, 1, 0));
}

void ACSConfigWidget::resizeEvent(QResizeEvent* /*event*/)
{
    // The tree lies in no layout. It is a child of the page, placed over wgtDevTreeCtrl by hand
    // whenever the page changes its size.
    m_tree->setGeometry(m_ui->wgtDevTreeCtrl->geometry());
}

void ACSConfigWidget::OnGroupTreeClick(const QModelIndex& iIndex, int iMouseButton)
{
    const QStandardItem* node = m_tree->GetItem(iIndex);
    if (!node) {
        PointAtCurrentDoor();
        return;
    }

    if (iMouseButton == Qt::RightButton) {
        LoadOrHide(node);
    } else if (iMouseButton == Qt::LeftButton) {
        // Unlike the other gestures, a left click on a door that is out of reach leaves the form as it is, without a
        // word: the node's tooltip says that its controller is offline.
        const std::optional<ChannelInfo> channel = ChannelOf(node);
        // A left click asks more than LoadOrHide() does: the node's device kind must be an access
        // controller too.
        if (!channel || node->data(TreeRole::DeviceKind).toInt() != DeviceType::AccessController)
            HideDoor();
        else if (IsOnlineDoor(*channel))
            LoadDoor(channel->id);
        else
            PointAtCurrentDoor();
    } else {
        PointAtCurrentDoor();
    }
}

void ACSConfigWidget::OnGroupTreeDblClick(const QModelIndex& iIndex)
{
    LoadOrHide(m_tree->GetItem(iIndex));
}

// Serves right and double clicks, for which a door that is offline hides the form, just as a node
// that is no door does.
void ACSConfigWidget::LoadOrHide(const QStandardItem* node)
{
    if (const std::optional<ChannelInfo> channel = ChannelOf(node); channel && IsOnlineDoor(*channel))
        LoadDoor(channel->id);
    else
        HideDoor();
}

void ACSConfigWidget::LoadDoor(int64_t doorId)
{
    // Stored before any answer has come, so after a failed read the door is still the current one
    // and RefreshCurrentDoor() can try it again.
    m_currentDoor = doorId;
    m_ui->m_pACSDoorSetParameter->LoadDoor(doorId);
}

void ACSConfigWidget::PointAtCurrentDoor()
{
    // The press has already moved the highlight; the form stayed, so the highlight goes back to what it shows.
    m_tree->SelectItem(m_currentDoor == NoDoor ? nullptr : m_model->FindNode(NodeType::Channel, m_currentDoor));
}

void ACSConfigWidget::HideDoor()
{
    // This also closes the form's period dialog and makes it drop a reply that is still on its
    // way.
    m_ui->m_pACSDoorSetParameter->ShowDoorForm(false);
    m_currentDoor = NoDoor;
}
