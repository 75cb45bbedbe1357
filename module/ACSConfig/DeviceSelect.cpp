/*
 * Holds the id and channel of a door's bound camera and shows the device's name in a combo box.
 * Init prepares the widgets, and SetBoundDevice then sets id, channel and text together.
 */
#include "DeviceSelect.h"
#include "ui_DeviceSelect.h"

#include "changes/Lookups.h"
#include "common/Styling.h"

#include <QLineEdit>

namespace OstrelUI {

DeviceSelect::DeviceSelect(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::DeviceSelect>())
{
    ApplyStyleSheet(this, "DeviceSelect.qss", SkinFolder::Module);
    m_ui->setupUi(this);
}

DeviceSelect::~DeviceSelect() = default;

void DeviceSelect::Init()
{
    // Only an editable box takes the free text that SetBoundDevice sets; without focus, its line
    // edit accepts no typing.
    m_ui->SelectCardIDType->setEditable(true);
    m_ui->SelectCardIDType->lineEdit()->setFocusPolicy(Qt::NoFocus);
    m_ui->SelectCardIDType->SetPopupContainer(m_ui->wgtTree);

    QTreeWidget* tree = m_ui->treeController;
    tree->setColumnCount(1);
    tree->setHeaderHidden(true);
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree->header()->setStretchLastSection(false);
    tree->setAnimated(true);
    tree->setFocusPolicy(Qt::ClickFocus);
}

void DeviceSelect::SetBoundDevice(int64_t deviceId)
{
    m_deviceId = deviceId;
    m_channel = 0;

    // The lookup decides only the text, so an id without a device shows as unbound yet is still
    // returned by GetDeviceId.
    const BorrowedDevice device = BorrowDevice(deviceId);
    m_ui->SelectCardIDType->setEditText(device ? QString::fromUtf8(device->GetName()) : QObject::tr("Bind Empty"));
}

} // namespace OstrelUI
