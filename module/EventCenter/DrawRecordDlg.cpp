#include "DrawRecordDlg.h"
#include "ui_DrawRecordDlg.h"

#include "EventFilters.h"
#include "changes/Lookups.h"
#include "changes/Services.h"
#include "common/Prompts.h"
#include "models/GroupTreeModel.h"

#include <QPushButton>

namespace {

constexpr QSize DialogSize(300, 500);
constexpr int PresetDays = 3;

bool IsController(int64_t deviceId)
{
    return Services::Devices().GetDeviceType(deviceId) == DeviceType::AccessController;
}

bool IsOnlineController(int64_t deviceId)
{
    if (!IsController(deviceId))
        return false;
    const BorrowedDevice device = BorrowDevice(deviceId);
    return device && device->IsOnline();
}

} // namespace

DrawRecordDlg::DrawRecordDlg(QWidget* parent)
    : KvCustomDialog(Ok | Cancel, parent, CloseButton)
    , m_ui(std::make_unique<Ui::DrawRecordDlg>())
{
    m_ui->setupUi(GetCentralWidget());
    SetTitle(tr("Draw Device Record"));
    resize(DialogSize);

    auto* model = new VornModel::ACSGroupTreeModel(&Services::Devices(), VornModel::GroupTreeModel::ByGroup, this);
    model->SetExpandInterface(&Services::Expander());
    SetUpControllerTree(m_ui->wgtDevice, model);
    m_ui->wgtDevice->HideNodeChannel(true);
    PresetRange(m_ui->dateTime, QDate::currentDate().addDays(-PresetDays));

    GetButton(Ok)->setText(QObject::tr("Start Draw"));
    connect(this, &KvCustomDialog::SignalOkButtonClicked, this, &DrawRecordDlg::OnClickOKBtn);
    connect(this, &KvCustomDialog::SignalCancelButtonClicked, this, &DrawRecordDlg::OnClickCancelBtn);
}

DrawRecordDlg::~DrawRecordDlg() = default;

void DrawRecordDlg::GetSelection(QDateTime& start, QDateTime& end, QVector<int64_t>& deviceIds) const
{
    m_ui->dateTime->DateTimeRange(start, end);
    for (const QStandardItem* item : m_ui->wgtDevice->GetAllCheckedItem()) {
        const int64_t id = item->data(TreeRole::NodeId).toLongLong();
        if (item->data(TreeRole::NodeType) == NodeType::Device && IsOnlineController(id))
            deviceIds << id;
    }
}

QStringList DrawRecordDlg::OfflineChoices() const
{
    QStringList names;
    for (const QStandardItem* item : m_ui->wgtDevice->GetAllCheckedItem()) {
        const int64_t id = item->data(TreeRole::NodeId).toLongLong();
        if (item->data(TreeRole::NodeType) == NodeType::Device && IsController(id) && !IsOnlineController(id))
            names << DeviceName(id);
    }
    return names;
}

void DrawRecordDlg::OnClickOKBtn()
{
    QDateTime start;
    QDateTime end;
    QVector<int64_t> deviceIds;
    GetSelection(start, end, deviceIds);
    if (deviceIds.isEmpty())
        ShowNotice(this, tr("Please Select Online Device!"));
    else
        accept();
}

void DrawRecordDlg::OnClickCancelBtn()
{
    reject();
}
