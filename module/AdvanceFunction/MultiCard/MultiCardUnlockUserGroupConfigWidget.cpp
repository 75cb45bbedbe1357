/*
 * Edits the name and members of one user group and stores the result. SetUserGroup comes first: it
 * sets the operation and fills m_group, the working copy. OK runs TakeName, TakeMembers and Store
 * in that order; the first two write the input into m_group, and a step that fails shows its own
 * message and stops the chain. The widget does not close itself: it signals either that the group
 * was stored or that the operator leaves without saving.
 */
#include "MultiCardUnlockUserGroupConfigWidget.h"
#include "ui_MultiCardUnlockUserGroupConfigWidget.h"

#include "AdvanceFunction/ChosenPersons.h"
#include "changes/HeldCopies.h"
#include "changes/Lookups.h"
#include "changes/Services.h"
#include "common/Prompts.h"
#include "common/RunWithWaitDialog.h"
#include "common/Styling.h"
#include "common/TextLimits.h"

using Services::Rules;

namespace {

constexpr int MaxNameLength = 40;
constexpr size_t MaxMembers = 50;

// Copies the person's data as it stands now, with the department id already turned into its name.
Tolvane::AcsMultiCardOpenDoorUser MakeMember(uint32_t groupId, const VornModel::_PERSON& person)
{
    Tolvane::AcsMultiCardOpenDoorUser member;
    member.groupId = groupId;
    member.personNumber = person.number;
    member.personId = person.id;
    member.name = person.name;
    member.department = DepartmentName(person.departmentId);
    member.cardText = person.cardNumber;
    return member;
}

} // namespace

MultiCardUnlockUserGroupConfigWidget::MultiCardUnlockUserGroupConfigWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::MultiCardUnlockUserGroupConfigWidget>())
{
    ApplyStyleSheet(this, "MultiCardUnlockUserGroupConfigWidget.css", SkinFolder::MultiCard);
    m_ui->setupUi(this);
    m_ui->leUserGroupName->setValidator(MakeNameValidator(NameRule::NoApostrophe, this));
    m_ui->wgtSelectUserGroup->Init(&Services::Users(), true, false);
    // Gives the widget a defined start, an empty group with a locked name, before its signals are
    // connected.
    SetUserGroup(nullptr, Tolvane::OperatorView);

    using Self = MultiCardUnlockUserGroupConfigWidget;
    connect(m_ui->leUserGroupName, &QLineEdit::textChanged, this, &Self::OnMultiCardUserGroupNameTextChanged);
    connect(m_ui->m_btnOK, &QPushButton::clicked, this, &Self::OnOKBtnClicked);
    m_ui->m_btnOK->setDefault(true);
    connect(m_ui->m_btnCancel, &QPushButton::clicked, this, &Self::OnBtnCancelClicked);
    connect(m_ui->m_btnFirst, &QPushButton::clicked, this, &Self::SignalPageReturn);
    // Said when the choice goes beyond the limit, and not first at OK.
    connect(m_ui->wgtSelectUserGroup, &OstrelUI::CPersonChooseUI::SignalChoiceChanged, this, [this](int count) {
        // Speaks only when the limit is crossed. One person over shows the toast; two over finds
        // the old count already above the limit and stays silent; dropping back to the limit arms
        // it again.
        if (count > int(MaxMembers) && std::exchange(m_chosenCount, count) <= int(MaxMembers))
            ShowToast(tr("The count of user cannot be more than 64!"));
        m_chosenCount = count;
    });
}

MultiCardUnlockUserGroupConfigWidget::~MultiCardUnlockUserGroupConfigWidget() = default;

// Works on a copy, so the caller's group may go away afterwards. Without a group the person
// chooser is left as it is.
void MultiCardUnlockUserGroupConfigWidget::SetUserGroup(const AcsMultiCardOpenDoorUserGroup_t* group, int operation)
{
    m_operation = operation;
    m_group = group ? *group : AcsMultiCardOpenDoorUserGroup_t();
    if (group) {
        // Read from the store by id into the copy, because the chooser below is started with these
        // members.
        Rules().QueryUsersFromMultiCardUserGroup(m_group.id, m_group.members);
        RestartChooser(m_ui->wgtSelectUserGroup, 0, VornModel::PersonFilter::MultiCardGroups, m_group.members);
    }
    m_ui->leUserGroupName->setText(m_group.name);
    m_ui->leUserGroupName->setEnabled(operation != Tolvane::OperatorView);
}

// Runs on each change of the text, so that pasted and preset names are cut like typed ones. If the
// cut alters the text this is called again, and then finds nothing left to cut.
void MultiCardUnlockUserGroupConfigWidget::OnMultiCardUserGroupNameTextChanged()
{
    CutToBytes(m_ui->leUserGroupName, MaxNameLength);
}

void MultiCardUnlockUserGroupConfigWidget::OnOKBtnClicked()
{
    if (TakeName() && TakeMembers() && Store())
        emit SignalBtnOKClicked();
}

bool MultiCardUnlockUserGroupConfigWidget::TakeName()
{
    m_group.name = m_ui->leUserGroupName->text().trimmed();

    QString fault;
    // The group's own id goes along with the name, so that an edited group which keeps its name is
    // not taken for a repeat of itself.
    if (m_group.name.isEmpty())
        fault = tr("UserGroup name can't be null");
    else if (Rules().IsExistRightObjectName(Tolvane::MultiCardUserGroupTable, m_group.name,
                                            QString::number(m_group.id)))
        fault = tr("UserGroup name can't be repeat");
    else if (m_group.name.size() > MaxNameLength)
        fault = tr("The length of usergroup name cannot be more than 40!");
    else
        return true;

    m_ui->leUserGroupName->setFocus();
    ShowFieldTip(m_ui->leUserGroupName, fault);
    return false;
}

// Replaces the members in m_group by the persons now in the chooser. After a refusal at the end
// m_group already holds the new members, which does no harm to the next attempt, as that builds
// them afresh.
bool MultiCardUnlockUserGroupConfigWidget::TakeMembers()
{
    const std::vector<VornModel::_PERSON> persons = ChosenPersons(m_ui->wgtSelectUserGroup);
    if (persons.size() > MaxMembers) {
        ShowToast(tr("The count of user cannot be more than 64!"));
        return false;
    }
    if (persons.empty()) {
        ShowNotice(this, tr("Please add user!"));
        return false;
    }

    // Emptied first, or the members read from the store and those of an earlier press of OK would
    // be counted twice.
    m_group.members.clear();
    for (const VornModel::_PERSON& person : persons)
        m_group.members.push_back(MakeMember(m_group.id, person));
    // Has to be set before the question below, which is about the new size.
    m_group.memberCount = m_group.members.size();

    // A group that is in order by itself may still overfill a rule that uses it. With the 64 of
    // the message, a rule with groups of 30 and 20 persons has 50; letting the first grow to 45
    // makes 65, and the change is refused.
    if (!Rules().IsMultiCardUserGroupUseOutlimit(m_group.id, m_group.memberCount))
        return true;
    ShowNotice(this, tr("The number of  user who user this usergroup will be more than 64!"));
    return false;
}

bool MultiCardUnlockUserGroupConfigWidget::Store()
{
    // Starts as success, so an operation that is neither add nor edit stores nothing and still
    // answers true.
    int result = Tolvane::ResultOk;
    std::vector<int64_t> missed;
    if (m_operation == Tolvane::OperatorAdd) {
        result = Rules().AddMultiCardUserGroup(m_group);
    } else if (m_operation == Tolvane::OperatorEdit) {
        // The rules that use the group go to their controllers again, which may take a while.
        RunWithWaitDialog(this, [&] { result = StoreUserGroupEdit(m_group, missed); });
    }

    if (result != Tolvane::ResultOk) {
        ShowNotice(this, tr("MultiCardUserGroup save failure!"));
        return false;
    }
    // Controllers that were not reached do not count as a failure: the group is stored by now, so
    // the operator is told and the answer stays true.
    ShowNotReached(this, tr("The user group was saved, but not every controller of its rules has received it."),
                   missed);
    return true;
}

void MultiCardUnlockUserGroupConfigWidget::OnBtnCancelClicked()
{
    emit SignalPageReturn();
}

// Closing counts as leaving without saving, the same as Cancel.
void MultiCardUnlockUserGroupConfigWidget::OnCloseBtmClicked()
{
    emit SignalPageReturn();
}
