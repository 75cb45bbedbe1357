/*
 * Runs the dialog in which an operator picks a door and the user groups that open it together,
 * then hands the finished rule to the parent page. SetMultiCard has to come first: it loads the
 * rule, and its answer says whether the dialog may be shown. The table of chosen groups holds the
 * truth, and the check marks in the list of stored groups only mirror it, so a changed choice is
 * followed by SyncCheckMarks or ShowChoiceState. OK checks the whole input through Objection,
 * writes groups and door into m_rule, and leaves the dialog open when the page reports failure.
 */
#include "MultiCardUnlockEditWidget.h"
#include "ui_MultiCardUnlockEditWidget.h"

#include "AdvanceFunction/RuleKind.h"
#include "AdvanceFunction/RuleTable.h"
#include "MultiCardSaving.h"
#include "changes/GroupDownload.h"
#include "changes/Lookups.h"
#include "changes/Services.h"
#include "common/AcsStandardItemModel.h"
#include "common/EmptyListNote.h"
#include "common/Prompts.h"
#include "common/Styling.h"
#include "common/Tables.h"

#include <QHeaderView>

using Services::Rules;

namespace {

// The order has to match the header texts, the column widths and the cells that ListGroups
// appends.
enum ListColumn { CheckColumn, NameColumn, MembersColumn, ListColumnCount };

constexpr int MaxListedGroups = 2000;

// Finds the rule by way of the door's controller and its index there. A door that cannot be
// resolved to a controller also answers false.
bool DoorHasRule(int64_t doorId)
{
    int64_t deviceId = 0;
    int doorIndex = 0;
    AcsMultiCard_t rule;
    return Rules().GetDeviceUnionIDAndDoorID(doorId, deviceId, doorIndex)
           && Rules().GetMultiCardByDeviceDoorID(deviceId, doorIndex, rule);
}

// Shared by Choose and Objection, so that a tick and the OK button refuse with the same words. An
// empty string means that both limits hold; exactly MaxPerRule groups still pass.
QString BrokenSizeLimit(const ChosenGroups& groups)
{
    if (groups.size() > ChosenGroup::MaxPerRule)
        return MultiCardUnlockEditWidget::tr("The count of usergroup cannot be more than 4!");
    if (HasTooManyMembers(groups))
        return MultiCardUnlockEditWidget::tr("The count of all group user cannot be more than 64!");
    return {};
}

} // namespace

// The cast gives null for a parent that does not implement MultiCardSaving, so m_page is tested
// before each use.
MultiCardUnlockEditWidget::MultiCardUnlockEditWidget(QWidget* parent)
    : KvDialog(parent)
    , m_ui(std::make_unique<Ui::MultiCardUnlockEditWidget>())
    , m_page(dynamic_cast<MultiCardSaving*>(parent))
    , m_listedGroups(new AcsStandardItemModel(0, ListColumnCount, this))
{
    ApplyStyleSheet(this, "MultiCardUnlockEditWidget.css", SkinFolder::MultiCard);
    m_ui->setupUi(GetCentralWidget());
    resize(800, 600);
    m_ui->cmbDoorSelect->SetTreeType(AcsComboBoxTreeCtrl::DoorTree, AcsComboBoxTreeCtrl::AccessControllers);
    SetCheckableHeaders(m_listedGroups, {"  ", tr("UserGroupName"), tr("UserCount")});
    SetUpListView(m_ui->m_listAlUserGroup, m_listedGroups, {40, 140, 80});
    m_chosenNote = EmptyListNote::Over(m_ui->m_listSelectUserGroup);

    using Self = MultiCardUnlockEditWidget;
    connect(m_ui->cmbDoorSelect, &AcsComboBoxTreeCtrl::SignalSeletedNode, this, &Self::OnSeletedDoorNode);
    connect(m_ui->m_pSearchBar, &KvGUI::KvSearchEdit::SignalSearchBtnClicked, this, &Self::OnBtnSearchClicked);
    connect(m_listedGroups, &QStandardItemModel::itemChanged, this, &Self::OnUnSelectTableItemChanged);
    connect(m_ui->m_listSelectUserGroup, &ChosenGroupsTable::SignalDeleteClicked, this, &Self::OnDeleteClicked);
    connect(m_ui->m_btnClear, &QPushButton::clicked, this, &Self::OnClearClicked);
    connect(m_ui->btnOK, &QPushButton::clicked, this, &Self::OnOKBtnClicked);
    // Enter is OK, wherever the focus is.
    m_ui->btnOK->setDefault(true);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &Self::OnBtnCancelClicked);
}

MultiCardUnlockEditWidget::~MultiCardUnlockEditWidget() = default;

bool MultiCardUnlockEditWidget::SetMultiCard(const AcsMultiCard_t* rule, int mode)
{
    m_mode = mode;
    m_rule = rule ? *rule : AcsMultiCard_t();
    Rules().QueryUsersFromMultiCard(m_rule, true);
    // Set before the combo box is touched: a selection signal for this same door then finds its id
    // equal to m_doorId and raises no question about clearing the groups.
    m_doorId = Rules().GetDoorUnionID(m_rule.deviceId, m_rule.doorIndex);

    SetTitle(IsAdding() ? tr("MultiCard Add") : tr("MultiCard Edit"));
    m_ui->cmbDoorSelect->SetSelectedID(IsAdding() ? 0 : m_doorId);
    m_ui->cmbDoorSelect->SetShowText(m_rule.doorName);
    m_ui->cmbDoorSelect->SetReadOnly(!IsAdding());
    // The choice goes in before the list is filled, because ListGroups takes its check marks from
    // it.
    m_ui->m_listSelectUserGroup->SetGroups(GroupsOfRule(m_rule));
    ListGroups({});
    // For a new rule the list stays locked until a door is picked, since Choose checks the rights
    // of a group's persons against m_doorId.
    EnableGroupList(!IsAdding());
    if (!IsAdding())
        return true;

    // Doors that already have a rule are kept out of the picker. Objection asks again at OK, which
    // catches a rule made in the meantime.
    QList<int64_t> doorsWithRule;
    Rules().GetUniqueIDs(Tolvane::MultiCardTable, doorsWithRule);
    m_ui->cmbDoorSelect->SetExcludedIDs(doorsWithRule);
    if (m_listedGroups->rowCount() > 0)
        return true;
    ShowNotice(this, tr("Please add usergroup first!"));
    return false;
}

// The chosen groups were checked against the rights at the old door, so another door drops them
// once the operator agrees. After a refusal the combo box goes back and m_doorId keeps its value.
void MultiCardUnlockEditWidget::OnSeletedDoorNode(int64_t UniqueID)
{
    if (UniqueID != m_doorId && !m_ui->m_listSelectUserGroup->GetGroups().empty()) {
        if (!Confirm(this, tr("Reselect door ,will clear the selected usergroups?")))
            return m_ui->cmbDoorSelect->RestoreLastSelection();
        ClearChoice();
    }
    m_doorId = UniqueID;
    if (UniqueID > 0)
        EnableGroupList(true);
    ShowChoiceState();
}

void MultiCardUnlockEditWidget::EnableGroupList(bool enable)
{
    m_ui->m_listAlUserGroup->setEnabled(enable);
    m_ui->m_pSearchBar->setEnabled(enable);
}

void MultiCardUnlockEditWidget::OnBtnSearchClicked(QString& strSearchText)
{
    strSearchText = strSearchText.trimmed();
    ListGroups(strSearchText);
}

// Groups without members are left out, so the list can be empty although groups are stored;
// SetMultiCard then refuses to add a rule.
void MultiCardUnlockEditWidget::ListGroups(const QString& keyword)
{
    std::vector<AcsMultiCardOpenDoorUserGroup_t> groups;
    Rules().QueryMultiCardUserGroupInfo(MaxListedGroups, 1, keyword, groups);

    m_listedGroups->setRowCount(0);
    for (const AcsMultiCardOpenDoorUserGroup_t& group : groups) {
        if (group.memberCount > 0)
            m_listedGroups->appendRow(
                {MakeCheckItem(group.id), MakeCell(group.name), new QStandardItem(QString::number(group.memberCount))});
    }
    // A chosen group that came back unchecked would look free, and a click meant to choose it would do nothing.
    SyncCheckMarks();
}

// Reads the group back from the cells of its row: the id from the check cell's user data, the
// member count from its text, "12" becoming 12. The row has to exist.
ChosenGroup MultiCardUnlockEditWidget::ListedGroup(int row) const
{
    return {m_listedGroups->item(row, CheckColumn)->data(Qt::UserRole).toUInt(),
            m_listedGroups->item(row, NameColumn)->text(), m_listedGroups->item(row, MembersColumn)->text().toInt()};
}

// Runs for changes made by code as well as for clicks. A mark that already agrees with the chosen
// table is such an echo and ends here, which also keeps the setCheckState calls below from going
// round in circles.
void MultiCardUnlockEditWidget::OnUnSelectTableItemChanged(QStandardItem* item)
{
    if (item->column() != CheckColumn)
        return;
    const ChosenGroup group = ListedGroup(item->row());
    const bool checked = item->checkState() == Qt::Checked;
    if (checked == m_ui->m_listSelectUserGroup->Contains(group.id))
        return;

    if (!checked) {
        m_ui->m_listSelectUserGroup->Remove(group.id);
        SyncCheckMarks();
    } else if (Choose(group)) {
        ShowChoiceState();
    } else {
        // This raises itemChanged once more, but the group is by then both unticked and not
        // chosen, so the nested call returns at once.
        item->setCheckState(Qt::Unchecked);
    }
}

// Tries the group on a copy and puts the copy into the table only when nothing objects. With a
// limit of four and four groups chosen, the copy holds five, is refused, and the table still has
// its four.
bool MultiCardUnlockEditWidget::Choose(const ChosenGroup& group)
{
    ChosenGroups groups = m_ui->m_listSelectUserGroup->GetGroups();
    groups.push_back(group);
    if (const QString limit = BrokenSizeLimit(groups); !limit.isEmpty()) {
        ShowToast(limit);
        return false;
    }
    if (QString names; Rules().QueryNoRightUsers(group.id, static_cast<uint32_t>(m_doorId), names)) {
        ShowNotice(this, tr("has no right persons:") + names);
        return false;
    }
    m_ui->m_listSelectUserGroup->SetGroups(std::move(groups));
    return true;
}

void MultiCardUnlockEditWidget::OnDeleteClicked(uint32_t groupId)
{
    if (!Confirm(this, tr("Are you sure to delete the usergroup?")))
        return;
    m_ui->m_listSelectUserGroup->Remove(groupId);
    SyncCheckMarks();
}

void MultiCardUnlockEditWidget::OnClearClicked()
{
    // An open editor is closed before the question, whatever the answer, so that it does not
    // outlast the rows it belongs to.
    m_ui->m_listSelectUserGroup->CloseCountEditor();
    if (Confirm(this, tr("Are you sure to clear usergroup?")))
        ClearChoice();
}

// Asks nothing itself; both callers have the operator's consent by then.
void MultiCardUnlockEditWidget::ClearChoice()
{
    m_ui->m_listSelectUserGroup->SetGroups({});
    SyncCheckMarks();
}

// The chosen table has to be changed before this is called. Each mark set here may come back
// through itemChanged, and only a table that is already up to date makes that call do nothing.
void MultiCardUnlockEditWidget::SyncCheckMarks()
{
    for (int row = 0; row < m_listedGroups->rowCount(); ++row) {
        const bool chosen = m_ui->m_listSelectUserGroup->Contains(ListedGroup(row).id);
        m_listedGroups->item(row, CheckColumn)->setCheckState(chosen ? Qt::Checked : Qt::Unchecked);
    }
    ShowChoiceState();
}

void MultiCardUnlockEditWidget::ShowChoiceState()
{
    const ChosenGroupsTable* chosen = m_ui->m_listSelectUserGroup;
    m_ui->lbSeleteNum->setText(tr("Selete(%1)").arg(chosen->GetGroups().size()));

    // The header stays usable while a listed group is still free, or when nothing is listed. With
    // groups 1, 2 and 3 listed and 1 and 2 chosen, the loop stops at 3 and leaves it enabled; with
    // all three chosen it is disabled.
    bool anyLeft = m_listedGroups->rowCount() == 0;
    for (int row = 0; row < m_listedGroups->rowCount() && !anyLeft; ++row)
        anyLeft = !chosen->Contains(ListedGroup(row).id);
    QHeaderView* header = m_ui->m_listAlUserGroup->header();
    header->setSectionsClickable(anyLeft);
    header->setEnabled(anyLeft);

    QString why;
    if (chosen->GetGroups().empty() && m_ui->cmbDoorSelect->GetSelectedID() == 0)
        why = tr("Choose the door first, then tick the user groups that open it together.");
    else if (chosen->GetGroups().empty())
        why = tr("Tick the user groups that open this door together.");
    m_chosenNote->ShowReason(why);
}

// Reports the first obstacle only, starting with the door.
QString MultiCardUnlockEditWidget::Objection() const
{
    const int64_t doorId = m_ui->cmbDoorSelect->GetSelectedID();
    const ChosenGroups& groups = m_ui->m_listSelectUserGroup->GetGroups();
    if (doorId == 0)
        return tr("Please select the door!");
    // Asked only for a new rule, because an edited one would find itself at its own door.
    if (IsAdding() && DoorHasRule(doorId))
        return tr("The door has multicard!");
    if (groups.empty())
        return tr("The count of usergroup cannot be less than 1!");
    if (QString limit = BrokenSizeLimit(groups); !limit.isEmpty())
        return limit;
    // Choose does not look at the valid counts, so this limit is first checked here.
    if (HasTooManyValidCounts(groups))
        return tr("The valid count of all group user cannot be more than 5!");
    return {};
}

void MultiCardUnlockEditWidget::OnOKBtnClicked()
{
    // While a group download runs the press has no effect, and the dialog stays open with its
    // input.
    if (IsGroupDownloadRunning())
        return;
    if (const QString objection = Objection(); !objection.isEmpty())
        return ShowNotice(this, objection);

    PutGroupsIntoRule(m_ui->m_listSelectUserGroup->GetGroups(), m_rule);
    if (const auto door = FindChannel(m_ui->cmbDoorSelect->GetSelectedID())) {
        m_rule.deviceId = static_cast<uint32_t>(door->deviceId);
        m_rule.doorIndex = door->number;
        m_rule.doorId = door->id;
    }
    // Until the rule is saved the editor stays, with what the operator has entered.
    if (!m_page || m_page->SaveMultiCard(m_rule, m_mode) != 0)
        close();
}

// The page is told first, so that it leaves the edit mode that RunEditor set. A successful save
// does not need this, since SaveMultiCard resets the mode itself.
void MultiCardUnlockEditWidget::OnBtnCancelClicked()
{
    if (m_page)
        m_page->ResetEditMode();
    close();
}

void MultiCardUnlockEditWidget::OnCloseBtmClicked()
{
    OnBtnCancelClicked();
}

void MultiCardUnlockEditWidget::mousePressEvent(QMouseEvent* event)
{
    // A press elsewhere in the dialog folds the door tree away; the base class still gets the
    // event.
    m_ui->cmbDoorSelect->ShowPopup(false);
    KvDialog::mousePressEvent(event);
}
