/*
 * Lets the user choose holidays for one time template, set the sections of its holiday day and
 * maintain the stored holidays. SetHolidayScheme loads a plan into two lists, the holidays found
 * and the chosen ones, and both tables are rebuilt from those lists. Ticks change the chosen list
 * through itemChanged, while adding and editing run a modal panel whose result is stored at once.
 * Deletions gather in m_setDeleteHoliday, which StoredHolidays leaves out, until the template has
 * been stored and DeleteWaitingHolidays is called.
 */
#include "HolidayPlanWidget.h"
#include "ui_HolidayPlanWidget.h"

#include "CHolidayInfoWidget.h"
#include "NamedRecords.h"
#include "changes/HeldCopies.h"
#include "changes/Services.h"
#include "common/ACSTableOperateItemWidget.h"
#include "common/AcsStandardItemModel.h"
#include "common/EmptyListNote.h"
#include "common/Prompts.h"
#include "common/RunWithWaitDialog.h"
#include "common/Styling.h"
#include "common/Tables.h"

using namespace NamedRecords;

namespace {

enum Column { CheckColumn, NameColumn, OperationColumn, ColumnCount };

// The toast in OnSelectHolidayPlanItemChanged spells this number out in its text, so the two have
// to change together.
constexpr size_t MaxChosenHolidays = 16;
constexpr int MinColumnWidth = 40;
/// From the tab's page up to the pane that the holiday panel slides over.
constexpr int LevelsToPanelParent = 4;

// Stops early at a widget without a parent: with only two ancestors above the page, the result is
// the second of them.
QWidget* PanelParent(QWidget* widget)
{
    for (int level = 0; level < LevelsToPanelParent && widget->parentWidget(); ++level)
        widget = widget->parentWidget();
    return widget;
}

} // namespace

HolidayPlanWidget::HolidayPlanWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::HolidayPlanWidget>())
    , m_pAllModel(new AcsStandardItemModel(0, ColumnCount, this))
    , m_pSelectModel(new AcsStandardItemModel(0, 1, this))
{
    ApplyStyleSheet(this, "HolidayPlanWidget.css", SkinFolder::TimeTemplate);
    m_ui->setupUi(this);
    // Needs the views that setupUi makes, and has to precede UpdateTables, which uses the note
    // created here.
    SetUpTables();
    m_ui->m_pSearchBar->setPlaceholderText(tr("HolidayName"));

    connect(m_pAllModel, &QStandardItemModel::itemChanged, this, &HolidayPlanWidget::OnSelectHolidayPlanItemChanged);
    connect(m_ui->m_btnAdd, &QPushButton::clicked, this, &HolidayPlanWidget::OnAddHolidayInfo);
    connect(m_ui->m_btnClear, &QPushButton::clicked, this, &HolidayPlanWidget::OnClearHolidayInfo);
    connect(m_ui->m_pSearchBar, &KvGUI::KvSearchEdit::SignalSearchBtnClicked, this,
            &HolidayPlanWidget::OnClickSeartchBtn);

    m_lstAllHoliday = StoredHolidays();
    UpdateTables();
}

HolidayPlanWidget::~HolidayPlanWidget()
{
    // The page's own destruction would not take the panel along, and a panel left alive would keep
    // an owner that is gone. If the ancestor went first, the pointer is null and the delete does
    // nothing.
    delete m_pHolidayInfoDlg;
}

// Here, where a HolidayPlanWidget is known to be the panel's HolidayNames.
void CHolidayInfoWidget::SetOwner(HolidayPlanWidget* owner)
{
    m_pOwner = owner;
}

QWidget* HolidayPlanWidget::Page()
{
    return this;
}

void HolidayPlanWidget::SetUpTables()
{
    const auto setUp = [](QTreeView* view, QAbstractItemModel* model) {
        view->setModel(model);
        SetUpListView(view);
        view->header()->setMinimumSectionSize(MinColumnWidth);
    };

    SetCheckableHeaders(m_pAllModel, {tr(" "), tr("HolidayName"), tr("Operation")});
    setUp(m_ui->m_listAllHolidayPlan, m_pAllModel);
    SetColumnWidths(m_ui->m_listAllHolidayPlan, {40, 160, 80});
    m_listNote = EmptyListNote::Over(m_ui->m_listAllHolidayPlan);

    SetHeaders(m_pSelectModel, {tr("HolidayName")});
    setUp(m_ui->m_listSelectHolidayPlan, m_pSelectModel);
}

void HolidayPlanWidget::SetHolidayScheme(const VornLogic::AcsPlanTempletInfo_t* pTemplate, int nEditMode)
{
    // Has to come before the query, because StoredHolidays would otherwise still leave out
    // holidays whose deletion has just been given up.
    m_setDeleteHoliday.clear();
    // Queried without a keyword, so the look-up below is not limited to what the last search
    // found.
    m_lstAllHoliday = StoredHolidays();
    m_listedKeyword.clear();
    m_lstSelectHoliday.clear();
    if (pTemplate) {
        m_stuHolidayPlan = pTemplate->holidayPlan;
        m_nTemplateId = pTemplate->id;
        // The template's copy of a holiday is out of date when the holiday was edited since the template was read.
        for (const AcsHolidayInfo_t& copy : m_stuHolidayPlan.holidays) {
            // A holiday that the store no longer returns keeps the template's copy. It stays
            // chosen, though the table of all holidays has no row for it.
            const AcsHolidayInfo_t* stored = Find(m_lstAllHoliday, copy.id);
            m_lstSelectHoliday.push_back(stored ? *stored : copy);
        }
    }

    // Set before the tables are rebuilt, since IsEditing() decides there about check boxes and
    // buttons.
    m_nEditMode = nEditMode;
    // Any other mode leaves the controls enabled or disabled as they were.
    if (IsEditing() || nEditMode == Tolvane::OperatorView)
        SetEditEnable(IsEditing());
    m_ui->widgetTime->SetDayTimeSection(m_stuHolidayPlan.holidayDay);
    UpdateTables();
}

// The table of all holidays is not disabled as a whole, only its header, so that the Detail
// buttons still work while viewing. Its check boxes and the other buttons follow the mode when the
// rows are built.
void HolidayPlanWidget::SetEditEnable(bool enable)
{
    m_ui->m_btnAdd->setEnabled(enable);
    m_ui->m_btnClear->setEnabled(enable);
    m_ui->m_listAllHolidayPlan->header()->setEnabled(enable);
    m_ui->widgetTime->SetEditEnable(enable);
}

// Works through the page's own plan, so whatever else that plan holds goes back as it was loaded.
// Nothing is stored here.
void HolidayPlanWidget::SaveHolidayScheme(VornLogic::AcsPlanTempletInfo_t& timeTemplate)
{
    m_ui->widgetTime->GetDayTimeSection(m_stuHolidayPlan.holidayDay);
    m_stuHolidayPlan.holidayDay.dayIndex = AcsDayTimeSection_t::HolidayDay;
    // The template carries whole copies of its holidays, not just their ids, which is why
    // SetHolidayScheme has to compare them with the stored ones.
    m_stuHolidayPlan.holidays = m_lstSelectHoliday;
    timeTemplate.holidayPlan = m_stuHolidayPlan;
}

void HolidayPlanWidget::DeleteWaitingHolidays()
{
    bool allDeleted = true;
    // The set is emptied before the first deletion, so an id that fails is not tried again at the
    // next save and shows up in later queries. One failure does not keep the rest from being
    // deleted.
    for (const uint32_t id : std::exchange(m_setDeleteHoliday, {}))
        allDeleted &= Services::Data().DeleteHoliday(id) == 0;
    if (!allDeleted)
        ShowNotice(this, tr("Holiday save failure!"));
}

HolidayPlanWidget::Holidays HolidayPlanWidget::StoredHolidays(const QString& keyword) const
{
    Holidays holidays;
    Services::Data().QueryHolidays(keyword.toStdString(), holidays);
    // The store still has these. The name checks build on this list too, so while "Holiday 1"
    // waits for deletion, a new holiday may be called "Holiday 1".
    for (const uint32_t id : m_setDeleteHoliday)
        Remove(holidays, id);
    return holidays;
}

bool HolidayPlanWidget::IsExistHolidayName(const std::string& name, uint32_t exceptId) const
{
    return HasName(StoredHolidays(), name, exceptId);
}

QString HolidayPlanWidget::GetNewHolidayName() const
{
    return FirstFreeName(StoredHolidays(), tr("Holiday"));
}

// In use means chosen here at the moment, or stored with any template but this one. This
// template's own stored use does not count, because saving it without the holiday ends that use:
// for template 7, the users {7} give false and {7, 9} give true.
bool HolidayPlanWidget::IsInUse(uint32_t holidayId) const
{
    std::set<uint32_t> users;
    return Find(m_lstSelectHoliday, holidayId)
           || (Services::Data().IsHolidayUsed(holidayId, users) && users != std::set{m_nTemplateId});
}

void HolidayPlanWidget::UpdateTables()
{
    UpdateHolidayTable();
    UpdateSelectHolidayTable();
}

void HolidayPlanWidget::UpdateHolidayTable()
{
    m_pAllModel->setRowCount(0);
    // Row n has to be entry n of this list, because OnTableItemBtnClicked gets from the row to the
    // holiday by position.
    for (const AcsHolidayInfo_t& holiday : m_lstAllHoliday) {
        // Set up completely before it joins the model: an item outside a model reports no change,
        // so these ticks do not reach OnSelectHolidayPlanItemChanged.
        auto* box = new QStandardItem;
        box->setData(QString::number(holiday.id), Qt::UserRole);
        box->setCheckable(IsEditing());
        box->setEnabled(IsEditing());
        if (Find(m_lstSelectHoliday, holiday.id))
            box->setCheckState(Qt::Checked);
        m_pAllModel->appendRow({box, new QStandardItem(QString::fromStdString(holiday.name))});
    }

    // Only now: a cell widget makes the view lay out its rows, and with few of them it would scroll to the top.
    for (int row = 0; row < m_pAllModel->rowCount(); ++row)
        m_ui->m_listAllHolidayPlan->setIndexWidget(m_pAllModel->index(row, OperationColumn), MakeOperationCell());
    ExplainEmptyList();
}

void HolidayPlanWidget::ExplainEmptyList()
{
    // Stays empty as long as there are rows. A deletion can empty a search result too, and the
    // text then names the keyword.
    QString why;
    if (m_lstAllHoliday.empty() && !m_listedKeyword.isEmpty())
        why = tr("No holiday matches \"%1\".").arg(m_listedKeyword);
    else if (m_lstAllHoliday.empty())
        why = IsEditing() ? tr("No holidays yet. Add makes the first.") : tr("No holidays yet.");
    m_listNote->ShowReason(why);
}

void HolidayPlanWidget::UpdateSelectHolidayTable()
{
    m_pSelectModel->setRowCount(0);
    for (const AcsHolidayInfo_t& holiday : m_lstSelectHoliday) {
        auto* item = new QStandardItem(QString::fromStdString(holiday.name));
        item->setData(QString::number(holiday.id), Qt::UserRole);
        m_pSelectModel->appendRow(item);
    }
    m_ui->lbHolidaySeleteNum->setText(tr("Selete(%1)").arg(m_lstSelectHoliday.size()));
}

QWidget* HolidayPlanWidget::MakeOperationCell()
{
    using Cell = ACSTableOperateItemWidget;
    auto* cell = new Cell(m_ui->m_listAllHolidayPlan->viewport());
    for (const Cell::Type type : {Cell::Detail, Cell::Edit, Cell::Delete}) {
        if (type == Cell::Detail || IsEditing()) {
            cell->AddOperate(type);
            // One slot serves the buttons of all rows and works out row and operation from the
            // sender.
            connect(cell->GetButton(type), &QPushButton::clicked, this, &HolidayPlanWidget::OnTableItemBtnClicked);
        }
    }
    return cell;
}

void HolidayPlanWidget::OnSelectHolidayPlanItemChanged(QStandardItem* item)
{
    if (item->column() != CheckColumn)
        return;
    const AcsHolidayInfo_t* holiday = Find(m_lstAllHoliday, item->data(Qt::UserRole).toUInt());
    if (!holiday)
        return;

    if (item->checkState() != Qt::Checked) {
        // Also reached by the nested call from the refusal below, where the id is not in the list
        // and nothing is removed.
        Remove(m_lstSelectHoliday, holiday->id);
    } else if (Find(m_lstSelectHoliday, holiday->id)) {
        // The box changed in some other way while its holiday was already chosen; going on would
        // add it twice.
        return;
    } else if (m_lstSelectHoliday.size() < MaxChosenHolidays) {
        m_lstSelectHoliday.push_back(*holiday);
    } else {
        // With 16 chosen, the 17th tick ends here. Taking it back emits itemChanged again, so this
        // method runs once more, for the unticked box, before the toast appears.
        item->setCheckState(Qt::Unchecked);
        ShowToast(tr("The max count of holiday is 16!"));
    }
    UpdateSelectHolidayTable();
}

void HolidayPlanWidget::OnClearHolidayInfo()
{
    // Building the rows anew from the emptied list removes the ticks without a run of the change
    // handler for each box.
    m_lstSelectHoliday.clear();
    UpdateTables();
}

void HolidayPlanWidget::OnClickSeartchBtn(const QString& strKeyword)
{
    // The chosen list is left alone: a chosen holiday whose row the search hides stays chosen, and
    // is ticked again when a later search finds it.
    m_lstAllHoliday = StoredHolidays(strKeyword);
    m_listedKeyword = strKeyword;
    UpdateHolidayTable();
}

void HolidayPlanWidget::OnAddHolidayInfo()
{
    const uint32_t id = Services::Data().GetNewID(IAcsDataManager::HolidayId);
    // The record takes its dates as text, so they are written in the panel's own format.
    const std::string today = QDate::currentDate().toString(CHolidayInfoWidget::DateFormat).toStdString();
    ShowHolidayInfoDlg({id, GetNewHolidayName().toStdString(), today, today}, Tolvane::OperatorAdd);
}

void HolidayPlanWidget::OnTableItemBtnClicked()
{
    const int row = RowOfCellControl(m_ui->m_listAllHolidayPlan, sender());
    if (row < 0)
        return;

    // A copy, because RequestDeletion takes the entry out of the list.
    const AcsHolidayInfo_t holiday = *std::next(m_lstAllHoliday.begin(), row);
    switch (ACSTableOperateItemWidget::GetOperateType(sender()->objectName())) {
    case ACSTableOperateItemWidget::Detail:
        return ShowHolidayInfoDlg(holiday, Tolvane::OperatorView);
    case ACSTableOperateItemWidget::Edit:
        return ShowHolidayInfoDlg(holiday, Tolvane::OperatorEdit);
    case ACSTableOperateItemWidget::Delete:
        return RequestDeletion(holiday);
    }
}

void HolidayPlanWidget::ShowHolidayInfoDlg(AcsHolidayInfo_t holiday, int nMode)
{
    // Made on first use and then kept. If the ancestor has deleted it, the pointer is null and a
    // new one is made.
    if (!m_pHolidayInfoDlg)
        m_pHolidayInfoDlg = new CHolidayInfoWidget(PanelParent(this));
    m_pHolidayInfoDlg->SetHolidayInfo(holiday, nMode);
    m_pHolidayInfoDlg->SetOwner(this);
    if (m_pHolidayInfoDlg->exec() != QDialog::Accepted)
        return;

    m_pHolidayInfoDlg->GetHolidayInfo(holiday, nMode);
    SaveHolidayInfo(holiday, nMode);
}

void HolidayPlanWidget::SaveHolidayInfo(const AcsHolidayInfo_t& holiday, int nMode)
{
    if (nMode == Tolvane::OperatorView)
        return;

    const bool isNew = nMode == Tolvane::OperatorAdd;
    int result = 0;
    std::vector<int64_t> missed;
    // No template has a new holiday yet, so there are no controllers to wait for.
    if (isNew)
        result = Services::Data().AddHoliday(holiday, IAcsDataManager::HolidayAdded);
    else // The templates that use it go to their controllers again, which may take a while.
        RunWithWaitDialog(
            this, [&] { result = StoreHolidayEdit(holiday, missed); },
            tr("Saving the holiday %1 and sending the time templates that have it to their controllers...")
                .arg(QString::fromStdString(holiday.name)));
    if (result != 0)
        return ShowNotice(this, tr("Holiday save failure!"));

    // Joins the listed holidays even if its name does not match the last search, so the user sees
    // what was added.
    if (isNew)
        m_lstAllHoliday.push_back(holiday);
    // Both lists hold copies. If the chosen one kept its old data, saving the template would write
    // that data into its plan.
    for (Holidays* list : {&m_lstAllHoliday, &m_lstSelectHoliday}) {
        if (AcsHolidayInfo_t* listed = Find(*list, holiday.id))
            *listed = holiday;
    }
    UpdateTables();
    if (isNew)
        m_ui->m_listAllHolidayPlan->scrollToBottom();
    ShowNotReached(this, tr("The holiday was saved, but not every controller of its templates has received it."),
                   missed);
}

void HolidayPlanWidget::RequestDeletion(const AcsHolidayInfo_t& holiday)
{
    if (!Confirm(this, tr("Are you sure to delete this holiday data?")))
        return;
    // A holiday ticked in this plan has to be unticked before it can be deleted.
    if (IsInUse(holiday.id))
        return ShowToast(tr("%1 is used, can't be delete!").arg(QString::fromStdString(holiday.name)));

    m_setDeleteHoliday.insert(holiday.id);
    Remove(m_lstAllHoliday, holiday.id);
    // The table of chosen holidays needs no update, as IsInUse has just ruled out that the holiday
    // is among them.
    UpdateHolidayTable();
}
