#include "FirstEnterEditWidget.h"
#include "ui_FirstEnterEditWidget.h"

#include "AdvanceFunction/ChosenPersons.h"
#include "AdvanceFunction/RuleFields.h"
#include "AdvanceFunction/RuleKind.h"
#include "changes/FirstCardRules.h"
#include "changes/GroupDownload.h"
#include "changes/Lookups.h"
#include "changes/Services.h"
#include "common/Prompts.h"
#include "common/RunWithWaitDialog.h"
#include "common/Styling.h"

#include <QPushButton>

using Services::Rules;

namespace {

constexpr int FullProgress = 100;
/// The rest of the bar is for the controller's last answer.
constexpr int ProgressOfAllPersons = 90;

void SelectByData(QComboBox* combo, uint32_t data)
{
    combo->setCurrentIndex(qMax(0, combo->findData(data)));
}

uint32_t CurrentDataOr(const QComboBox* combo, uint32_t fallback)
{
    return combo->currentIndex() >= 0 ? combo->currentData().toUInt() : fallback;
}

} // namespace

FirstEnterEditWidget::FirstEnterEditWidget(QWidget* parent)
    : KvCustomDialog(Ok | Cancel, parent)
    , m_ui(std::make_unique<Ui::FirstEnterEditWidget>())
{
    ApplyStyleSheet(this, "FirstEnterEditWidget.css", SkinFolder::FirstCard);
    m_ui->setupUi(GetCentralWidget());
    resize(700, 550);
    GetButton(Ok)->setText(tr("Save"));
    GetButton(Cancel)->setText(tr("Cancel"));

    m_ui->cmbDoorSelect->SetTreeType(AcsComboBoxTreeCtrl::DoorTree, AcsComboBoxTreeCtrl::AccessControllers);
    InitTimeZone();
    m_ui->cmbStatusSelect->addItem(tr("Normal"), uint{AcsFirstEnterCard_t::Normal});
    m_ui->cmbStatusSelect->addItem(tr("KeepOpen"), uint{AcsFirstEnterCard_t::KeepOpen});
    m_ui->m_pPersonSelect->Init(&Services::Users(), true, false);
    SetFirstEnter(nullptr, Tolvane::OperatorView);

    connect(this, &KvCustomDialog::SignalOkButtonClicked, this, &FirstEnterEditWidget::OnOKBtnClicked);
    connect(this, &KvCustomDialog::SignalCancelButtonClicked, this, &FirstEnterEditWidget::OnBtnCancelClicked);
    connect(m_ui->cmbDoorSelect, &AcsComboBoxTreeCtrl::SignalSeletedNode, this,
            &FirstEnterEditWidget::OnSeletedDoorNode);
    connect(&Rules(), &Tolvane::RightManagerAnalyse::SignalDownloadProgress, this,
            &FirstEnterEditWidget::OnDownloadProgress, Qt::QueuedConnection);
}

FirstEnterEditWidget::~FirstEnterEditWidget() = default;

void FirstEnterEditWidget::InitTimeZone()
{
    FillTemplateCombo(m_ui->cmbTimeZoneSelect, m_rule.templateId);
}

void FirstEnterEditWidget::SetFirstEnter(const AcsFirstEnterCard_t* rule, int mode)
{
    m_mode = mode;
    if (rule) {
        m_rule = *rule;
        ShowRule();
    } else {
        m_rule = {};
        m_rule.operation = Tolvane::RuleOperation::Save;
    }

    m_ui->m_pPersonSelect->SetEditable(mode != Tolvane::OperatorView);
    if (mode == Tolvane::OperatorView)
        return;

    SetTitle(IsAdding() ? tr("FirstEnter Add") : tr("FirstEnter Edit"));
    m_ui->cmbDoorSelect->SetShowText(m_rule.doorName);
    m_ui->cmbDoorSelect->SetReadOnly(!IsAdding());
    if (IsAdding())
        OfferFreeDoors();
}

void FirstEnterEditWidget::ShowRule()
{
    m_lastDoorId = Rules().GetDoorUnionID(m_rule.deviceId, static_cast<int>(m_rule.doorIndex));
    m_rule.deviceName = DeviceName(m_rule.deviceId);
    m_rule.doorName = ChannelName(m_lastDoorId);

    m_ui->cmbDoorSelect->SetSelectedID(m_lastDoorId);
    RestartChooser(m_ui->m_pPersonSelect, m_lastDoorId, VornModel::PersonFilter::DoorRights,
                   StoredFirstCardUsers(m_rule.id));
    SelectByData(m_ui->cmbTimeZoneSelect, m_rule.templateId);
    SelectByData(m_ui->cmbStatusSelect,
                 m_rule.status == AcsFirstEnterCard_t::Normal ? m_rule.status : AcsFirstEnterCard_t::KeepOpen);
}

void FirstEnterEditWidget::OfferFreeDoors()
{
    QList<int64_t> doorsWithRule;
    Rules().GetUniqueIDs(Tolvane::FirstEnterTable, doorsWithRule);
    m_ui->cmbDoorSelect->SetExcludedIDs(doorsWithRule);

    std::vector<int64_t> withSubControllers;
    Services::Expander().GetAllInExpandListDevice(withSubControllers);
    m_ui->cmbDoorSelect->HideDevices({withSubControllers.begin(), withSubControllers.end()});
}

void FirstEnterEditWidget::OnSeletedDoorNode(int64_t UniqueID)
{
    if (UniqueID == m_lastDoorId)
        return;
    // Another door lists other persons, so the chosen ones go: as the multi-card editor does, it asks first.
    QVector<std::string> chosen;
    m_ui->m_pPersonSelect->GetSelectedPersonIDs(chosen);
    if (UniqueID > 0 && !chosen.isEmpty()
        && !Confirm(this, tr("Choosing another door clears the %n person(s) chosen. Choose it all the same?", nullptr,
                             chosen.size())))
        return m_ui->cmbDoorSelect->RestoreLastSelection();
    m_lastDoorId = UniqueID;
    if (UniqueID > 0)
        RestartChooser(m_ui->m_pPersonSelect, UniqueID, VornModel::PersonFilter::DoorRights, FirstCardUsers());
}

AcsFirstEnterCard_t FirstEnterEditWidget::EnteredRule() const
{
    AcsFirstEnterCard_t rule = m_rule;
    rule.templateId = CurrentDataOr(m_ui->cmbTimeZoneSelect, AcsFirstEnterCard_t::NoTemplate);
    rule.status = CurrentDataOr(m_ui->cmbStatusSelect, AcsFirstEnterCard_t::Normal);
    rule.doorId = m_ui->cmbDoorSelect->GetSelectedID();
    if (const auto door = FindChannel(rule.doorId)) {
        rule.deviceId = static_cast<int32_t>(door->deviceId);
        rule.doorIndex = door->number;
    }
    return rule;
}

QString FirstEnterEditWidget::Objection(const AcsFirstEnterCard_t& rule, bool hasUsers) const
{
    if (rule.doorId == 0)
        return tr("Please select the door!");
    if (IsAdding() && Rules().GetFirstEnterByDoorID(rule.doorId))
        return tr("The door has firstEnter!");
    if (!hasUsers)
        return tr("Please add user!");
    if (Services::Data().IsDeviceTemplateFull(rule.templateId, rule.deviceId))
        return tr("The max timezone count of one device is 128!");
    return {};
}

void FirstEnterEditWidget::OnOKBtnClicked()
{
    const AcsFirstEnterCard_t rule = EnteredRule();
    const FirstCardUsers users = MakeFirstCardUsers(rule.id, ChosenPersons(m_ui->m_pPersonSelect));
    if (const QString objection = Objection(rule, !users.empty()); !objection.isEmpty())
        return ShowNotice(this, objection);
    if (IsGroupDownloadRunning())
        return;

    std::vector<int64_t> differing;
    bool saved = false;
    m_progress = 0;
    // Putting the controller back after a failure waits for it too, so the whole change runs behind the dialog.
    const auto showProgress = [this](int percent) { emit SignalWaitRateValue(percent); };
    RunWithWaitDialog(
        this, [&] { saved = SaveFirstCardRule(rule, users, IsAdding(), showProgress, differing); },
        tr("Saving the first-card rule of the door %1 on %2 and sending its %n person(s)...", nullptr,
           int(users.size()))
            .arg(ChannelName(rule.doorId), DeviceName(rule.deviceId)));
    if (saved && !differing.empty()) {
        close();
        ShowNotReached(this, tr("The first-card rule was saved, but its controller has not received it."), differing);
    } else if (saved) {
        close();
        ShowChangeAccepted();
    } else {
        ShowChangeFailure(this, tr("FirstEnter save failure!"), differing);
    }
}

void FirstEnterEditWidget::OnDownloadProgress(Tolvane::DownloadPersonProgress_t stuPersonDownProgress)
{
    const auto [done, total] = stuPersonDownProgress;
    const int percent = total > 0 ? done * FullProgress / total : 0;
    m_progress = qBound(m_progress, percent, ProgressOfAllPersons);
    emit SignalWaitRateValue(m_progress);
}

void FirstEnterEditWidget::OnBtnCancelClicked()
{
    close();
}

void FirstEnterEditWidget::OnCloseBtmClicked()
{
    close();
}

void FirstEnterEditWidget::mousePressEvent(QMouseEvent* event)
{
    m_ui->cmbDoorSelect->ShowPopup(false);
    KvCustomDialog::mousePressEvent(event);
}

void FirstEnterEditWidget::resizeEvent(QResizeEvent* event)
{
    const QRect label = m_ui->lbDoorName->geometry();
    m_ui->cmbDoorSelect->setGeometry(label.x() + label.width() + 10, label.y(), 200, 40);
    KvCustomDialog::resizeEvent(event);
}
