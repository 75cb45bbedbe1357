/*
 * Shows one door's settings as its controller holds them, and writes them back. LoadDoor() starts
 * a background query for the unlock methods that the device supports; its end leads to
 * RequestDoorConfig(), and the reply from the bus reaches OnGetCfg(), which fills the form. Saving
 * checks the input, chooses places for the templates, writes behind a wait dialog and ends in
 * OnWriteEnded(), which loads the door again after a success. m_door is the door in hand and
 * m_records its record, so replies that do not match m_door are dropped.
 */
#include "ACSDoorSetParameter.h"
#include "ui_ACSDoorSetParameter.h"

#include "AcsDoorSectionMethodSet.h"
#include "COpenModeDetail.h"
#include "DoorFields.h"
#include "changes/ControllerLine.h"
#include "changes/DoorWayBack.h"
#include "changes/DoorWriter.h"
#include "changes/LineWrites.h"
#include "changes/Lookups.h"
#include "changes/Services.h"
#include "changes/Timeouts.h"
#include "common/Prompts.h"
#include "common/RunWithWaitDialog.h"
#include "common/Styling.h"
#include "kit/WaitingWidget.h"

#include <QBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QThread>

namespace OstrelUI {

namespace {

IHostMessageBus* Bus()
{
    return g_HostServiceTable.m_pMessageBus;
}

// The static cast checks nothing, so the kind is compared first. A null config gives null.
const AcsDoorCfgData* AsDoorRecord(const RbSdk::IDevConfigEx* config)
{
    return config && config->kind == RbSdk::DoorConfigKind ? static_cast<const AcsDoorCfgData*>(config) : nullptr;
}

} // namespace

ACSDoorSetParameter::ACSDoorSetParameter(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::ACSDoorSetParameter>())
{
    ApplyStyleSheet(this, "ACSDoorSetParameter.css", SkinFolder::DoorConfig);
    m_ui->setupUi(this);
    AlignLabelsWithTheirFields();
    m_ui->m_cmbReader->Init();
    m_fields = std::make_unique<DoorFields>(*m_ui);
    m_periodDialog = new AcsDoorSectionMethodSet(this);
    new COpenModeDetail(this);

    m_overlay = new WaitingWidget(this);
    m_overlay->SetPressESCToCancel(false);
    m_readDeadline.setSingleShot(true);

    SetBodyVisible(false);
    // Connected before the bus and the device manager can call, since a reply emitted without a
    // receiver would lose its clone.
    ConnectSignals();

    if (Bus())
        Bus()->Subscribe(OnBusMessage, this);
    Services::Devices().AddObserver(this);
}

ACSDoorSetParameter::~ACSDoorSetParameter()
{
    // An exception that left a destructor would end the program.
    try {
        Services::Rules().NullDoorParameterSet();
    } catch (...) {
        // Whatever the service makes of it, the callbacks below must go.
    }
    // Both sources of callbacks are cut off first, so that none can queue a new call after the
    // queue is emptied below.
    if (Bus())
        Bus()->Unsubscribe(OnBusMessage, this);
    Services::Devices().RemoveObserver(this);

    // Replies that are still queued own their records.
    m_dismissed = true;
    // Delivers the queued calls now, so that OnGetCfg() and OnSetCfg() free their clones. With
    // m_dismissed set, a read reply does nothing more than that.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    // The query needs the client's services, which may go with the page. Not waitForFinished(), which may run a task
    // that has not begun on this thread.
    m_support.disconnect(this);
    while (m_support.isRunning())
        QThread::msleep(1);
}

void ACSDoorSetParameter::ConnectSignals()
{
    connect(m_ui->btnSave, &QPushButton::clicked, this, &ACSDoorSetParameter::OnClickOKBtn);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &ACSDoorSetParameter::OnClickCancelBtn);
    connect(m_ui->btnOpenModeCheck, &QPushButton::clicked, this, &ACSDoorSetParameter::OnbtnOpenModeCheckClicked);
    connect(m_ui->clearPassBtn, &QPushButton::clicked, this, &ACSDoorSetParameter::OnClearPassClicked);

    // These connections are automatic: a signal emitted on another thread is queued, and its slot
    // runs on the form's own thread.
    connect(this, &ACSDoorSetParameter::sgnGetInfo, this, &ACSDoorSetParameter::OnGetCfg);
    connect(this, &ACSDoorSetParameter::sgnSetInfo, this, &ACSDoorSetParameter::OnSetCfg);
    connect(this, &ACSDoorSetParameter::SignalDeleteDev, this, &ACSDoorSetParameter::OnDeleteDev);
    connect(this, &ACSDoorSetParameter::SignalAddDev, this, &ACSDoorSetParameter::OnAddDev);

    connect(&m_readDeadline, &QTimer::timeout, this, &ACSDoorSetParameter::OnReadUnanswered);
    connect(&m_support, &QFutureWatcherBase::finished, this, &ACSDoorSetParameter::OnUnlockSupport);
}

// The bus calls this with the form as userData. It touches no widget, and only emits a signal with
// a clone of the config, since the message belongs to the bus. The slot that receives the clone
// must delete it.
int ACSDoorSetParameter::OnBusMessage(void* /*source*/, const HostBusMessage* message, void* userData)
{
    auto* form = static_cast<ACSDoorSetParameter*>(userData);
    const bool isRead = message->type == HostBusMessage::ConfigReply;
    if (!form || !(isRead || message->type == HostBusMessage::WriteReply) || !message->config)
        return 0;

    if (RbSdk::IDevConfigEx* clone = message->config->Clone()) {
        const HostBusMessage::Subject& subject = message->subject;
        if (isRead)
            emit form->sgnGetInfo(subject.configKind, message->deviceId, subject.channel, clone, message->result);
        else
            emit form->sgnSetInfo(message->deviceId, subject.channel, clone, message->result);
    }
    return 0;
}

int ACSDoorSetParameter::Notify(const LogicNotifyInfo* info)
{
    // Only a deletion that succeeded, with the result 0, is passed on.
    if (info->code == Notification::DeviceDeleted && info->result == 0)
        emit SignalDeleteDev(info->id);
    return 0;
}

int ACSDoorSetParameter::NotifyEvent(const LogicNotifyInfo* info)
{
    if (info->code == Notification::DeviceAdded)
        emit SignalAddDev(info->id);
    return 0;
}

void ACSDoorSetParameter::OnAddDev(int64_t iDeviceId)
{
    m_readerUpkeep.AddDevice(iDeviceId);
}

void ACSDoorSetParameter::OnDeleteDev(int64_t iDeviceId)
{
    m_readerUpkeep.RemoveDevice(iDeviceId);
    if (iDeviceId == m_door.deviceId)
        ShowDoorForm(false);
}

// Starts from the beginning for this door, dropping whatever was under way for the last one. An
// unknown id changes nothing.
void ACSDoorSetParameter::LoadDoor(int64_t doorId)
{
    const std::optional<ChannelInfo> door = FindChannel(doorId);
    if (!door)
        return;

    m_periodDialog->close();
    // While there is no record, saving, clearing the count and the period dialog do nothing, so
    // the values of one door cannot be written to the next.
    m_records.reset();
    m_toldOfDebt = false;
    m_door = *door;
    m_fields->PrepareDoorForm(m_door);
    // Kept so that EnteredKept() can tell a newly picked camera from the one that was bound at
    // loading.
    m_loadedCamera = Services::Users().GetDoorBindIPCID(doorId);
    m_ui->m_cmbReader->SetBoundDevice(m_loadedCamera);
    // Must come before the query: it clears m_dismissed, and while that is set no overlay appears
    // and replies are dropped.
    ShowDoorForm(true);
    AskUnlockSupport();
}

// m_supportWanted is the door whose answer is awaited, 0 for none, and m_supportAsked the one that
// the running query was started for. If door 9 is picked while the query for door 7 runs, they
// hold 9 and 7; OnUnlockSupport() sees the difference and asks again for 9.
void ACSDoorSetParameter::AskUnlockSupport()
{
    // The deadline of an earlier door's read must not run out over the new door and hide its form.
    m_readDeadline.stop();
    m_supportWanted = m_door.id;
    // A query for an earlier door that is still under way is waited for, and its answer dropped.
    if (!m_support.isRunning()) {
        m_supportAsked = m_door.id;
        // Each query has its own result, shared with the task, so the task never needs to touch
        // the form.
        m_reported = std::make_shared<UnlockSupport>();
        m_support.setFuture(RunInBackground(
            [reported = m_reported, deviceId = m_door.deviceId] { *reported = QueryUnlockSupport(deviceId); }));
    }
    UpdateOverlay();
}

void ACSDoorSetParameter::OnUnlockSupport()
{
    // The form was dismissed while the query ran, so its answer is of no use.
    if (m_supportWanted == 0)
        return UpdateOverlay();
    if (m_supportAsked != m_supportWanted)
        return AskUnlockSupport();
    m_supportWanted = 0;
    // Set before the record is asked for, so that it is in place when OnGetCfg() shows the record.
    m_fields->SetUnlockSupport(*m_reported);
    RequestDoorConfig();
}

void ACSDoorSetParameter::RequestDoorConfig()
{
    // Without a bus no reply could arrive, so this counts as unanswered at once instead of after
    // the deadline.
    if (!Bus() || !BorrowDevice(m_door.deviceId))
        return OnReadUnanswered();

    // Started before the request goes out, so that even an immediate reply finds it active and
    // counts as awaited.
    m_readDeadline.start(g_timeouts.doorRead);
    UpdateOverlay();
    ControllerLine::RequestDoorRecord(m_door.deviceId, m_door.number);
}

void ACSDoorSetParameter::OnGetCfg(int iCfgType, int iUniqueID, int iChannel, RbSdk::IDevConfigEx* pCfgData, int retVal)
{
    // Takes ownership first, so that the early return below frees the clone too.
    const std::unique_ptr<RbSdk::IDevConfigEx> received(pCfgData);
    if (m_dismissed || iCfgType != RbSdk::DoorConfigKind || iUniqueID != m_door.deviceId || iChannel != m_door.number)
        return;

    // Read before stop() clears it. A reply that nobody waits for, such as one after the deadline,
    // may still fill the form, but its failure is passed over in silence.
    const bool wasAwaited = m_readDeadline.isActive();
    m_readDeadline.stop();
    UpdateOverlay();

    if (const AcsDoorCfgData* record = AsDoorRecord(pCfgData); record && retVal == 0) {
        // Two copies: `held` takes the sections from the period dialog, while `asRead` stays as it
        // came and tells the writer what was there before.
        m_records = Records{*record, *record};
        m_fields->ShowDoorConfig(*record);
        SetBodyVisible(true);
        if (wasAwaited)
            TellOfOwedDoor();
    } else if (wasAwaited) {
        SetBodyVisible(false);
        ShowNotice(this, tr("Get door Cfg data failed!"));
    }
}

// The fields still hold another door's values. Should the answer come after all, it brings the form back.
void ACSDoorSetParameter::OnReadUnanswered()
{
    m_readDeadline.stop();
    UpdateOverlay();
    SetBodyVisible(false);
    ShowToast(tr("Get door Cfg data failed!"));
}

// Hiding also gives up a load under way: replies are dropped from then on, and a support query
// runs to its end unheeded. Showing loads nothing by itself.
void ACSDoorSetParameter::ShowDoorForm(bool show)
{
    m_dismissed = !show;
    SetBodyVisible(show);
    if (!show) {
        m_periodDialog->close();
        m_readDeadline.stop();
        m_supportWanted = 0;
        UpdateOverlay();
    }
}

// The dialog is a window, and would otherwise stay behind over another page.
void ACSDoorSetParameter::hideEvent(QHideEvent* event)
{
    // A spontaneous hide comes from the window system, as when the window is minimised, and leaves
    // the dialog open.
    if (!event->spontaneous())
        m_periodDialog->close();
}

void ACSDoorSetParameter::SetBodyVisible(bool visible)
{
    m_ui->wgtContent->setVisible(visible);
    m_ui->lblNoDoor->setVisible(!visible);
    m_ui->wgtEnd->setVisible(visible);
}

// The overlay is switched only here, from three values, so a step that changes m_dismissed, the
// deadline or m_supportWanted has to lead to this call.
void ACSDoorSetParameter::UpdateOverlay()
{
    if (!m_dismissed && (m_readDeadline.isActive() || m_supportWanted != 0)) {
        m_overlay->SetTimeOut(WaitingWidget::NoTimeOut);
        m_overlay->StartWaiting();
    } else {
        m_overlay->StopWaiting(true);
    }
}

void ACSDoorSetParameter::OnClickCancelBtn()
{
    // Reads the controller again, which also drops the sections that were applied to `held` but
    // not saved.
    LoadDoor(m_door.id);
}

bool ACSDoorSetParameter::SupportsFaceUnlock() const
{
    return m_fields->Unlocking().Support().factors.testFlag(FaceFactor);
}

void ACSDoorSetParameter::OnbtnOpenModeCheckClicked()
{
    if (!m_records)
        return;
    // The dialog is given a pointer into m_records, which is why LoadDoor() closes it before it
    // resets them.
    m_periodDialog->Init(&m_records->held, this);
    m_periodDialog->show();
}

void ACSDoorSetParameter::ApplyDoorSections()
{
    // The sections go into `held` only. They travel with the next save, which starts from a copy
    // of it.
    if (m_records)
        m_periodDialog->WriteSections(&m_records->held);
}

void ACSDoorSetParameter::OnClearPassClicked()
{
    if (!m_records)
        return;
    // Copies, because the form may turn to another door, or be deleted, before the wait dialog
    // returns.
    const ChannelInfo door = m_door;
    const AcsDoorCfgData asRead = m_records->asRead;
    ChangeResult result;
    const QPointer<ACSDoorSetParameter> self(this);
    RunWithWaitDialog(this, [&] { result = DoorWriter::ClearPassCount(door, asRead); });
    // Emitted whatever the result was, and from the local copy, as the form may be gone by now.
    emit Services::Users().SignalClearQRVPassNum(door.deviceId);
    if (self)
        OnWriteEnded(door.id, result);
}

void ACSDoorSetParameter::OnClickOKBtn()
{
    if (!m_records || !CheckInput())
        return;

    const DoorTemplateChoices templates = m_fields->TemplateChoices();
    // Places are chosen before anything is written, so a device without room for the templates is
    // refused with nothing changed.
    const std::optional<TemplatePlaceMap> places = ChoosePlaces(m_door.deviceId, IdsOf(templates));
    if (!places)
        return ShowNotice(this, tr("The max timezone count of one device is 128!"));

    m_periodDialog->close();
    WriteDoorConfig(templates, *places);
}

// Stops at the first failed check. Each one tells the operator why, except
// IsRuningGroupRightDown(), which ends the save without a word from here.
bool ACSDoorSetParameter::CheckInput()
{
    if (EnteredName().isEmpty()) {
        m_ui->scrollArea->ensureWidgetVisible(m_ui->lineDoorName);
        ShowFieldTip(m_ui->lineDoorName, tr("Please input door name!"));
        return false;
    }
    if (Services::Rules().IsRuningGroupRightDown())
        return false;
    if (!m_fields->Unlocking().IsValid()) {
        ShowToast(tr("Invalid Unlock Method."));
        return false;
    }
    // Switched on with no digits, it would be stored as a password that nothing can match.
    if (m_ui->btnSuperPassword->isChecked() && m_ui->editSuperPassword->text().isEmpty()) {
        m_ui->scrollArea->ensureWidgetVisible(m_ui->editSuperPassword);
        // Below the field, which the operator is to type into.
        ShowFieldTip(m_ui->editSuperPassword, tr("Please input the super password, or switch it off."),
                     TipPlace::Below);
        return false;
    }
    return true;
}

QString ACSDoorSetParameter::EnteredName() const
{
    // A name of nothing but spaces becomes empty here, and CheckInput() then refuses it.
    return m_ui->lineDoorName->text().trimmed();
}

DoorChange::Kept ACSDoorSetParameter::EnteredKept() const
{
    DoorChange::Kept kept;
    if (const std::string name = EnteredName().toStdString(); name != m_door.name)
        kept.name = name;
    if (m_ui->btnSuperPassword->isChecked())
        kept.superPassword = m_ui->editSuperPassword->text();
    // The picker knows the bound camera but not its channel: written back, the camera would show its channel 0.
    const int64_t camera = m_ui->m_cmbReader->GetDeviceId();
    // With camera 12 loaded and still picked, nothing is set; picking 15 sets it with its channel.
    // NoCamera is set even when none was bound before.
    if (camera == VornModel::_BingIPCInfo::NoCamera || camera != m_loadedCamera)
        kept.camera = std::pair(camera, m_ui->m_cmbReader->GetChannel());
    return kept;
}

void ACSDoorSetParameter::WriteDoorConfig(const DoorTemplateChoices& templates, const TemplatePlaceMap& places)
{
    // Starting from `held` brings the applied sections along, and keeps what the controller sent
    // in fields that the form does not fill.
    AcsDoorCfgData record = m_records->held;
    m_fields->ReadFormIntoConfig(record);
    SetTemplateIndexes(record, templates, places, IsTimeZoneModeOne(m_door.deviceId));

    ChannelInfo door = m_door;
    const AcsDoorCfgData before = m_records->asRead;
    // Built while `door` still has its old name; the new one is put in afterwards, for the save.
    auto change = std::make_unique<DoorChange>(door, IdsOf(templates), places, m_fields->Readers());
    const DoorChange::Kept kept = EnteredKept();
    if (kept.name)
        door.name = *kept.name;
    // A store that another program locks makes each of these writes wait, which the window must not.
    bool prepared = false;
    ChangeResult result;
    const QPointer<ACSDoorSetParameter> self(this);
    RunWithWaitDialog(this, [&] {
        // When Prepare() fails, Save() is not reached and `result` keeps its default values.
        prepared = change->Prepare(kept);
        if (prepared)
            result = DoorWriter::Save(door, record, before, std::move(change));
    });
    if (!self)
        return;
    // Once Prepare() has succeeded, the new name counts as the door's, whatever Save() answered,
    // and the next save compares with it.
    if (prepared && kept.name && m_door.id == door.id)
        m_door.name = door.name;
    OnWriteEnded(door.id, result);
}

// Has only the clone from OnBusMessage() to free.
void ACSDoorSetParameter::OnSetCfg(int iUniqueID, int iChannel, RbSdk::IDevConfigEx* pCfgData, int retVal)
{
    // The controller's line has matched the reply to its write, and told the writer that sent it.
    const std::unique_ptr<RbSdk::IDevConfigEx> received(pCfgData);
    static_cast<void>(iUniqueID);
    static_cast<void>(iChannel);
    static_cast<void>(retVal);
}

void ACSDoorSetParameter::OnWriteEnded(int64_t doorId, const ChangeResult& result)
{
    // A failure leaves the form with all that was entered, so that the operator can try again.
    if (!result.done) {
        g_HostServiceTable.AddNotification(QObject::tr("Prompt"), tr("Set door failed!"), HostServiceTable::Text);
        ShowChangeFailure(this, {}, result.differing);
        return;
    }
    // A success is said only where the controller is known to hold what the store holds.
    if (result.differing.empty())
        g_HostServiceTable.AddNotification(QObject::tr("Prompt"), tr("Set door success!"), HostServiceTable::Text);
    else
        ShowToast(MayDifferText(result.differing));
    // The form may have turned to another door during the write, and then it is not loaded again.
    if (doorId == m_door.id && !m_dismissed) {
        LoadDoor(doorId);
        // That has been said already.
        m_toldOfDebt = !result.differing.empty();
    }
}

QString ACSDoorSetParameter::MayDifferText(const std::vector<int64_t>& deviceIds)
{
    QStringList names;
    for (const int64_t deviceId : deviceIds)
        names << DeviceName(deviceId);
    return tr("%1 may still hold a change that the lists do not show, so the doors there may not do what the list "
              "shows. "
              "It is given what they show when it answers again.")
        .arg(names.join(", "));
}

// std::exchange() spends the flag, so only the read that follows a save with a warning stays
// silent.
void ACSDoorSetParameter::TellOfOwedDoor()
{
    // The form shows what the controller holds, which a save that the store did not take may have left there.
    if (!std::exchange(m_toldOfDebt, false) && OwedDoorRecord(m_door.deviceId, m_door.id))
        ShowToast(MayDifferText({m_door.deviceId}));
}

void ACSDoorSetParameter::AlignLabelsWithTheirFields()
{
    // As in every other form, a row's label stands against its field, also right to left, where a label of Latin
    // text would otherwise keep to the right.
    const Qt::Alignment towardsField = (isRightToLeft() ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignAbsolute;
    // Relies on the rows' layouts having names that begin with "layout", and on the label being
    // the first item in its row.
    for (const QHBoxLayout* row : findChildren<QHBoxLayout*>(QRegularExpression("^layout"))) {
        // A first item that is no widget, such as a spacer, gives null here and is passed over.
        auto* label = row->count() > 0 ? qobject_cast<QLabel*>(row->itemAt(0)->widget()) : nullptr;
        // The labels of the column, which have its width; the title is none of them.
        if (label && label->minimumWidth() == label->maximumWidth())
            label->setAlignment(towardsField | Qt::AlignVCenter);
    }
}

} // namespace OstrelUI
