/*
 * Runs the page that lists anti-passback rules as a table or as cards, and carries out adding,
 * editing, switching and deleting. Changes go through m_writer in a task behind a wait dialog;
 * afterwards the page is refreshed and the operator hears the outcome. A RulesInForce is taken
 * before each change and asked after it, to name other rules that the change has put out of force.
 * The page observes the data and device services for as long as it exists.
 */
#include "AntiPassBackListWidget.h"

#include "AntiPassBackEditWidget.h"
#include "changes/GroupDownload.h"
#include "changes/Lookups.h"
#include "changes/RuleChange.h"
#include "common/RunWithWaitDialog.h"

using Tolvane::RightManagerAnalyse;

AntiPassBackListWidget::AntiPassBackListWidget(QWidget* parent)
    : RuleListPage(parent)
{
    // From here on the widget is found by its new object name, which is also what style sheets
    // select by.
    findChild<QWidget*>("wgtContent")->setObjectName("PersonnelView");
    GetTablePage()->setObjectName("m_pAntiPassbackTablelist");

    using Page = AntiPassBackListWidget;
    // The two views have delete handlers of their own: the table's asks for confirmation, and the
    // cards' goes back to the first page afterwards.
    ConnectView(GetTablePage(), &Page::OnClickListDeleteBtn, &Page::OnClickListEditBtn, &Page::OnEnableAntiPassBack);
    ConnectView(GetCardPage(), &Page::OnDeleteAntiPassBack, &Page::OnModifyAntiPassBack, &Page::OnEnableAntiPassBack);
    connect(GetTablePage(), &AntiPassbackListView::SignalOnPage, this, &Page::OnPage);
    connect(GetTablePage(), &AntiPassbackListView::SignalOnPerPage, this, &Page::OnPerPage);
    connect(&Services::Rules(), &RightManagerAnalyse::SignalDeviceNameChange, this, &Page::OnDeviceNameChange);
    // Notify() can run on the thread that delivers the answer; the queued connection moves the
    // handling to the thread of the window.
    connect(this, &Page::signalsSetAntiPass, this, &Page::OnSlotSetAntiPass, Qt::QueuedConnection);

    OnBtnListClicked();
    Services::Rules().InitAntiPassBack({});
    // Observing starts last, when the views that a notification may touch are set up.
    Services::Data().AddObserver(this);
    Services::Devices().AddObserver(this);
}

AntiPassBackListWidget::~AntiPassBackListWidget()
{
    // The services hold a pointer to this page, so it has to be taken back before the page is
    // gone.
    Services::Rules().UnInitAntiPassBack();
    Services::Data().RemoveObserver(this);
    Services::Devices().RemoveObserver(this);
}

int AntiPassBackListWidget::Notify(const LogicNotifyInfo* info)
{
    if (!info)
        return 0;

    // The three kinds of finished write share one signal, with result 0 as success. Codes not
    // listed here go to the base class.
    switch (info->code) {
    case Notification::DoorAntiPassBackWritten:
    case Notification::OpenDoorRouteWritten:
    case Notification::DeviceAntiPassBackWritten:
        emit signalsSetAntiPass(info->result == 0, info->id);
        return 0;
    // get_if() gives null when the payload is of another type, and the notification is then
    // dropped without a signal.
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

void AntiPassBackListWidget::OnSlotSetAntiPass(bool /*bOK*/, int64_t /*iUniqueID*/)
{
    // The controller's line has matched the answer to its write already, on the thread that delivered it: counted
    // here as well, behind whatever the window was doing, it could be taken for the next write's.
}

// The table brings its own pager and the cards use that of the base class, so paging code has to
// ask here instead of keeping one of them.
QPageComponent* AntiPassBackListWidget::Pager() const
{
    return IsTableMode() ? GetTablePage()->GetPager() : RuleListPage::Pager();
}

void AntiPassBackListWidget::UpdatePageSizes()
{
    RuleListPage::UpdatePageSizes();
    // The qualified call is needed: in table mode plain Pager() would give the table's pager, and
    // that one would be hidden instead.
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
    // The rule is read afresh from the store, since it or its controller may have gone after the
    // list was drawn.
    auto rule = FindStoredRule<Rule>(ruleId);
    if (!rule || !FindDevice(rule->nDeviceID))
        return;
    rule->strDeviceName = DeviceName(rule->nDeviceID);
    RunEditor(&*rule, Tolvane::OperatorEdit);
}

void AntiPassBackListWidget::RunEditor(const AcsAntiPassBack_t* rule, int operation)
{
    // The editor is made at the first use and then kept. This page must be its parent, because the
    // editor saves through its parent.
    if (!m_editor)
        m_editor = new AntiPassBackEditWidget(this);
    m_editor->SetAntiPassBack(rule, operation);
    m_editor->MoveToCenter();
    m_editor->exec();
}

AntiPassBackListWidget::Outcome AntiPassBackListWidget::SaveAntiPassBack(AcsAntiPassBack_t* rule, int operation)
{
    // Runs inside the editor's task. The state is noted before the write and kept in a member,
    // because FinishSave(), a separate call, compares it afterwards.
    m_inForceBeforeSave = RulesInForce({rule->nDeviceID});
    return m_writer.Save(*rule, operation == Tolvane::OperatorAdd);
}

void AntiPassBackListWidget::FinishSave(int64_t deviceId, Outcome outcome)
{
    // The page may have cleared up after a deleted controller just before the task stored the rule.
    if (!FindDevice(deviceId))
        OnDelDevice(deviceId);

    RefreshCurrentPage();
    // The comparison makes sense after a completed save only; otherwise the failure is shown.
    if (outcome == Outcome::Done)
        ShowChangeAccepted(this, m_inForceBeforeSave.TakenOutOfForce());
    else
        ShowFailure(deviceId, outcome, tr("The controller is offline"), tr("Antipass save failure!"));
}

void AntiPassBackListWidget::ShowFailure(int64_t deviceId, Outcome outcome, const QString& offline,
                                         const QString& failure)
{
    // An offline controller gets a plain notice. For Differs the controller is passed on in a list
    // of one, and for other failures the list is empty.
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
    // Declared outside the task so that it outlives it, but filled inside, just before Switch():
    // taken any later, it would show no difference.
    RulesInForce before;
    RunWithWaitDialog(this, {deviceId}, [&] {
        before = RulesInForce({deviceId});
        outcome = m_writer.Switch(deviceId, ruleId, on);
    });
    // Also needed after a failure: the switch in the list then goes back to what is stored.
    RefreshCurrentPage();
    if (outcome == Outcome::Done) {
        // A switch that does only what it shows says nothing.
        if (const QStringList outOfForce = before.TakenOutOfForce(); !outOfForce.isEmpty())
            ShowChangeAccepted(this, outOfForce);
        return true;
    }

    ShowFailure(deviceId, outcome, tr("Device offline,failed to change"), tr("Antipass save failure!"));
    return false;
}

void AntiPassBackListWidget::OnClickListDeleteBtn(const AcsAntiPassBack_t& info)
{
    if (!ConfirmChange(tr("Are you sure to delete this antipassback?")))
        return;
    // Taken after the question, so that it shows the state at the time of the deletion and not
    // that from before the operator answered.
    const RulesInForce before({info.nDeviceID});
    if (DeleteAntiPassBack(info.nDeviceID, info.nID))
        ShowChangeAccepted(this, before.TakenOutOfForce());
}

void AntiPassBackListWidget::OnDeleteAntiPassBack(const AcsAntiPassBack_t& info)
{
    if (IsGroupDownloadRunning())
        return;
    const RulesInForce before({info.nDeviceID});
    if (DeleteAntiPassBack(info.nDeviceID, info.nID))
        ShowChangeAccepted(this, before.TakenOutOfForce());
    OnChangePage(1);
}

void AntiPassBackListWidget::OnBnClickedBtnDel()
{
    const std::vector<uint32_t> ruleIds = ConfirmCheckedRules(tr("Be true select one antipassback"),
                                                              tr("Are you sure to delete the selected antipassback?"));
    if (ruleIds.empty())
        return;

    // The controller of each rule, 0 where it has gone meanwhile.
    std::vector<int64_t> deviceIds;
    SeveralDeleted deleted;
    QStringList outOfForce;
    std::size_t turn = 0;
    RunWithWaitDialog(this, [&] {
        for (const uint32_t ruleId : ruleIds) {
            const auto rule = FindStoredRule<Rule>(ruleId);
            // A 0 is added for a missing rule so that deviceIds keeps the positions of ruleIds. If
            // the second of three rules has gone and the third cannot be deleted, position 2 still
            // leads to the third one's controller.
            deviceIds.push_back(rule ? int64_t{rule->nDeviceID} : 0);
        }
        // One snapshot covers the whole run. Repeated controllers in the list are merged by the
        // constructor.
        const RulesInForce before(deviceIds);
        const auto deleteOne = [&](uint32_t ruleId, ControllerRollback& rollback, bool& offline) {
            // A rule that is not found has gone with its controller meanwhile.
            const auto rule = FindStoredRule<Rule>(ruleId);
            // Counts as deleted, so that a missing rule does not end the run as a failure.
            if (!rule)
                return true;
            SayWhatTheWaitIsFor(tr("Deleting the anti-passback rule %1 on %2 (%3 of %4)...")
                                    .arg(rule->strName, DeviceName(rule->nDeviceID))
                                    .arg(++turn)
                                    .arg(ruleIds.size()));
            // The outcome is split in two for DeleteInTurn(): the return value says whether the
            // rule is gone, and offline tells why it is not.
            const Outcome outcome = m_writer.DeleteStored(rule->nDeviceID, ruleId, rollback);
            offline = outcome == Outcome::Offline;
            return outcome == Outcome::Done;
        };
        deleted = DeleteInTurn(ruleIds, deleteOne);
        outOfForce = before.TakenOutOfForce();
    });
    RefreshCurrentPage();
    if (deleted.done)
        return ShowChangeAccepted(this, outOfForce);

    // Without a rule that stayed there is no position to look up, and 0 is passed for the
    // controller.
    ShowDeleteFailure(deleted.stayed ? deviceIds.at(*deleted.stayed) : 0, deleted.offline, deleted.differing);
    // What the rules deleted before it have brought about.
    if (!outOfForce.isEmpty())
        ShowNotice(this, outOfForce.join("\n\n"));
}

// Shared by the delete buttons of both views. It shows failures itself but leaves the message of
// success to the caller, which holds the snapshot from before the deletion.
bool AntiPassBackListWidget::DeleteAntiPassBack(int64_t deviceId, uint32_t ruleId)
{
    Outcome outcome = Outcome::Failed;
    RunWithWaitDialog(
        this, [&] { outcome = m_writer.Delete(deviceId, ruleId); },
        tr("Deleting the anti-passback rule on %1...").arg(DeviceName(deviceId)));
    RefreshCurrentPage();
    if (outcome == Outcome::Done)
        return true;

    ShowDeleteFailure(deviceId, outcome == Outcome::Offline,
                      outcome == Outcome::Differs ? std::vector{deviceId} : std::vector<int64_t>{});
    return false;
}

void AntiPassBackListWidget::ShowDeleteFailure(int64_t deviceId, bool offline, const std::vector<int64_t>& differing)
{
    const QString reason = offline ? tr("Device offline,failed to delete") : tr("Failed to Delete");
    const QString name = DeviceName(deviceId);
    // Without a controller name the reason stands alone.
    ShowChangeFailure(this, name.isEmpty() ? reason : tr("%1 %2").arg(name, reason) + "\r\n", differing);
}

// Besides the removal of a controller, FinishSave() calls this when the controller has vanished
// during a save, so that the rule just stored does not stay behind.
void AntiPassBackListWidget::OnDelDevice(int64_t iUniqueID)
{
    // A list of its own, because the loop removes from the store the rules that it goes through.
    const std::vector<AcsAntiPassBack_t> rules = StoredRulesOfDevice(iUniqueID);
    if (rules.empty())
        return;

    bool allRemoved = true;
    for (const AcsAntiPassBack_t& rule : rules) {
        OweWithdrawalOfDeleted(rule);
        // With &= the removal is tried for every rule even after one has failed, and a single
        // notice covers all failures.
        allRemoved &= Services::Rules().RemoveAntiPassBack(rule.nID) == Tolvane::ResultOk;
    }
    RefreshCurrentPage();
    if (!allRemoved)
        ShowNotice(this, tr("Failed to Delete"));
}

void AntiPassBackListWidget::OnDeviceNameChange(int64_t iUniqueID, const QString& strName)
{
    GetTablePage()->RenameDevice(iUniqueID, strName);
}
