#include "AntiPassBackListWidget.h"

#include "AntiPassBackEditWidget.h"
#include "changes/Lookups.h"
#include "common/RunWithWaitDialog.h"

using Tolvane::RightManagerAnalyse;

AntiPassBackListWidget::AntiPassBackListWidget(QWidget* parent)
    : RuleListPage(parent)
{
    findChild<QWidget*>("wgtContent")->setObjectName("PersonnelView");
    GetTablePage()->setObjectName("m_pAntiPassbackTablelist");

    using Page = AntiPassBackListWidget;
    ConnectView(GetTablePage(), &Page::OnClickListDeleteBtn, &Page::OnClickListEditBtn, &Page::OnEnableAntiPassBack);
    ConnectView(GetCardPage(), &Page::OnDeleteAntiPassBack, &Page::OnModifyAntiPassBack, &Page::OnEnableAntiPassBack);
    connect(GetTablePage(), &AntiPassbackListView::SignalOnPage, this, &Page::OnPage);
    connect(GetTablePage(), &AntiPassbackListView::SignalOnPerPage, this, &Page::OnPerPage);
    connect(&Services::Rules(), &RightManagerAnalyse::SignalDeviceNameChange, this, &Page::OnDeviceNameChange);
    connect(this, &Page::signalsSetAntiPass, this, &Page::OnSlotSetAntiPass, Qt::QueuedConnection);

    OnBtnListClicked();
    Services::Rules().InitAntiPassBack({});
    Services::Data().AddObserver(this);
    Services::Devices().AddObserver(this);
}

AntiPassBackListWidget::~AntiPassBackListWidget()
{
    Services::Rules().UnInitAntiPassBack();
    Services::Data().RemoveObserver(this);
    Services::Devices().RemoveObserver(this);
}

int AntiPassBackListWidget::Notify(const LogicNotifyInfo* info)
{
    if (!info)
        return 0;

    switch (info->code) {
    case Notification::DoorAntiPassBackWritten:
    case Notification::OpenDoorRouteWritten:
    case Notification::DeviceAntiPassBackWritten:
        emit signalsSetAntiPass(info->result == 0, info->id);
        return 0;
    case Notification::DoorAntiPassBackRead:
        if (const auto* door = std::get_if<DoorAntiPassBackState>(&info->payload))
            emit signalsGetEnable(info->id, door->doorIndex, door->enabled);
        return 0;
    case Notification::OpenDoorRouteRead:
        if (const auto* rule = std::get_if<AcsAntiPassBack_t>(&info->payload))
            emit signalsGetOpenDoorRoute(*rule);
        return 0;
    default:
        return RuleListPage::Notify(info);
    }
}

void AntiPassBackListWidget::OnSlotSetAntiPass(bool bOK, int64_t iUniqueID)
{
    m_replies.Count(iUniqueID, bOK);
}

QPageComponent* AntiPassBackListWidget::Pager() const
{
    return IsTableMode() ? GetTablePage()->GetPager() : RuleListPage::Pager();
}

void AntiPassBackListWidget::UpdatePageSizes()
{
    RuleListPage::UpdatePageSizes();
    RuleListPage::Pager()->setVisible(!IsTableMode());
}

void AntiPassBackListWidget::OnClickSeartchBtn(QString& strKeyword)
{
    SetKeyword(strKeyword);
    RefreshCurrentPage();
}

void AntiPassBackListWidget::OnBnClickedBtnHelp()
{
    ShowHelp(tr("AntiPassBack"), tr("AntiPassBack Explanation"));
}

void AntiPassBackListWidget::OpenAddDialog()
{
    RunEditor(nullptr, Tolvane::OperatorAdd);
    RefreshCurrentPage();
}

void AntiPassBackListWidget::OpenEditDialog(uint32_t ruleId)
{
    auto rule = FindStoredRule<Rule>(ruleId);
    if (!rule || !FindDevice(rule->nDeviceID))
        return;
    rule->strDeviceName = DeviceName(rule->nDeviceID);
    RunEditor(&*rule, Tolvane::OperatorEdit);
}

void AntiPassBackListWidget::RunEditor(const AcsAntiPassBack_t* rule, int operation)
{
    if (!m_editor)
        m_editor = new AntiPassBackEditWidget(this);
    m_editor->SetAntiPassBack(rule, operation);
    m_editor->MoveToCenter();
    m_editor->exec();
}

AntiPassBackListWidget::Outcome AntiPassBackListWidget::SaveAntiPassBack(AcsAntiPassBack_t* rule, int operation)
{
    return m_writer.Save(*rule, operation == Tolvane::OperatorAdd);
}

void AntiPassBackListWidget::FinishSave(int64_t deviceId, Outcome outcome)
{
    // The page may have cleared up after a deleted controller just before the task stored the rule.
    if (!FindDevice(deviceId))
        OnDelDevice(deviceId);

    RefreshCurrentPage();
    if (outcome == Outcome::Done)
        ShowChangeAccepted();
    else
        ShowFailure(deviceId, outcome, tr("The controller is offline"), tr("Antipass save failure!"));
}

void AntiPassBackListWidget::ShowFailure(int64_t deviceId, Outcome outcome, const QString& offline,
                                         const QString& failure)
{
    if (outcome == Outcome::Offline)
        ShowNotice(this, offline);
    else
        ShowChangeFailure(this, failure, outcome == Outcome::Differs ? std::vector{deviceId} : std::vector<int64_t>{});
}

void AntiPassBackListWidget::OnEnableAntiPassBack(const AcsAntiPassBack_t& info)
{
    if (IsGroupDownloadRunning())
        return;
    if (!EnableAntiPassBack(info.nDeviceID, info.nID, info.bEnable) && !IsTableMode())
        OnChangePage(1);
}

bool AntiPassBackListWidget::EnableAntiPassBack(int64_t deviceId, uint32_t ruleId, bool on)
{
    Outcome outcome = Outcome::Failed;
    RunWithWaitDialog(this, [&] { outcome = m_writer.Switch(deviceId, ruleId, on); });
    RefreshCurrentPage();
    if (outcome == Outcome::Done)
        return true;

    ShowFailure(deviceId, outcome, tr("Device offline,failed to change"), tr("Antipass save failure!"));
    return false;
}

void AntiPassBackListWidget::OnClickListDeleteBtn(const AcsAntiPassBack_t& info)
{
    if (ConfirmChange(tr("Are you sure to delete this antipassback?")) && DeleteAntiPassBack(info.nDeviceID, info.nID))
        ShowChangeAccepted();
}

void AntiPassBackListWidget::OnDeleteAntiPassBack(const AcsAntiPassBack_t& info)
{
    if (IsGroupDownloadRunning())
        return;
    if (DeleteAntiPassBack(info.nDeviceID, info.nID))
        ShowChangeAccepted();
    OnChangePage(1);
}

void AntiPassBackListWidget::OnBnClickedBtnDel()
{
    const std::vector<uint32_t> ruleIds = ConfirmCheckedRules(tr("Be true select one antipassback"),
                                                              tr("Are you sure to delete the selected antipassback?"));
    for (const uint32_t ruleId : ruleIds) {
        // A rule that is not found has gone with its controller meanwhile.
        const auto rule = FindStoredRule<Rule>(ruleId);
        if (rule && !DeleteAntiPassBack(rule->nDeviceID, ruleId))
            return;
    }
    if (!ruleIds.empty())
        ShowChangeAccepted();
}

bool AntiPassBackListWidget::DeleteAntiPassBack(int64_t deviceId, uint32_t ruleId)
{
    Outcome outcome = Outcome::Failed;
    RunWithWaitDialog(this, [&] { outcome = m_writer.Delete(deviceId, ruleId); });
    RefreshCurrentPage();
    if (outcome == Outcome::Done)
        return true;

    const auto named = [name = DeviceName(deviceId)](const QString& reason) {
        return name.isEmpty() ? reason : tr("%1 %2").arg(name, reason) + "\r\n";
    };
    ShowFailure(deviceId, outcome, named(tr("Device offline,failed to delete")), named(tr("Failed to Delete")));
    return false;
}

void AntiPassBackListWidget::OnDelDevice(int64_t iUniqueID)
{
    const std::vector<AcsAntiPassBack_t> rules = StoredRulesOfDevice(iUniqueID);
    if (rules.empty())
        return;

    bool allRemoved = true;
    for (const AcsAntiPassBack_t& rule : rules)
        allRemoved &= Services::Rules().RemoveAntiPassBack(rule.nID) == Tolvane::ResultOk;
    RefreshCurrentPage();
    if (!allRemoved)
        ShowNotice(this, tr("Failed to Delete"));
}

void AntiPassBackListWidget::OnDeviceNameChange(int64_t iUniqueID, const QString& strName)
{
    GetTablePage()->RenameDevice(iUniqueID, strName);
}
