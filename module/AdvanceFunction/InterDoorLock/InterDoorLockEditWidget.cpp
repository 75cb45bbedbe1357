/*
 * Edits one inter-door lock rule: a controller, a name, groups of its doors and a remark. SetData
 * fills the controls from a rule; from then on the tree and the group cards are kept in step, a
 * tick adding a door to the selected card and a removed row or card clearing its ticks. OK reads
 * the controls into m_rule step by step, and the first step that fails keeps the dialog open. The
 * list page does the saving, behind a wait dialog, and the outcome is reported once that has
 * ended.
 */
#include "InterDoorLockEditWidget.h"
#include "ui_InterDoorLockEditWidget.h"

#include "AdvanceFunction/RuleFields.h"
#include "AdvanceFunction/RuleKind.h"
#include "InterDoorLockListWidget.h"
#include "changes/GroupDownload.h"
#include "changes/InterDoorLockRules.h"
#include "changes/Lookups.h"
#include "changes/Services.h"
#include "common/Prompts.h"
#include "common/RunWithWaitDialog.h"
#include "common/Styling.h"

namespace {

/// The remark of a rule for which the operator wrote none.
QString BuildRemark(const QVector<QVector<DoorGroupItem_t>>& groups)
{
    // Each group gives its door names joined by the translated "and", then the translated "Lock;"
    // and a space. No groups give an empty remark.
    QString remark;
    for (const QVector<DoorGroupItem_t>& doors : groups) {
        QStringList names;
        for (const DoorGroupItem_t& door : doors)
            names << door.name;
        remark += names.join(' ' + QObject::tr("and") + ' ') + QObject::tr("Lock;") + ' ';
    }
    return remark;
}

} // namespace

namespace {

constexpr QSize DialogSize(720, 655);

} // namespace

InterDoorLockEditWidget::InterDoorLockEditWidget(InterDoorLockListWidget* page)
    : KvDialog(page, CloseButton)
    , m_ui(std::make_unique<Ui::InterDoorLockEditWidget>())
    , m_page(page)
{
    ApplyClassStyleSheet(this, staticMetaObject, SkinFolder::InterDoorLock, "RuleEditor.css");
    m_ui->setupUi(GetCentralWidget());
    setFixedSize(DialogSize);
    m_ui->wgtTimeZone->hide();
    m_ui->cmbDoorSelect->SetTreeType(AcsComboBoxTreeCtrl::DeviceTree, AcsComboBoxTreeCtrl::AccessControllers);
    m_ui->pDeviceReaderTree->SetShowReaders(false);
    LimitRuleTexts(m_ui->EditName, m_ui->lineRemark);
    // Runs before the connections below, so filling the controls here cannot trigger the slots.
    SetData(m_rule, m_mode);

    using Editor = InterDoorLockEditWidget;
    connect(m_ui->btnOK, &QPushButton::clicked, this, &Editor::OnOKBtnClicked);
    // Enter is OK, wherever the focus is.
    m_ui->btnOK->setDefault(true);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &Editor::OnBtnCancelClicked);
    connect(m_ui->cmbDoorSelect, &AcsComboBoxTreeCtrl::SignalSeletedNode, this, &Editor::OnLoadCurDevice);
    connect(m_ui->pDeviceReaderTree, &DeviceReaderTree::SgnCheckDoorItem, this, &Editor::OnCheckReaderItem);
    connect(m_ui->m_pAddDoorGroup, &GroupArea::SignalRemoveReaderItem, this, &Editor::OnRemoveReaderItem);
    connect(m_ui->m_pAddDoorGroup, &GroupArea::SignalRemoveGroupCard, this, &Editor::OnRemoveGroupCard);
}

InterDoorLockEditWidget::~InterDoorLockEditWidget() = default;

void InterDoorLockEditWidget::SetData(const AcsMultiDoorLock_t& rule, int mode)
{
    m_mode = mode;
    m_rule = rule;
    m_storedName = rule.name;
    // Set before the combo box selects it: should that selection be signalled, OnLoadCurDevice
    // finds the same controller and leaves the loaded groups alone.
    m_controller = rule.deviceId;

    const bool adding = mode == Tolvane::OperatorAdd;
    SetTitle(adding ? tr("MultiDoor Add") : tr("MultiDoor Edit"));
    m_ui->cmbDoorSelect->SetSelectedID(m_controller);
    m_ui->cmbDoorSelect->SetReadOnly(!adding);
    m_ui->cmbDoorSelect->SetShowText({});
    // OK starts disabled. It is enabled by PrepareEdit or by the choice of a controller, depending
    // on the state of the device.
    m_ui->btnOK->setEnabled(false);
    m_ui->m_pAddDoorGroup->SetControllerChosen(!adding || m_controller != 0);
    InitTimeZone();

    if (adding)
        m_ui->cmbDoorSelect->HideDevices(DevicesUnfitForNewLock());
    else if (mode == Tolvane::OperatorEdit)
        PrepareEdit();
}

void InterDoorLockEditWidget::InitTimeZone()
{
    FillTemplateCombo(m_ui->cmbTimeZone, m_rule.periodId);
}

void InterDoorLockEditWidget::PrepareEdit()
{
    const BorrowedDevice device = BorrowDevice(m_controller);
    if (!device || IsQrvDevice(m_controller))
        return;

    // Called for its side effect, which enables OK if the controller is online. The result is not
    // needed here.
    IsCentralizeDevice(device.get());
    m_ui->cmbDoorSelect->SetShowText(QString::fromUtf8(device->GetName()));
    m_ui->EditName->setText(m_rule.name);
    m_ui->lineRemark->setPlainText(m_rule.remark);
    LoadGroups();
}

void InterDoorLockEditWidget::LoadGroups()
{
    GroupArea::Groups groups;
    QSet<int> checkedDoors;
    for (const AcsDoorGroup_t& group : m_rule.groups) {
        QVector<DoorGroupItem_t> doors;
        for (const int index : group.numbers) {
            // A number without a door on the controller is left out of both card and tree. If a
            // group has 1, 2 and 9 and door 9 is not found, the card shows two doors and the tree
            // ticks 1 and 2.
            if (const auto door = FindDoor(m_controller, index)) {
                doors.push_back({QString::number(m_controller), DeviceName(m_controller), QString::number(index),
                                 QString::fromStdString(door->name)});
                checkedDoors << index;
            }
        }
        // Added even if no door was found, so the cards keep the number and order of the stored
        // groups.
        groups << doors;
    }
    m_ui->m_pAddDoorGroup->SetGroups(groups);
    LoadTree(checkedDoors);
}

void InterDoorLockEditWidget::LoadTree(const QSet<int>& checkedDoors)
{
    m_ui->pDeviceReaderTree->LoadDevice(m_controller);
    m_ui->pDeviceReaderTree->SetCheckedReaders(checkedDoors);
}

void InterDoorLockEditWidget::OnLoadCurDevice(int64_t iCurSelUniqueID)
{
    // Stores the new choice and compares it with the old one. Choosing the same controller again
    // must not clear the groups being built.
    if (std::exchange(m_controller, iCurSelUniqueID) == iCurSelUniqueID)
        return;

    if (const BorrowedDevice device = BorrowDevice(m_controller)) {
        if (IsQrvDevice(m_controller) || IsCentralizeDevice(device.get()))
            return;
        // Stricter than the online check in IsCentralizeDevice, which has just set the button: the
        // controller also needs enough doors for one group.
        m_ui->btnOK->setEnabled(device->IsOnline() && device->GetChannelCount(ChannelType::Door) >= MinLockedDoors);
        m_ui->cmbDoorSelect->SetShowText(QString::fromUtf8(device->GetName()));
    }
    LoadTree({});
    // Door numbers belong to one controller, so rows picked on the previous one cannot stay. The
    // cards remain, empty.
    m_ui->m_pAddDoorGroup->ClearAllReaders();
    m_ui->m_pAddDoorGroup->SetControllerChosen(m_controller != 0);
}

bool InterDoorLockEditWidget::IsCentralizeDevice(const VornLogic::IDevice* pDevice)
{
    // Besides answering whether the controller has sub-controllers, this sets the OK button, so a
    // caller with stricter terms must set the button after the call.
    m_ui->btnOK->setEnabled(pDevice->IsOnline());
    const bool hasSubControllers = Services::Expander().DeviceIsInExpandList(m_controller);
    if (hasSubControllers && m_ui->cmbTimeZone->count() == 0)
        ShowToast(tr("Please add timezone first!"));
    return hasSubControllers;
}

void InterDoorLockEditWidget::OnCheckReaderItem(const DoorGroupItem_t& stuReaderItem, bool bCheck)
{
    if (!bCheck)
        m_ui->m_pAddDoorGroup->RemoveReader(stuReaderItem.code);
    else if (!m_ui->m_pAddDoorGroup->AddReader(stuReaderItem))
        OnRemoveReaderItem(stuReaderItem.code);
}

void InterDoorLockEditWidget::OnRemoveReaderItem(const QString& strReaderCode)
{
    // The code is the door number as text, as LoadGroups writes it: "3" unticks door 3.
    m_ui->pDeviceReaderTree->SetReaderChecked(strReaderCode.toUInt(), false);
}

void InterDoorLockEditWidget::OnRemoveGroupCard(const QVector<QString>& vecCode)
{
    for (const QString& code : vecCode)
        OnRemoveReaderItem(code);
}

void InterDoorLockEditWidget::OnOKBtnClicked()
{
    // The order counts: each step runs only if the one before succeeded, and shows its own message
    // if it fails. While a group download runs, OK does nothing.
    if (IsGroupDownloadRunning() || !ReadController() || !ReadName() || !ReadGroups())
        return;
    if (m_page)
        Save();
    close();
}

bool InterDoorLockEditWidget::ReadController()
{
    m_rule.lockIndex = 0;
    AcsMultiDoorLock_t existing;
    // A controller has one such rule at most. The test is for adding only, as an edited rule would
    // find itself.
    if (m_mode == Tolvane::OperatorAdd
        && Services::Rules().GetMultiDoorLockByDeviceID(m_controller, m_rule.lockIndex, existing)) {
        ShowNotice(this, tr("The device has MultiDoorLock!"));
        return false;
    }

    m_rule.deviceId = m_controller;
    m_rule.deviceName = DeviceName(m_controller);
    m_rule.chosenDeviceName = m_rule.deviceName;
    m_rule.abLock = false;
    return true;
}

bool InterDoorLockEditWidget::ReadName()
{
    // Outer blanks do not count: " Hall " is saved as "Hall", and a name of blanks alone is
    // refused as empty.
    m_rule.name = m_ui->EditName->text().trimmed();
    if (m_rule.name.isEmpty()) {
        ShowFieldTip(m_ui->EditName, tr("MultiDoorLock name can't be null"));
        return false;
    }

    // An unchanged name is already in the store as this rule's own, so it must not count as a
    // duplicate.
    const bool isOwnName = m_mode == Tolvane::OperatorEdit && m_rule.name == m_storedName;
    if (!isOwnName && Services::Rules().GetMultiDoorLockNameExist(m_rule.name)) {
        ShowNotice(this, tr("MultiDoorLock name can't be repeat!"));
        return false;
    }
    return true;
}

bool InterDoorLockEditWidget::ReadGroups()
{
    const GroupArea::Groups cards = m_ui->m_pAddDoorGroup->GetGroupRows();
    if (cards.isEmpty()) {
        ShowToast(tr("You must select one group at least!"));
        return false;
    }

    // An earlier OK may have stopped at a short group after adding others; without clearing, those
    // would be in the rule twice.
    m_rule.groups.clear();
    for (const QVector<DoorGroupItem_t>& doors : cards) {
        if (doors.size() < MinLockedDoors) {
            ShowToast(tr("You must two door for group!"));
            return false;
        }
        m_rule.groups.push_back(MakeDoorGroup(m_rule.id, doors));
    }
    // Reached only when every card passed, so the count matches the groups just added.
    m_rule.groupCount = cards.size();

    const QString remark = m_ui->lineRemark->toPlainText();
    // Only an entirely empty field gets the built text; blanks count as a remark. A stored remark
    // returns to the field on an edit and so counts as written.
    m_rule.remark = remark.isEmpty() ? BuildRemark(cards) : remark;
    return true;
}

void InterDoorLockEditWidget::Save()
{
    hide();
    RunWithWaitDialog(this, &InterDoorLockEditWidget::SaveTask, this,
                      tr("Saving the inter-door lock rule %1 on %2...").arg(m_rule.name, DeviceName(m_rule.deviceId)));
    const QString failure = QCoreApplication::translate("InterDoorLockListWidget", "MultiDoorLock save failure!");
    // Asked for after the save has run, since the save decides which controllers differ.
    const std::vector<int64_t> differing = m_page->TakeDifferingControllers();
    ShowChangeFailure(m_page->Page(), m_storeRefused ? failure : QString(), differing);
    // Success is announced only if the save succeeded, the store did not refuse and no controller
    // differs. A negative result of the save gets the message here.
    if (!m_success)
        ShowToast(tr("MultiDoorLock save failure!"));
    else if (!m_storeRefused && differing.empty())
        ShowChangeAccepted();
}

void InterDoorLockEditWidget::SaveTask()
{
    // Leaves its result in members, which Save reads once the wait dialog is done. Zero or more is
    // success; the refusal of the store comes back separately through m_storeRefused.
    m_success = m_page->SaveMultiDoorLock(&m_rule, m_mode, m_storeRefused) >= 0;
}
