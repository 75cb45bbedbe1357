/*
 * Lists the user groups and lets the operator search, add, edit and delete them. m_groups holds
 * the groups on show; the table is rebuilt from it, and a row is matched to its group by id, not
 * by position. Adding and editing are passed on with a signal that carries the group and the
 * operation. Deleting asks first whether a rule uses the group, then goes through DeleteGroupRow,
 * which changes the store and m_groups but not the table, so ShowMultiCardUserGroup has to follow.
 */
#include "MultiCardUnlockUserGroupListWidget.h"
#include "ui_MultiCardUnlockUserGroupListWidget.h"

#include "AdvanceFunction/RuleTable.h"
#include "changes/Lookups.h"
#include "changes/Services.h"
#include "common/ACSTableOperateItemWidget.h"
#include "common/AcsStandardItemModel.h"
#include "common/EmptyListNote.h"
#include "common/Prompts.h"
#include "common/Styling.h"
#include "common/Tables.h"

#include <set>

using Services::Rules;

namespace {

using Self = MultiCardUnlockUserGroupListWidget;
using Cell = ACSTableOperateItemWidget;

// The order has to match the headers and widths in the constructor and the cells that
// ShowMultiCardUserGroup appends.
enum Column { CheckColumn, NameColumn, MembersColumn, OperationColumn, ColumnCount };

/// Every multi-card rule is one door, so there are as many as the client has doors at most.
constexpr int AllRules = 100000;

} // namespace

// Goes through the rules and names the door of each one that lists the group, joined by commas
// into one sentence. Without a match the text is empty, which is why callers trim the separator
// they put before it.
QString MultiCardUnlockUserGroupListWidget::RulesUsing(uint32_t groupId) const
{
    std::vector<AcsMultiCard_t> rules;
    Rules().QueryMultiCardInfo(AllRules, 1, {}, rules);
    QStringList doors;
    for (const AcsMultiCard_t& rule : rules) {
        if (std::find(rule.groupIds.begin(), rule.groupIds.end(), int32_t(groupId)) != rule.groupIds.end())
            doors << tr("the multi-card rule of the door %1 on %2")
                         .arg(ChannelName(rule.doorId), DeviceName(rule.deviceId));
    }
    return doors.isEmpty() ? QString() : tr("It is used by %1.").arg(doors.join(", "));
}

MultiCardUnlockUserGroupListWidget::MultiCardUnlockUserGroupListWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::MultiCardUnlockUserGroupListWidget>())
    , m_model(new AcsStandardItemModel(0, ColumnCount, this))
{
    ApplyStyleSheet(this, "MultiCardUnlockUserGroupListWidget.css", SkinFolder::MultiCard);
    m_ui->setupUi(this);
    m_ui->m_btnAdd->setText(QObject::tr("Add"));
    m_ui->m_btnDel->setText(QObject::tr("Delete"));
    SetCheckableHeaders(m_model, {QString(), tr("GroupName"), tr("SumCount"), tr("Operation")});
    SetUpListView(m_ui->m_pUserGroupTablelist, m_model, {40, 250, 100, 100});
    m_listNote = EmptyListNote::Over(m_ui->m_pUserGroupTablelist);
    // Comes after the model, the view and the note are set up, because filling the table uses all
    // three.
    ReloadGroups();

    connect(m_ui->m_btnAdd, &QPushButton::clicked, this, &Self::OnBnClickedBtnAdd);
    connect(m_ui->m_btnDel, &QPushButton::clicked, this, &Self::OnBnClickedBtnDel);
    connect(m_ui->m_pSearchListBar, &KvGUI::KvSearchEdit::SignalSearchBtnClicked, this, &Self::OnBtnSearchClicked);
}

MultiCardUnlockUserGroupListWidget::~MultiCardUnlockUserGroupListWidget() = default;

// The search text is cleared along with the reload, so that the box does not show a keyword the
// list no longer follows.
void MultiCardUnlockUserGroupListWidget::ReloadGroups()
{
    m_ui->m_pSearchListBar->ClearTextContent();
    Rules().GetMultiCardUserGroup(m_groups);
    ShowMultiCardUserGroup();
}

void MultiCardUnlockUserGroupListWidget::OnBtnSearchClicked(QString& strSearchText)
{
    Rules().QueryMultiCardUserGroupInfo(1, 1, strSearchText.trimmed(), m_groups);
    ShowMultiCardUserGroup();
    // ShowMultiCardUserGroup has just said that there is no group yet, which would mislead after a
    // search, so the note is replaced by one that names the keyword.
    if (m_groups.empty() && !strSearchText.trimmed().isEmpty())
        m_listNote->ShowReason(tr("No user group matches \"%1\".").arg(strSearchText.trimmed()));
}

// Rebuilds the whole table from m_groups, so check marks are lost. The view owns the button
// widgets, and they go with their rows.
void MultiCardUnlockUserGroupListWidget::ShowMultiCardUserGroup()
{
    m_model->setRowCount(0);
    for (const AcsMultiCardOpenDoorUserGroup_t& group : m_groups) {
        m_model->appendRow({MakeCheckItem(QString::number(group.id)), MakeCell(group.name),
                            new QStandardItem(QString::number(group.memberCount))});

        Cell* cell = Cell::CreateEditDeleteWidget(this);
        for (const Cell::Type type : {Cell::Edit, Cell::Delete})
            connect(cell->GetButton(type), &QPushButton::clicked, this, &Self::OnTableItemBtnClicked);
        QTreeView* table = m_ui->m_pUserGroupTablelist;
        // The view needs an index of its own model, so it is taken from there and not from
        // m_model. The row just appended is the last one: with three rows, index 2.
        table->setIndexWidget(table->model()->index(m_model->rowCount() - 1, OperationColumn), cell);
    }
    m_listNote->ShowReason(m_groups.empty() ? tr("There is no user group yet. Press Add to make one.") : QString());
}

// Gives end() for a row that does not exist, such as -1, since its cell has no id. Looking up by
// id keeps the remaining rows matched after an erase has shifted m_groups.
Self::Groups::const_iterator MultiCardUnlockUserGroupListWidget::GroupOfRow(int row) const
{
    const QVariant id = m_model->index(row, CheckColumn).data(Qt::UserRole);
    return std::find_if(m_groups.begin(), m_groups.end(),
                        [&](const auto& group) { return id.isValid() && group.id == id.toUInt(); });
}

// Only prepares a group with a fresh id and a proposed name; nothing is stored at this point.
void MultiCardUnlockUserGroupListWidget::OnBnClickedBtnAdd()
{
    AcsMultiCardOpenDoorUserGroup_t group;
    group.id = Rules().GetTableKeyValue(Tolvane::MultiCardUserGroupTable);
    group.name = Rules().GetRightObjectNewName(Tolvane::MultiCardUserGroupTable, tr("MultiCardUserGroup"), "0");
    emit SignalShowAddMultiCardUserGroup(group, Tolvane::OperatorAdd);
}

void MultiCardUnlockUserGroupListWidget::OnTableItemBtnClicked()
{
    QTreeView* table = m_ui->m_pUserGroupTablelist;
    // The row is worked out from the clicked button at this moment, not remembered when the button
    // was made, because rows change with each rebuild.
    const int row = RowOfCellControl(table, sender());
    const auto group = GroupOfRow(row);
    if (group == m_groups.end())
        return;

    if (Cell::GetOperateType(sender()->objectName()) == Cell::Delete)
        return AskToDelete(row, group->id);
    table->setCurrentIndex(table->model()->index(row, CheckColumn));
    emit SignalShowAddMultiCardUserGroup(*group, Tolvane::OperatorEdit);
}

// A group in use is refused before the question, with the rules that hold it, so the operator does
// not confirm something that cannot happen.
void MultiCardUnlockUserGroupListWidget::AskToDelete(int row, uint32_t groupId)
{
    if (Rules().IsMultiCardUserGroupUse(groupId))
        return ShowNotice(this, (tr("UserGroup is used, can't be delete!") + '\n' + RulesUsing(groupId)).trimmed());
    if (!Confirm(this, tr("Are you sure to delete this MultiCardUserGroup?")))
        return;
    DeleteGroupRow(row);
    ShowMultiCardUserGroup();
}

void MultiCardUnlockUserGroupListWidget::OnBnClickedBtnDel()
{
    if (CheckedKeys(m_model).empty())
        return ShowNotice(this, tr("Be true select one MultiCardUserGroup"));
    // Those that a rule uses are named before the question, since they are not deleted whatever the answer.
    QStringList used;
    std::set<uint32_t> usedIds;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const auto group = GroupOfRow(row);
        if (m_model->item(row, CheckColumn)->checkState() != Qt::Unchecked && group != m_groups.end()
            && Rules().IsMultiCardUserGroupUse(group->id)) {
            used << (tr("%1 is used, can't be delete!").arg(group->name) + ' ' + RulesUsing(group->id)).trimmed();
            usedIds.insert(group->id);
        }
    }
    // When each checked group is in use there is nothing to ask, and the reasons are shown alone.
    // With three checked and two in use, the question lists those two and a yes deletes the third.
    if (used.size() == int(CheckedKeys(m_model).size()))
        return ShowNotice(this, used.join('\n'));
    const QString question = QObject::tr("Are you sure to delete the selected MultiCardUserGroup?");
    if (!Confirm(this, used.isEmpty() ? question : question + "\n\n" + used.join('\n')))
        return;

    // The table is rebuilt only after the loop, because the check marks that steer it live in the
    // rows. Groups already named as used are passed over, so that their message does not come a
    // second time.
    for (int row = m_model->rowCount() - 1; row >= 0; --row) {
        const auto group = GroupOfRow(row);
        const bool named = group != m_groups.end() && usedIds.count(group->id) != 0;
        if (m_model->item(row, CheckColumn)->checkState() != Qt::Unchecked && !named)
            DeleteGroupRow(row);
    }
    ShowMultiCardUserGroup();
}

// A row without a group counts as deleted. The table still shows the row afterwards; the caller
// rebuilds it.
bool MultiCardUnlockUserGroupListWidget::DeleteGroupRow(int row)
{
    const auto group = GroupOfRow(row);
    if (group == m_groups.end())
        return true;

    switch (Rules().RemoveMultiCardUserGroup(group->id)) {
    case Tolvane::ResultOk:
        // The iterator is invalid after this, so nothing may read the group from here on.
        m_groups.erase(group);
        return true;
    // A rule may have taken up the group since the earlier check, so the store's answer decides.
    // The group stays in m_groups and is listed again.
    case Tolvane::ResultInUse:
        ShowToast((tr("%1 is used, can't be delete!").arg(group->name) + ' ' + RulesUsing(group->id)).trimmed());
        return false;
    default:
        ShowNotice(this, tr("Failed to delete!"));
        return false;
    }
}
