#include "DoorFields.h"
#include "ui_ACSDoorSetParameter.h"

#include "ACSDoorSetParameter.h"
#include "ComboValues.h"
#include "DoorData.h"
#include "changes/Lookups.h"
#include "changes/Services.h"
#include "common/TextLimits.h"

#include <QRegExpValidator>

namespace {

constexpr int MaxNameBytes = 31;
constexpr int MsPerSecond = 1000;
constexpr int VolumeSteps = 8;

enum Voice : uint32_t { Welcome = 4, WelcomeHome = 9, BonVoyage = 10, WelcomeNextTime = 11, ThanksForPatronage = 12 };

QString UnopenedText()
{
    return OstrelUI::ACSDoorSetParameter::tr("Unopened");
}

QString ReaderName(int number)
{
    return OstrelUI::ACSDoorSetParameter::tr("Reader") + QString::number(number);
}

void FillVoices(QComboBox* list)
{
    list->addItem(OstrelUI::ACSDoorSetParameter::tr("welcome"), uint(Welcome));
    list->addItem(OstrelUI::ACSDoorSetParameter::tr("welcome home"), uint(WelcomeHome));
    list->addItem(OstrelUI::ACSDoorSetParameter::tr("bon voyage"), uint(BonVoyage));
    list->addItem(OstrelUI::ACSDoorSetParameter::tr("welcome next time"), uint(WelcomeNextTime));
    list->addItem(OstrelUI::ACSDoorSetParameter::tr("thanks for your patronage"), uint(ThanksForPatronage));
}

void ShowCode(QComboBox* list, uint32_t code)
{
    SelectOrShow(list, list->findData(code), OstrelUI::ACSDoorSetParameter::tr("Unknown"));
}

void ShowSeconds(QSpinBox* field, uint32_t seconds)
{
    field->setValue(int(std::min(seconds, uint32_t(field->maximum()))));
}

} // namespace

DoorFields::DoorFields(Ui::ACSDoorSetParameter& ui)
    : m_ui(ui)
    , m_templates(ui)
    , m_unlockMethod(ui)
{
    m_ui.lineDoorName->setValidator(MakeNameValidator(NameRule::DeviceText, m_ui.lineDoorName));
    m_ui.editSuperPassword->setValidator(new QRegExpValidator(QRegExp("^$|[0-9]{,8}$"), m_ui.editSuperPassword));
    m_ui.labNotify->setText(
        OstrelUI::ACSDoorSetParameter::tr("Select [Unopened],it will not be judged whether it is within the valid time "
                                          "period, remote verification is required all the time."));
    FillQrvLists();
    ConnectFields();
}

void DoorFields::FillQrvLists()
{
    for (uint volume = 0; volume < VolumeSteps; ++volume)
        m_ui.cmbVolume->addItem(OstrelUI::ACSDoorSetParameter::tr("gear") + QString::number(volume + 1), volume);
    FillVoices(m_ui.cmbEnterVoice);
    FillVoices(m_ui.cmbExitVolice);
}

void DoorFields::ConnectFields()
{
    const auto onClick = [this](QAbstractButton* button, void (DoorFields::*slot)()) {
        connect(button, &QAbstractButton::clicked, this, slot);
    };
    for (QAbstractButton* state : {m_ui.rdbNormal, m_ui.rdbKeepOpen, m_ui.rdbKeepClose})
        onClick(state, &DoorFields::OnDoorStatusRadioClicked);
    for (QAbstractButton* box : AlarmBoxes())
        onClick(box, &DoorFields::OnBtnClicked);
    onClick(m_ui.btnAlarmEnable, &DoorFields::OnBtnClicked);
    onClick(m_ui.btnSwitch, &DoorFields::OnBtnClicked);
    onClick(m_ui.btnSuperPassword, &DoorFields::OnBtnSuperPasswordClicked);
    onClick(m_ui.btnRemoteCheck, &DoorFields::OnBtnRemoteCheckClicked);
    onClick(m_ui.btnHelp, &DoorFields::OnBtnHelpClick);

    connect(m_ui.lineDoorName, &QLineEdit::textChanged, this, &DoorFields::OnNameTextChanged);
    connect(m_ui.m_cmdOpenMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { m_unlockMethod.OnCmbOpenDoorMethodChanged(); });
}

void DoorFields::PrepareDoorForm(const ChannelInfo& door)
{
    m_unlockMethod.SetSupport({});
    m_templates.FillTemplateLists(door.deviceId);
    ShowName(m_ui.lineDoorName, door.name);
    // Many doors of a site may share a name.
    m_ui.lblDoorController->setText(OstrelUI::ACSDoorSetParameter::tr("on %1").arg(DeviceName(door.deviceId)));
    m_ui.editSuperPassword->setText(StoredSuperPassword(door));
    FillInterlockList(door);
    LoadReaders(door);

    m_isQrv = Services::Expander().IsQrv(door.deviceId);
    m_ui.wgtQRV->setVisible(m_isQrv);
    for (QWidget* field :
         std::initializer_list<QWidget*>{m_ui.wgtTimeOut, m_ui.chbBreakIn, m_ui.chbTimeOut, m_ui.wgtSensorSet})
        field->setVisible(!m_isQrv);
}

void DoorFields::FillInterlockList(const ChannelInfo& door)
{
    const bool hasInterlocks = Services::Expander().DeviceIsInExpandList(door.deviceId);
    m_ui.wgtMultiDoorSet->setVisible(hasInterlocks);
    if (!hasInterlocks)
        return;

    m_ui.cmbMultiDoorRote->clear();
    m_ui.cmbMultiDoorRote->addItem(UnopenedText(), AcsDoorCfgData::NoInterDoorLock);
    for (const auto& [lockIndex, name] : InterlocksOf(door))
        m_ui.cmbMultiDoorRote->addItem(name, lockIndex);
}

void DoorFields::LoadReaders(const ChannelInfo& door)
{
    const bool twoWay = Services::Expander().IsBidirectionDevice(door.deviceId);
    const int firstNumber = (twoWay ? 2 * door.number : door.number) + 1;

    m_readers = {};
    Services::Rules().GetDoorReaderByDoorID(door.id, m_readers);
    m_readers.firstName = ReaderName(firstNumber).toStdString();
    m_readers.secondName = twoWay ? ReaderName(firstNumber + 1).toStdString() : std::string();
    m_readers.valid = 1;
    ShowReaders();
}

void DoorFields::ShowReaders()
{
    const QString first = QString::fromStdString(m_readers.firstName);
    const QString second = QString::fromStdString(m_readers.secondName);
    m_ui.lbIn->setText(m_readers.firstReaderIsIn ? first : second);
    m_ui.lbOut->setText(m_readers.firstReaderIsIn ? second : first);
}

void DoorFields::ShowDoorConfig(const AcsDoorCfgData& record)
{
    m_ui.rdbNormal->setChecked(true);
    m_ui.rdbKeepOpen->setChecked(record.state == AcsDoorCfgData::KeptOpen);
    m_ui.rdbKeepClose->setChecked(record.state == AcsDoorCfgData::KeptClosed);
    ShowSeconds(m_ui.spinHolderTime, record.holdTimeMs / MsPerSecond);
    ShowSeconds(m_ui.spinTimeOutTime, record.closeTimeoutSeconds);
    m_templates.Show(record);
    m_unlockMethod.ShowUnlockMethod(int(record.unlockMethod));
    ShowAlarms(record);

    m_ui.btnSuperPassword->setChecked(record.superPassword);
    OnBtnSuperPasswordClicked();
    m_ui.btnRemoteCheck->setChecked(record.remoteCheckByPeriod || record.remoteCheckAlways);
    OnBtnRemoteCheckClicked();

    m_ui.btnLockTongueEnable->setChecked(record.lockTongue);
    m_ui.cmbMultiDoorRote->setCurrentIndex(std::max(0, m_ui.cmbMultiDoorRote->findData(record.interDoorLock)));
    if (m_isQrv)
        ShowQrvFields(record);
}

void DoorFields::ShowAlarms(const AcsDoorCfgData& record)
{
    m_ui.btnAlarmEnable->setChecked(record.breakInAlarm || record.timeoutAlarm || record.duressAlarm);
    m_ui.chbBreakIn->setChecked(record.breakInAlarm);
    m_ui.chbTimeOut->setChecked(record.timeoutAlarm);
    m_ui.chbDuress->setChecked(record.duressAlarm);
    m_ui.btnSensorEnable->setChecked(record.doorSensor);
}

void DoorFields::ShowQrvFields(const AcsDoorCfgData& record)
{
    m_ui.btnMemoryMode->setChecked(record.memoryMode);
    m_ui.btnSecondaryOpen->setChecked(record.secondaryOpen);
    ShowCode(m_ui.cmbVolume, record.volume);
    ShowCode(m_ui.cmbEnterVoice, record.enterVoice);
    ShowCode(m_ui.cmbExitVolice, record.exitVoice);
}

void DoorFields::ReadFormIntoConfig(AcsDoorCfgData& record) const
{
    record.state = m_ui.rdbKeepOpen->isChecked()    ? AcsDoorCfgData::KeptOpen
                   : m_ui.rdbKeepClose->isChecked() ? AcsDoorCfgData::KeptClosed
                                                    : AcsDoorCfgData::Normal;
    record.holdTimeMs = m_ui.spinHolderTime->value() * MsPerSecond;
    if (IsOffered(m_ui.spinTimeOutTime))
        record.closeTimeoutSeconds = m_ui.spinTimeOutTime->value();
    record.unlockMethod = m_unlockMethod.GetUnlockMethodFromForm();
    ReadSwitches(record);

    const bool checksRemotely = m_ui.btnRemoteCheck->isChecked();
    record.remoteCheckAlways = checksRemotely && TemplateChoices()[TemplateField::RemoteCheck] == NoTemplateId;
    record.remoteCheckByPeriod = checksRemotely && !record.remoteCheckAlways;

    if (IsOffered(m_ui.cmbMultiDoorRote))
        record.interDoorLock = m_ui.cmbMultiDoorRote->currentData().toInt();
    if (m_isQrv)
        ReadQrvFields(record);
}

void DoorFields::ReadSwitches(AcsDoorCfgData& record) const
{
    const auto read = [this](const QAbstractButton* button, uint8_t& field) {
        if (IsOffered(button))
            field = button->isChecked();
    };
    read(m_ui.chbBreakIn, record.breakInAlarm);
    read(m_ui.chbTimeOut, record.timeoutAlarm);
    read(m_ui.chbDuress, record.duressAlarm);
    read(m_ui.btnSensorEnable, record.doorSensor);
    read(m_ui.btnSuperPassword, record.superPassword);
    read(m_ui.btnLockTongueEnable, record.lockTongue);
}

void DoorFields::ReadQrvFields(AcsDoorCfgData& record) const
{
    record.hasQrvFields = 1;
    record.memoryMode = m_ui.btnMemoryMode->isChecked();
    record.secondaryOpen = m_ui.btnSecondaryOpen->isChecked();
    record.volume = CurrentCode(m_ui.cmbVolume, record.volume);
    record.enterVoice = CurrentCode(m_ui.cmbEnterVoice, record.enterVoice);
    record.exitVoice = CurrentCode(m_ui.cmbExitVolice, record.exitVoice);
}

void DoorFields::OnBtnClicked()
{
    if (sender() == m_ui.btnSwitch) {
        m_readers.firstReaderIsIn = !m_readers.firstReaderIsIn;
        ShowReaders();
    } else if (sender() == m_ui.btnAlarmEnable) {
        SwitchAlarms(m_ui.btnAlarmEnable->isChecked());
    } else {
        FollowAlarmBox(qobject_cast<QAbstractButton*>(sender()));
    }
}

void DoorFields::SwitchAlarms(bool on)
{
    for (QAbstractButton* box : AlarmBoxes())
        box->setChecked(on);
    if (on)
        m_ui.btnSensorEnable->setChecked(true);
}

void DoorFields::FollowAlarmBox(const QAbstractButton* clicked)
{
    const auto isOn = [this](const QAbstractButton* box) { return IsOffered(box) && box->isChecked(); };
    const auto boxes = AlarmBoxes();
    m_ui.btnAlarmEnable->setChecked(std::any_of(boxes.begin(), boxes.end(), isOn));

    // A forced door and one that stays open can only be noticed by the sensor.
    if (clicked != m_ui.chbDuress && isOn(clicked))
        m_ui.btnSensorEnable->setChecked(true);
}

void DoorFields::OnBtnSuperPasswordClicked()
{
    const bool on = m_ui.btnSuperPassword->isChecked();
    m_ui.editSuperPassword->setEnabled(on);
    m_ui.editSuperPassword->setVisible(on);
}

void DoorFields::OnBtnRemoteCheckClicked()
{
    const bool on = m_ui.btnRemoteCheck->isChecked();
    m_ui.cmbRomateCheck->setEnabled(on);
    m_ui.cmbRomateCheck->setVisible(on);
    m_ui.btnHelp->setVisible(on);
    m_ui.labNotify->hide();
}

void DoorFields::OnBtnHelpClick()
{
    m_ui.labNotify->setVisible(m_ui.labNotify->isHidden());
}

void DoorFields::OnDoorStatusRadioClicked()
{
    m_templates.SetSchedulesEnabled(m_ui.rdbNormal->isChecked());
}

void DoorFields::OnNameTextChanged()
{
    CutToBytes(m_ui.lineDoorName, MaxNameBytes);
}

std::array<QAbstractButton*, 3> DoorFields::AlarmBoxes() const
{
    return {m_ui.chbBreakIn, m_ui.chbTimeOut, m_ui.chbDuress};
}

bool DoorFields::IsOffered(const QWidget* field) const
{
    return field->isVisibleTo(m_ui.wgtContent);
}
