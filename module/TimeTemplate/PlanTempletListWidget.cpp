/*
 * Shows the time templates as a searchable list, with a form for viewing, adding and editing one
 * of them. The rows are built from m_lstTimeZone, the result of the last load, and a row finds its
 * template again by the id kept in its check box cell. ShowDetail fills the form, hands the mode
 * to the week and holiday tabs and locks the list during editing. Edits and deletions run behind a
 * wait dialog, because they also reach controllers; afterwards the list is updated, the rows are
 * rebuilt and a current row is picked again.
 */
#include "PlanTempletListWidget.h"
#include "ui_PlanTempletListWidget.h"

#include "TemplateUsers.h"
#include "changes/ControllerRollback.h"
#include "changes/HolidayPlanRequests.h"
#include "changes/Lookups.h"
#include "changes/Services.h"
#include "changes/TemplateDeletion.h"
#include "changes/TemplatePlaces.h"
#include "common/ACSTableOperateItemWidget.h"
#include "common/AcsStandardItemModel.h"
#include "common/ColumnRoom.h"
#include "common/EmptyListNote.h"
#include "common/Prompts.h"
#include "common/RunWithWaitDialog.h"
#include "common/Styling.h"
#include "common/Tables.h"
#include "common/TextLimits.h"

using namespace NamedRecords;

namespace {

enum Column { CheckColumn, NameColumn, OperationColumn, ColumnCount };

// The notice in OnBnClickedBtnAdd names this number in its text, so the two have to change
// together.
constexpr size_t MaxTemplates = 256;
constexpr int MinColumnWidth = 40;
constexpr int OperationColumnWidth = 75;
/// The names take whatever the view has beyond the check boxes and the controls.
constexpr int LeastNameWidth = 100;

bool IsChecked(const QStandardItem* box)
{
    return box->checkState() != Qt::Unchecked;
}

} // namespace

PlanTempletListWidget::PlanTempletListWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::PlanTempletListWidget>())
    , m_pModel(new AcsStandardItemModel(0, ColumnCount, this))
    , m_pMessageBus(g_HostServiceTable.m_pMessageBus)
{
    ApplyStyleSheet(this, "PlanTempletListWidget.css", SkinFolder::TimeTemplate);
    m_ui->setupUi(this);
    InitButtonText();
    InitTimeZoneTable();
    m_ui->lineTempletName->setValidator(MakeNameValidator(NameRule::NoApostrophe, this));
    m_ui->m_pSearchBar->setPlaceholderText(tr("TimeTempLatePlanName"));
    ConnectControls();
    // The form's least size is smaller than the week's bars need, and a window that small would squeeze them.
    m_ui->wgtFrame->ensurePolished();
    // Polishing first lets the style sheet's sizes count when the layout is measured. The larger
    // value is taken for width and height separately: 600 x 300 and 500 x 400 give 600 x 400.
    m_ui->wgtFrame->setMinimumSize(m_ui->wgtFrame->minimumSize().expandedTo(m_ui->wgtFrame->layout()->minimumSize()));

    InitDefaultTimeZoneName(m_setDefaultName);
    // A search without a keyword doubles as the first load: it fills the table and shows the first
    // row.
    OnClickSeartchBtn({});
    if (m_pMessageBus)
        m_pMessageBus->Subscribe(OnHostMessage, this);
}

PlanTempletListWidget::~PlanTempletListWidget()
{
    // The bus was given this page as a bare pointer, so it has to be withdrawn with the same
    // function and pointer that were subscribed.
    if (m_pMessageBus)
        m_pMessageBus->Unsubscribe(OnHostMessage, this);
}

// A plain callback without an object of its own; the page arrives as userData. Only a Forward
// message is acted on, by calling the object it carries and passing the page along. The answer is
// 0 in every case.
int PlanTempletListWidget::OnHostMessage(void* /*source*/, const HostBusMessage* message, void* userData)
{
    if (userData && message->type == HostBusMessage::Forward && message->object)
        message->object->OnMessage(message, userData);
    return 0;
}

// Collects the translated names in UTF-8, so the set depends on the language in force when the
// page is made.
void PlanTempletListWidget::InitDefaultTimeZoneName(std::set<std::string>& names)
{
    for (const QString& name : {QObject::tr("AllDayTimeTemplate"), QObject::tr("WorkDayTimeTemplate"),
                                QObject::tr("WenkendTimeTemplate"), QObject::tr("NoValidTimeTemplate")})
        names.insert(name.toStdString());
}

void PlanTempletListWidget::InitButtonText()
{
    m_ui->m_btnAdd->setText(QObject::tr("Add"));
    m_ui->m_btnDel->setText(QObject::tr("Delete"));
}

void PlanTempletListWidget::InitTimeZoneTable()
{
    QTreeView* view = m_ui->m_listTimeZone;
    SetCheckableHeaders(m_pModel, {tr(" "), tr("Name"), tr("Operation")});
    view->setModel(m_pModel);
    SetUpListView(view);
    view->header()->setMinimumSectionSize(MinColumnWidth);
    m_listNote = EmptyListNote::Over(view);
    // resizeEvent relies on this object, so it is made during construction, before the first
    // resize event can arrive.
    m_columnRoom = new ColumnRoom(
        view, {{MinColumnWidth, ColumnShare::Fixed}, {LeastNameWidth}, {OperationColumnWidth, ColumnShare::Fixed}});
    // A double click begins with a press, so its row is first shown by this connection and then
    // opened for editing by the next one.
    connect(view, &QTreeView::pressed, this, &PlanTempletListWidget::TimeZoneIndexChange);
    connect(view, &QTreeView::doubleClicked, this, &PlanTempletListWidget::OnDoubleClickedTimeZoneIndex);
}

void PlanTempletListWidget::ConnectControls()
{
    using Page = PlanTempletListWidget;
    connect(m_ui->m_btnAdd, &QPushButton::clicked, this, &Page::OnBnClickedBtnAdd);
    connect(m_ui->m_btnDel, &QPushButton::clicked, this, &Page::OnBnClickedBtnDel);
    connect(m_ui->m_btnSave, &QPushButton::clicked, this, &Page::OnBtnOkClicked);
    connect(m_ui->m_btnCancel, &QPushButton::clicked, this, &Page::OnBtnCancelClicked);
    connect(m_ui->m_pSearchBar, &KvGUI::KvSearchEdit::SignalSearchBtnClicked, this, &Page::OnClickSeartchBtn);
    connect(m_ui->lineTempletName, &QLineEdit::textChanged, this, &Page::OnEditChanged);
    connect(m_ui->textEditDescription, &QTextEdit::textChanged, this, &Page::OnEditTextChanged);
}

void PlanTempletListWidget::resizeEvent(QResizeEvent* /*event*/)
{
    m_columnRoom->Fit();
}

// The list

void PlanTempletListWidget::OnClickSeartchBtn(const QString& strKeyword)
{
    LoadTemplates(strKeyword);
    ShowTimeZone();
    // Row -1 stands for no row and leaves an empty form for viewing.
    SetTimeZoneData(m_lstTimeZone.empty() ? -1 : 0);
}

void PlanTempletListWidget::LoadTemplates(const QString& keyword)
{
    Services::Data().QueryTimeTemplates(keyword.toStdString(), m_lstTimeZone);
    Services::Rules().GetDefaultTimeTemplateName(m_lstTimeZone);
    m_listedKeyword = keyword;
}

void PlanTempletListWidget::ClearTimeZone()
{
    m_lstTimeZone.clear();
}

void PlanTempletListWidget::ShowTimeZone()
{
    m_pModel->setRowCount(0);
    // Both loops walk the same list in the same order, which is how the second one finds the right
    // row by counting.
    for (const Template& timeTemplate : m_lstTimeZone)
        m_pModel->appendRow(MakeRow(timeTemplate));

    // Only now: every cell widget makes the view lay out the rows that were added since the last one.
    int row = 0;
    for (const Template& timeTemplate : m_lstTimeZone) {
        // A default template gets no buttons, in line with SetTimeZoneData, which never opens one
        // for editing.
        if (!IsDefault(timeTemplate))
            m_ui->m_listTimeZone->setIndexWidget(m_pModel->index(row, OperationColumn), MakeOperationCell());
        ++row;
    }

    QString why;
    if (m_lstTimeZone.empty() && !m_listedKeyword.isEmpty())
        why = tr("No time template matches \"%1\".").arg(m_listedKeyword);
    else if (m_lstTimeZone.empty())
        why = tr("No time templates yet. Add makes the first.");
    m_listNote->ShowReason(why);
}

QList<QStandardItem*> PlanTempletListWidget::MakeRow(const Template& timeTemplate) const
{
    auto* box = new QStandardItem;
    // Kept as text, the form in which RowOfTemplate searches for it; GetTemplateOfRow turns it
    // back into a number.
    box->setData(QString::number(timeTemplate.id), Qt::UserRole);
    box->setCheckable(!IsDefault(timeTemplate));
    box->setEnabled(!IsDefault(timeTemplate));
    // Only two of the three cells get an item. The third is for the buttons that ShowTimeZone puts
    // there.
    return {box, new QStandardItem(QString::fromStdString(timeTemplate.name))};
}

QWidget* PlanTempletListWidget::MakeOperationCell()
{
    auto* cell = ACSTableOperateItemWidget::CreateEditDeleteWidget(m_ui->m_listTimeZone->viewport());
    for (const int type : {ACSTableOperateItemWidget::Delete, ACSTableOperateItemWidget::Edit})
        connect(cell->GetButton(type), &QPushButton::clicked, this, &PlanTempletListWidget::OnTableItemBtnClicked);
    return cell;
}

// Searches the listed templates only, so one that the last search left out is not found. In that
// case the caller's template stays unchanged.
bool PlanTempletListWidget::GetTimeGroupByID(Template& stuTimeZone, ulong ulTimeZoneID) const
{
    const Template* listed = Find(m_lstTimeZone, ulTimeZoneID);
    if (listed)
        stuTimeZone = *listed;
    return listed != nullptr;
}

bool PlanTempletListWidget::GetTemplateOfRow(Template& timeTemplate, int row) const
{
    // The model returns null for a row it does not have, -1 included, so callers need not check
    // the range.
    const QStandardItem* box = m_pModel->item(row, CheckColumn);
    return box && GetTimeGroupByID(timeTemplate, box->data(Qt::UserRole).toUInt());
}

// Gives -1 if no row has the id: the match is then empty, and value(0) yields an invalid index.
// SetTimeZoneData takes that as no row.
int PlanTempletListWidget::RowOfTemplate(uint32_t templateId) const
{
    const QModelIndex first = m_pModel->index(0, CheckColumn);
    return m_pModel->match(first, Qt::UserRole, QString::number(templateId), 1, Qt::MatchExactly).value(0).row();
}

void PlanTempletListWidget::SelectTimeZoneRow(int row)
{
    // For row -1 this index is invalid, and the selection command then merely clears the old
    // selection.
    const QModelIndex index = m_pModel->index(row, NameColumn);
    m_ui->m_listTimeZone->selectionModel()->select(index,
                                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void PlanTempletListWidget::TimeZoneIndexChange(const QModelIndex& index)
{
    SetTimeZoneData(index.row());
}

void PlanTempletListWidget::OnDoubleClickedTimeZoneIndex(const QModelIndex& index)
{
    SetTimeZoneData(index.row(), Tolvane::OperatorEdit);
}

void PlanTempletListWidget::OnTableItemBtnClicked()
{
    const int row = RowOfCellControl(m_ui->m_listTimeZone, sender());
    if (row < 0)
        return;

    switch (ACSTableOperateItemWidget::GetOperateType(sender()->objectName())) {
    case ACSTableOperateItemWidget::Edit:
        // Decided before SetTimeZoneData moves m_nCurTimeZoneID on, so this goes by the template
        // shown so far, not by the row of the clicked button.
        if (Find(m_lstTimeZone, m_nCurTimeZoneID))
            emit TimeZoneSpecialDayWidgetShow();
        return SetTimeZoneData(row, Tolvane::OperatorEdit);
    case ACSTableOperateItemWidget::Delete:
        return DeleteOneRow(row);
    }
}

// The detail area

void PlanTempletListWidget::SetTimeZoneData(int iRow, Tolvane::OperatorRight_e emOperatorType)
{
    m_nCurRow = iRow;
    SelectTimeZoneRow(iRow);
    // The requested mode does not hold for a default template, which is opened for viewing even
    // after a double click. A row without a template empties the form.
    if (Template listed; GetTemplateOfRow(listed, iRow))
        ShowDetail(&listed, IsDefault(listed) ? Tolvane::OperatorView : emOperatorType);
    else
        ShowDetail(nullptr, Tolvane::OperatorView);
}

void PlanTempletListWidget::ShowDetail(const Template* timeTemplate, Tolvane::OperatorRight_e mode)
{
    m_emOperatorType = mode;
    if (timeTemplate)
        m_nCurTimeZoneID = timeTemplate->id;

    // Without a template, an empty one blanks the name, the description and the week. The holiday
    // tab gets the null pointer itself and clears its choice.
    const Template shown = timeTemplate ? *timeTemplate : Template();
    ShowName(m_ui->lineTempletName, shown.name);
    m_ui->textEditDescription->setPlainText(QString::fromStdString(shown.description));
    m_ui->m_tabWeekPlanWidget->SetWeekScheme(shown, mode);
    m_ui->m_tabHolidayPlanWidget->SetHolidayScheme(timeTemplate, mode);

    const bool editing = mode != Tolvane::OperatorView;
    // With the list, Add and Delete switched off, none of them can replace the form while it holds
    // unsaved input.
    m_ui->m_listTimeZone->setEnabled(!editing);
    m_ui->m_btnAdd->setEnabled(!editing);
    m_ui->m_btnDel->setEnabled(!editing);
    m_ui->lineTempletName->setEnabled(editing);
    m_ui->textEditDescription->setEnabled(editing);
    m_ui->m_btnSave->setVisible(editing);
    m_ui->m_btnCancel->setVisible(editing);
    if (editing) {
        m_ui->lineTempletName->setFocus();
        m_ui->lineTempletName->end(false);
    }
}

// The limit counts bytes, not characters. In UTF-8, which toStdString produces for the saved name,
// 40 bytes hold 40 ASCII letters but only 13 Chinese characters of three bytes each.
void PlanTempletListWidget::OnEditChanged()
{
    CutToBytes(m_ui->lineTempletName, MaxNameBytes);
}

void PlanTempletListWidget::OnEditTextChanged()
{
    QTextEdit* field = m_ui->textEditDescription;
    const QString text = field->toPlainText();
    // Everything from the first apostrophe on is cut: "Guard's shift" becomes "Guard". Setting the
    // text emits textChanged again, but that run finds no apostrophe and ends. The cursor is moved
    // because setPlainText leaves it at the start.
    if (const int apostrophe = text.indexOf('\''); apostrophe >= 0) {
        field->setPlainText(text.left(apostrophe));
        field->moveCursor(QTextCursor::End);
    }
}

void PlanTempletListWidget::OnBtnCancelClicked()
{
    // Nothing of the form is stored yet, so showing the listed template again drops the input,
    // along with the holiday deletions that wait. After Add this returns to the row shown before,
    // since adding leaves m_nCurRow alone.
    SetTimeZoneData(m_nCurRow);
}

// Adding and saving

void PlanTempletListWidget::OnBnClickedBtnAdd()
{
    // Counts AllTemplates() instead of m_lstTimeZone, which a search may have narrowed. With 255
    // templates one more can be added, with 256 none.
    if (AllTemplates().size() >= MaxTemplates)
        return ShowNotice(this, tr("The max count of time template is 256!"));

    Template added;
    added.id = Services::Data().GetNewID(IAcsDataManager::TemplateId);
    added.name = GetNewTimeZoneName().toStdString();
    for (uint32_t day = AcsDayTimeSection_t::Sunday; day < AcsDayTimeSection_t::DaysPerWeek; ++day)
        added.week.push_back(AcsDayTimeSection_t::AllDay(day));
    // The form is the new template's, of no row of the list.
    m_ui->m_listTimeZone->selectionModel()->clearSelection();
    // The new template is not stored before Save. Until then its id is kept in m_nCurTimeZoneID,
    // where OnBtnOkClicked picks it up.
    ShowDetail(&added, Tolvane::OperatorAdd);
}

QString PlanTempletListWidget::GetNewTimeZoneName() const
{
    return FirstFreeName(AllTemplates(), tr("TimeTemplate"));
}

// The given id is left out of the comparison, so that an edited template may keep its own name.
bool PlanTempletListWidget::IsExistTimeZoneName(const std::string& strName, ulong ulTimeZoneID) const
{
    return HasName(AllTemplates(), strName, ulTimeZoneID);
}

void PlanTempletListWidget::OnBtnOkClicked()
{
    // Put together from the form and the two tabs alone; nothing is taken over from the listed
    // template.
    Template edited;
    edited.id = m_nCurTimeZoneID;
    edited.name = m_ui->lineTempletName->text().trimmed().toStdString();
    edited.description = m_ui->textEditDescription->toPlainText().trimmed().toStdString();
    m_ui->m_tabWeekPlanWidget->GetWeekScheme(edited);
    m_ui->m_tabHolidayPlanWidget->SaveHolidayScheme(edited);

    // The name is already trimmed, so one made of blanks counts as empty too.
    if (edited.name.empty())
        return ShowFieldTip(m_ui->lineTempletName, tr("Time template name can't be null"));
    SaveTimeZone(edited, m_emOperatorType);
}

// Returns -1 for a name that is taken, the result of the failed call if storing fails, and
// otherwise 0, which is also the answer in view mode, where nothing is stored.
int PlanTempletListWidget::SaveTimeZone(const Template& timeTemplate, Tolvane::OperatorRight_e mode)
{
    if (IsExistTimeZoneName(timeTemplate.name, timeTemplate.id)) {
        ShowNotice(this, tr("Time template name can't be repeat"));
        return -1;
    }
    if (mode != Tolvane::OperatorAdd && mode != Tolvane::OperatorEdit)
        return 0;

    const bool isNew = mode == Tolvane::OperatorAdd;
    std::vector<int64_t> differing;
    // Any result but 0 is a failure. The form then stays in its mode with the input intact, so the
    // user can try again.
    if (const int result =
            isNew ? Services::Data().AddTimeTemplate(timeTemplate) : StoreEdit(timeTemplate, differing)) {
        ShowChangeFailure(this, tr("Time template save failure!"), differing);
        return result;
    }
    // The order matters twice. Until the template is stored, its stored version may still use
    // these holidays; and SetTimeZoneData below reaches SetHolidayScheme, which forgets the
    // deletions that wait.
    m_ui->m_tabHolidayPlanWidget->DeleteWaitingHolidays();

    // A new template joins whatever is listed, matching the last search or not. After an edit the
    // list is loaded without that search's keyword, so a template renamed away from it still gets
    // a row.
    if (isNew)
        m_lstTimeZone.push_back(timeTemplate);
    else
        LoadTemplates();
    ShowTimeZone();
    SetTimeZoneData(RowOfTemplate(timeTemplate.id));
    // SetTimeZoneData has just set m_nCurRow to the row of the saved template.
    m_ui->m_listTimeZone->scrollTo(m_pModel->index(m_nCurRow, NameColumn));
    // If some controllers differ, StoreEdit has already said so, and a plain success message would
    // contradict it. For a new template the list is empty.
    if (differing.empty())
        ShowChangeAccepted();
    return 0;
}

int PlanTempletListWidget::StoreEdit(const Template& timeTemplate, std::vector<int64_t>& differing)
{
    int result = 0;
    // The job writes to result and differing by reference, and both are read right afterwards, so
    // this relies on the call returning only when the job is done.
    RunWithWaitDialog(
        this, [&] { result = StoreTemplateEdit(timeTemplate, differing); },
        tr("Saving the time template %1 and sending it to the controllers that use it...")
            .arg(QString::fromStdString(timeTemplate.name)));
    if (result != 0)
        return result;

    const QString now = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss");
    // Stamped only once the edit has been stored, so a failed save leaves the update time as it
    // was.
    Services::Data().SetTimeTemplateUpdateTime(timeTemplate.id, now.toStdString(), IAcsDataManager::TemplateModified);
    ShowNotReached(this, tr("The time template was saved, but not every controller has received it."), differing);
    return 0;
}

void PlanTempletListWidget::DownSpecialTimeZoneDirect(Template& stuTimeZone)
{
    // Requests to every controller: a job on their lines, off the window's thread, like every other write.
    RunWithWaitDialog(
        this, [this, &stuTimeZone] { ApplyHolidayPlan(m_pMessageBus, stuTimeZone); },
        tr("Sending the holidays of the time template %1 to every controller...")
            .arg(QString::fromStdString(stuTimeZone.name)));
}

// Deleting

void PlanTempletListWidget::DeleteOneRow(int row)
{
    Template listed;
    if (!GetTemplateOfRow(listed, row))
        return;
    // Asked before the confirmation, so the user does not confirm a deletion that would then be
    // refused.
    if (Services::Data().IsTimeTemplateUsed(listed.id))
        return ShowNotice(this, InUseNotice(tr("time template is used, can't be delete!"), listed.id,
                                            QString::fromStdString(listed.name)));
    if (!Confirm(this, tr("Are you sure to delete this time template?")))
        return;
    if (!DeleteTimeZone(row))
        return ShowNotice(this, tr("Time template save failure!"));

    ShowTimeZone();
    // Removing the current row or one above it moves the current row up by one. With row 5
    // current, deleting row 2 or row 5 gives 4, and deleting row 7 leaves 5.
    SetTimeZoneData(row <= m_nCurRow ? m_nCurRow - 1 : m_nCurRow);
}

void PlanTempletListWidget::OnBnClickedBtnDel()
{
    if (CheckedKeys(m_pModel).empty())
        ShowNotice(this, tr("Be true select one time template"));
    else if (Confirm(this, QObject::tr("Are you sure to delete the selected time template?")))
        DeleteCheckedRows();
}

void PlanTempletListWidget::DeleteCheckedRows()
{
    int currentRow = m_nCurRow;
    // Default templates share one message at the end, while each template in use gets a toast of
    // its own.
    bool defaultChecked = false;
    // These row numbers stay valid until DeleteTimeZones has looked up their templates, because
    // nothing is removed from the list or the table before that.
    std::vector<int> deleted;
    for (int row = m_pModel->rowCount() - 1; row >= 0; --row) {
        Template listed;
        if (!IsChecked(m_pModel->item(row, CheckColumn)) || !GetTemplateOfRow(listed, row))
            continue;
        if (row <= m_nCurRow)
            --currentRow;

        if (IsDefault(listed))
            defaultChecked = true;
        else if (Services::Data().IsTimeTemplateUsed(listed.id))
            ShowToast(tr("%1 is used, can't be delete!").arg(QString::fromStdString(listed.name)));
        else
            deleted.push_back(row);
    }
    // One after another behind one wait dialog, in the order of the rows.
    const bool refused = !DeleteTimeZones(deleted);

    // The rows have to be rebuilt before one is picked, since emptying the table also drops the
    // selection.
    ShowTimeZone();
    SetTimeZoneData(currentRow);
    if (defaultChecked)
        ShowToast(tr("Default TimeTemplate can't be delete!"));
    if (refused)
        ShowNotice(this, tr("Time template save failure!"));
}

bool PlanTempletListWidget::DeleteTimeZone(int row)
{
    return DeleteTimeZones({row});
}

bool PlanTempletListWidget::DeleteTimeZones(const std::vector<int>& rows)
{
    // The templates are copied out before the job starts, so the job needs neither the table nor
    // m_lstTimeZone.
    std::vector<Template> templates;
    for (const int row : rows) {
        Template listed;
        if (GetTemplateOfRow(listed, row) && !IsDefault(listed))
            templates.push_back(std::move(listed));
    }
    // Having nothing to delete counts as success, also when the rows held only default templates,
    // and no wait dialog opens.
    if (templates.empty())
        return true;

    // The holiday plan goes to a controller, so this is a job on the controllers' lines, off the window's thread.
    std::vector<int> results(templates.size(), -1);
    // Each result starts at -1, so a template the job never got to counts as not deleted.
    RunWithWaitDialog(this, [&] {
        for (size_t each = 0; each < templates.size(); ++each) {
            SayWhatTheWaitIsFor(tr("Deleting the time template %1 from the controllers (%2 of %3)...")
                                    .arg(QString::fromStdString(templates[each].name))
                                    .arg(each + 1)
                                    .arg(templates.size()));
            // A failed deletion does not stop the loop; the remaining templates are still tried.
            results[each] = StoreTemplateDeletion(m_pMessageBus, templates[each]);
        }
    });
    bool allDeleted = true;
    // Only what was really deleted leaves the list: results of 0, -1, 0 remove the first and third
    // template and return false. The table still shows the old rows, so callers have to call
    // ShowTimeZone afterwards.
    for (size_t each = 0; each < templates.size(); ++each) {
        if (results[each] == 0)
            Remove(m_lstTimeZone, templates[each].id);
        else
            allDeleted = false;
    }
    return allDeleted;
}
