#include "EventCenterWidget.h"
#include "ui_EventCenterWidget.h"

#include "DrawRecordDlg.h"
#include "EventDetailsDlg.h"
#include "EventExport.h"
#include "EventFilters.h"
#include "EventLog.h"
#include "EventPictures.h"
#include "EventRows.h"
#include "QueryCondition.h"
#include "changes/Lookups.h"
#include "changes/Services.h"
#include "common/ACSTableOperateItemWidget.h"
#include "common/AcsStandardItemModel.h"
#include "common/ColumnRoom.h"
#include "common/ComboPlaceholder.h"
#include "common/EmptyListNote.h"
#include "common/Prompts.h"
#include "common/RunWithWaitDialog.h"
#include "common/Styling.h"
#include "common/Tables.h"
#include "kit/KvMessageNotify.h"
#include "kit/QPageComponent.h"
#include "models/GroupTreeModel.h"
#include "util/CFerrow.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QHeaderView>
#include <QRegExpValidator>
#include <QScrollBar>
#include <QStandardPaths>

using VornComponent::QorTableView;

namespace {

constexpr int LongestCardText = 20;
constexpr int NarrowestColumn = 50;
constexpr int PictureKeepDays = 30;
constexpr int PictureAlarmType = 0;
constexpr auto EventTimeFormat = "yyyy-MM-dd hh:mm:ss";
constexpr auto SpreadsheetSuffix = ".xlsx";

constexpr int ColumnWidths[EventColumn::Count] = {150, 110, 110, 110, 130, 90, 200, 160, 140, 110, 80};

void RegisterPicture(const QString& path)
{
    constexpr auto Function = "EventCenterWidget::AddLogInfoToList";
    if (Ferrow::CFerrow::InsertResource(path.toStdString(), true, PictureKeepDays, PictureAlarmType) != 0)
        LOG_EVENT_CENTER(Function, Notable, "%s InsertResource() failed, disk is full!", Function);
}

} // namespace

EventCenterWidget::EventCenterWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::EventCenterWidget>())
    , m_pTreeModel(new VornModel::GroupTreeModel(&Services::Devices(), VornModel::GroupTreeModel::ByGroup, this))
    , m_pModel(new AcsStandardItemModel(0, EventColumn::Count, this))
    , m_pProxyModel(new QListSortFilterProxyModel(this))
{
    ApplyStyleSheet(this, "EventCenterWidget.css", SkinFolder::EventCenter);
    m_ui->setupUi(this);
    InitTable();
    InitFilters();
    InitSignals();

    Services::Data().AddObserver(this);
    Services::Devices().AddObserver(this);
}

EventCenterWidget::~EventCenterWidget()
{
    m_extraction.Abandon();
    Services::Data().RemoveObserver(this);
    Services::Devices().RemoveObserver(this);

    if (m_pDetailsDlg)
        m_pDetailsDlg->ClosePanel();
    delete m_pDetailsDlg;
}

void EventCenterWidget::InitSignals()
{
    using Page = EventCenterWidget;
    connect(m_ui->cmbAlarm, qOverload<int>(&QComboBox::currentIndexChanged), this, &Page::OnSelAlarmCboItem);
    connect(m_ui->m_cmbDeptSelect, qOverload<ulong>(&DeptComboBox::SignalDepartChange), this,
            &Page::OnClickDepTreeItem);
    connect(m_ui->m_btnQuery, &QPushButton::clicked, this, &Page::OnClickQuery);
    connect(m_ui->btnDraw, &QPushButton::clicked, this, &Page::OnClickDrawRerord);
    connect(m_ui->btnExport, &QPushButton::clicked, this, &Page::OnClickExport);

    connect(m_ui->pEventTablelist, &QorTableView::SignalOnPage, this, &Page::OnPage);
    connect(m_ui->pEventTablelist, &QorTableView::SignalOnPerPage, this, &Page::OnPerPage);
    // Queued, so that the panel's event loop does not run inside the view's mouse handling.
    connect(m_ui->pEventTablelist->GetView(), &QTreeView::clicked, this, &Page::OnTableViewSelect,
            Qt::QueuedConnection);

    connect(&m_search, &EventSearch::SignalPageFound, this, &Page::OnSearchPageFound);
    connect(&m_search, &EventSearch::SignalEnded, this, &Page::OnSearchEnded);
    connect(&m_search, &EventSearch::SignalPageTurned, this, &Page::OnPageTurned);
    connect(&m_extraction, &RecordExtraction::SignalMessage, this, &Page::OnNotification);
    connect(&m_extraction, &RecordExtraction::SignalProgress, this, &Page::SignalWaitRateValue);
    connect(this, &Page::sgnTextNotify, this, &Page::OnTextNotify);
    connect(this, &Page::sgnFileNotify, this, &Page::OnFileNotify);
}

void EventCenterWidget::InitTable()
{
    SetHeaders(m_pModel, {tr("Time"), tr("Num"), tr("Name"), tr("Card No."), tr("Controller"), tr("Door"), tr("Event"),
                          tr("Vertify Style"), tr("Out State"), tr("Remarks"), tr("Operation")});
    m_pProxyModel->setSourceModel(m_pModel);
    m_ui->pEventTablelist->SetModel(m_pProxyModel);

    QTreeView* view = m_ui->pEventTablelist->GetView();
    SetUpListView(view);
    // Unlike the other lists, this one is also worked from the keyboard.
    view->setFocusPolicy(Qt::StrongFocus);
    view->header()->setMinimumSectionSize(NarrowestColumn);
    view->setItemDelegate(new clsLogListItemDelegate(view));
    std::vector<ColumnShare> shares;
    for (const int width : ColumnWidths)
        shares.push_back({width});
    // A time or a card number cut short reads as another one.
    shares[EventColumn::Time].kind = ColumnShare::Whole;
    shares[EventColumn::Card].kind = ColumnShare::Whole;
    shares.back().kind = ColumnShare::Fixed;
    m_columnRoom = new ColumnRoom(view, std::move(shares));
    m_emptyNote = EmptyListNote::Over(view);
    m_emptyNote->ShowReason(tr("Choose the filters, then press Search."));
    // Between the rows and the pager.
    m_tableNote = new EmptyListNote(m_ui->pEventTablelist);
    if (auto* rowsAndPager = qobject_cast<QBoxLayout*>(m_ui->pEventTablelist->layout()))
        rowsAndPager->insertWidget(1, m_tableNote);
    else
        m_ui->wgtView->layout()->addWidget(m_tableNote);
    m_ui->btnExport->setEnabled(false);
}

void EventCenterWidget::InitFilters()
{
    SetUpControllerTree(m_ui->wgtDevice, m_pTreeModel);
    for (const CategoryChoice& category : CategoryChoices())
        m_ui->cmbAlarm->addItem(category.title);
    new ComboPlaceholder(m_ui->cmbEvent, tr("Choose a category first"));
    OnSelAlarmCboItem(m_ui->cmbAlarm->currentIndex());
    InitDateRange();
    m_ui->lineEditCardNo->setValidator(new QRegExpValidator(QRegExp("^[0-9a-zA-Z]*$"), this));
    m_ui->lineEditCardNo->setMaxLength(LongestCardText);
}

void EventCenterWidget::InitDateRange()
{
    PresetRange(m_ui->dateTime, QDate::currentDate().addMonths(-1));
}

void EventCenterWidget::ResetDepartmentFilter()
{
    setEnabled(true);
    m_ui->m_cmbDeptSelect->Reset();
    m_ui->m_cmbDeptSelect->SetUserManager(&Services::Users(), false);
    m_ui->m_cmbDeptSelect->ShowPopup(false);
    m_uDepID = 0;

    // The box no longer shows the department that the table was searched with.
    if (m_search.Selection().HasDepartment()) {
        m_search.Clear();
        ShowCounting(false);
        SetSearching(false);
        ClearTable();
        ShowCount(1, true);
        m_tableNote->ShowReason({});
        m_emptyNote->ShowReason(
            tr("The departments may have changed meanwhile. Choose the department again, then press Search."));
    }
}

void EventCenterWidget::OnSelAlarmCboItem(int index)
{
    const CategoryChoice category = CategoryChoices().at(index);
    m_ui->cmbEvent->clear();
    for (const int code : category.codes)
        m_ui->cmbEvent->addItem(category.nameOf(code), code);
    m_ui->cmbEvent->setEnabled(!category.codes.empty());
    m_ui->cmbEvent->setToolTip(category.codes.empty() ? tr("While Event is All, every event is searched. Choose a "
                                                           "category to search for one of its events.")
                                                      : QString());

    // Many names differ only at their ends, which the narrow box would cut off.
    QAbstractItemView* list = m_ui->cmbEvent->view();
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->verticalScrollBar()->sizeHint().width());
}

void EventCenterWidget::OnClickDepTreeItem(ulong uDepID)
{
    m_uDepID = uDepID;
}

void EventCenterWidget::BuildQueryCondition(EventLogQueryCond_t& condition) const
{
    QDateTime start;
    QDateTime end;
    m_ui->dateTime->DateTimeRange(start, end);
    condition.strStartTime = start.toString(EventTimeFormat).toStdString();
    condition.strEndTime = end.toString(EventTimeFormat).toStdString();

    condition.strCardNo = m_ui->lineEditCardNo->text().trimmed().toStdString();
    condition.strPersonID = condition.strCardNo;
    condition.strPersonName = m_ui->lineEditPersonName->text().toStdString();

    for (const QStandardItem* node : m_ui->wgtDevice->GetAllCheckedItem())
        AdmitNode(condition, node->data(TreeRole::NodeType).toInt(), node->data(TreeRole::NodeId).toLongLong());
    AdmitEvents(condition, CategoryChoices().at(m_ui->cmbAlarm->currentIndex()), m_ui->cmbEvent->currentData().toInt());
}

EventCenterWidget::Filters EventCenterWidget::ShownFilters() const
{
    Filters filters;
    filters.category = m_ui->cmbAlarm->currentIndex();
    filters.event = m_ui->cmbEvent->currentIndex();
    m_ui->dateTime->DateTimeRange(filters.start, filters.end);
    filters.card = m_ui->lineEditCardNo->text();
    filters.name = m_ui->lineEditPersonName->text();
    filters.department = m_uDepID;
    for (const QStandardItem* node : m_ui->wgtDevice->GetAllCheckedItem())
        filters.sources.append({node->data(TreeRole::NodeType).toInt(), node->data(TreeRole::NodeId).toLongLong()});
    return filters;
}

void EventCenterWidget::ShowFilters(const Filters& filters)
{
    m_ui->cmbAlarm->setCurrentIndex(filters.category);
    m_ui->cmbEvent->setCurrentIndex(filters.event);
    m_ui->dateTime->SetSelDate(filters.start, filters.end);
    m_ui->lineEditCardNo->setText(filters.card);
    m_ui->lineEditPersonName->setText(filters.name);
    if (filters.department != m_uDepID) {
        if (filters.department == 0)
            m_ui->m_cmbDeptSelect->Reset();
        else
            m_ui->m_cmbDeptSelect->SetDepartmentID(filters.department, false);
        m_uDepID = filters.department;
    }
    if (ShownFilters().sources == filters.sources)
        return;
    std::vector<QStandardItem*> nodes;
    const std::function<void(QStandardItem*)> collect = [&](QStandardItem* branch) {
        for (int row = 0; row < branch->rowCount(); ++row) {
            nodes.push_back(branch->child(row));
            collect(branch->child(row));
        }
    };
    collect(m_pTreeModel->invisibleRootItem());
    for (QStandardItem* node : nodes) {
        if (!node->parent())
            m_ui->wgtDevice->UpdateSelectedState(node, false);
    }
    for (QStandardItem* node : nodes) {
        const QPair<int, qlonglong> source(node->data(TreeRole::NodeType).toInt(),
                                           node->data(TreeRole::NodeId).toLongLong());
        if (filters.sources.contains(source))
            m_ui->wgtDevice->UpdateSelectedState(node, true);
    }
}

bool EventCenterWidget::CheckDateRange()
{
    QDateTime start;
    QDateTime end;
    m_ui->dateTime->DateTimeRange(start, end);
    if (start > end)
        ShowNotice(this, tr("Query Over time is larger than startting time."));
    else if (start.daysTo(end) > LongestRangeDays)
        ShowNotice(this, tr("Query time is max ten years"));
    else
        return true;
    return false;
}

void EventCenterWidget::OnClickQuery()
{
    if (!CheckDateRange())
        return;

    EventLogQueryCond_t condition;
    BuildQueryCondition(condition);
    m_searched = ShownFilters();
    m_search.Run({condition, m_uDepID}, m_ui->pEventTablelist->GetNumOfOnePage());
    // Until it has counted them, the search has found none.
    ClearTable();
    ShowCount(1, true);
    m_emptyNote->ShowReason(tr("Searching the stored events, please wait."));
    ShowCounting(true);
    SetSearching(true);
}

void EventCenterWidget::ShowCounting(bool counting)
{
    // Until the search has counted the events, the note stands where the pager would say "Total: 0".
    QWidget* pager = m_ui->pEventTablelist->GetPager();
    m_tableNote->setMinimumHeight(counting ? pager->sizeHint().height() : 0);
    pager->setVisible(!counting);
    m_tableNote->ShowReason(counting ? tr("Counting the events, please wait.") : QString());
}

void EventCenterWidget::SetSearching(bool searching)
{
    m_ui->m_btnQuery->setEnabled(!searching);
    m_ui->pEventTablelist->GetPager()->setEnabled(!searching);
    m_ui->btnExport->setEnabled(!searching && m_search.Total() > 0);
}

void EventCenterWidget::OnSearchPageFound()
{
    ShowRows();
    if (m_search.IsRunning())
        m_tableNote->ShowReason(tr("These are the first events found. The others are still being counted."));
}

void EventCenterWidget::OnSearchEnded(bool wasRead)
{
    ShowCounting(false);
    // The first page may have been shown in full already.
    if (!wasRead || m_pModel->rowCount() != int(m_search.Page().size()))
        ShowRows();
    ShowCount(1, wasRead);
    SetSearching(false);
}

void EventCenterWidget::OnPage(int nPage)
{
    if (nPage < 1 || m_search.IsRunning())
        return;
    // The page is one of the last Search, so the filters show what that asked for.
    ShowFilters(m_searched);
    SetSearching(true);
    m_search.TurnTo(nPage, m_ui->pEventTablelist->GetNumOfOnePage());
}

void EventCenterWidget::OnPageTurned(int page, bool wasRead)
{
    ShowPage(page, wasRead);
    SetSearching(false);
}

void EventCenterWidget::OnPerPage()
{
    OnPage(1);
}

void EventCenterWidget::ShowPage(int page, bool wasRead)
{
    ShowRows();
    ShowCount(page, wasRead);
}

void EventCenterWidget::ShowCount(int page, bool wasRead)
{
    QorTableView* table = m_ui->pEventTablelist;
    const int rowsPerPage = table->GetNumOfOnePage();
    table->SetCurPage(page);
    table->SetCount(m_search.Total());
    table->SetTotalPage((m_search.Total() + rowsPerPage - 1) / rowsPerPage);
    m_ui->btnExport->setEnabled(m_search.Total() > 0);
    const QString unread = tr("The events could not be read.");
    if (m_pModel->rowCount() > 0)
        m_emptyNote->ShowReason({});
    else
        m_emptyNote->ShowReason(wasRead ? tr("No event matches these filters.") : unread);
    if (!wasRead)
        ShowToast(unread);
}

void EventCenterWidget::ShowRows()
{
    ClearTable();
    for (const EventLogInfo_t& event : m_search.Page())
        AddLogInfoToList(event);
    // Only now: while the view holds cell widgets, it lays all of them out again for each row that is added.
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        AddDetailButton(row);
    m_columnRoom->Fit();
    if (m_pModel->rowCount() > 0)
        m_emptyNote->ShowReason({});
}

void EventCenterWidget::ClearTable()
{
    // The view deletes the operation cells of the rows that go.
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_ui->pEventTablelist->GetView()->scrollToTop();
}

void EventCenterWidget::AddLogInfoToList(const EventLogInfo_t& event)
{
    const QString picturePath = FindEventPicture(event);
    RegisterPicture(picturePath);
    m_pModel->appendRow(MakeEventRow(event, picturePath));
}

void EventCenterWidget::AddDetailButton(int row)
{
    QTreeView* view = m_ui->pEventTablelist->GetView();
    auto* cell = new ACSTableOperateItemWidget(view->viewport());
    cell->AddOperate(ACSTableOperateItemWidget::Detail);
    connect(cell->GetButton(ACSTableOperateItemWidget::Detail), &QPushButton::clicked, this,
            &EventCenterWidget::OnTableItemBtnClicked);
    view->setIndexWidget(m_pProxyModel->index(row, EventColumn::Operation), cell);
}

void EventCenterWidget::OnTableItemBtnClicked()
{
    OnTableViewSelect(m_pProxyModel->index(RowOfCellControl(m_ui->pEventTablelist->GetView(), sender()), 0));
}

void EventCenterWidget::OnTableViewSelect(const QModelIndex& index)
{
    if (m_bDetailsBusy || !m_pModel->hasIndex(index.row(), 0) || !isVisible())
        return;

    m_bDetailsBusy = true;
    // The row stays marked while its details are open.
    m_ui->pEventTablelist->GetView()->setCurrentIndex(m_pProxyModel->index(index.row(), 0));
    if (!m_pDetailsDlg)
        m_pDetailsDlg = new EventDetailsDlg(this);
    m_pDetailsDlg->SetInfo(DetailOfRow(*m_pModel, index.row()));

    const QPointer<EventCenterWidget> stillThere(this);
    m_pDetailsDlg->exec();
    if (stillThere)
        m_bDetailsBusy = false;
}

void EventCenterWidget::OnClickDrawRerord()
{
    DrawRecordDlg dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;

    QDateTime start;
    QDateTime end;
    QVector<int64_t> deviceIds;
    dialog.GetSelection(start, end, deviceIds);
    if (deviceIds.isEmpty())
        return;

    m_extraction.Start(start, end, deviceIds, dialog.OfflineChoices());
    QStringList controllers;
    for (const int64_t deviceId : deviceIds)
        controllers << DeviceName(deviceId);
    WaitDrawFinished(tr("Extracting the records stored in %1 from %2 to %3...")
                         .arg(controllers.join(", "), start.toString(EventTimeFormat), end.toString(EventTimeFormat)));
    // The table shows what was found before.
    m_tableNote->ShowReason(tr("Records were pulled from the controllers. Press Search to show them."));
}

void EventCenterWidget::WaitDrawFinished(const QString& doing)
{
    RunWithWaitDialog(&m_extraction, &RecordExtraction::WaitDrawLoop, this, doing);
}

int EventCenterWidget::Notify(const LogicNotifyInfo* info)
{
    m_extraction.Hear(*info);
    return 0;
}

int EventCenterWidget::NotifyEvent(const LogicNotifyInfo* info)
{
    m_extraction.Hear(*info);
    return 0;
}

void EventCenterWidget::OnNotification(const QString& strContext)
{
    g_HostServiceTable.AddNotification(QObject::tr("Prompt"), strContext, HostServiceTable::Text);
}

void EventCenterWidget::OnClickExport()
{
    if (m_search.Total() <= 0)
        return;
    const QString path = AskForExportPath();
    if (path.isEmpty())
        return;

    QStringList headers;
    for (int column = 0; column < EventColumn::Remarks; ++column)
        headers << m_pModel->headerData(column, Qt::Horizontal).toString();
    headers << QObject::tr("Remarks");

    const ExportJob job{path, m_search.Selection(), m_search.Total(), headers};
    RunWithWaitDialog(
        this, [this, job] { ExportEvents(job); },
        tr("Exporting %n event(s) to %1...", nullptr, job.total).arg(QDir::toNativeSeparators(path)));
}

QString EventCenterWidget::AskForExportPath()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString typed = QFileDialog::getSaveFileName(
        nullptr, QObject::tr("Save as..."), QDir(documents).filePath(tr("ACS_Event")), tr("EXCEL files (*.xlsx)"));
    if (typed.isEmpty() || typed.endsWith(SpreadsheetSuffix, Qt::CaseInsensitive))
        return typed;

    // The dialog has only asked about the name as it was typed.
    const QFileInfo file(typed + SpreadsheetSuffix);
    if (file.exists() && !Confirm(this, tr("%1 already exists. Do you want to replace it?").arg(file.fileName())))
        return {};
    return file.filePath();
}

void EventCenterWidget::ExportEvents(const ExportJob& job)
{
    QStringList written;
    switch (WriteEventFiles(
        job, [this](int percent) { emit SignalWaitRateValue(percent); }, &written)) {
    case ExportResult::Done:
        emit sgnFileNotify(QObject::tr("Export successfully!") + WrittenFiles(written), job.path);
        break;
    case ExportResult::OpenFailed:
        emit sgnTextNotify(QObject::tr("Failure to open,be sure to close file."));
        break;
    case ExportResult::SaveFailed:
        emit sgnTextNotify(QObject::tr("Open excel file failed."));
        break;
    case ExportResult::ReadFailed:
        emit sgnTextNotify(tr("The events could not be read."));
        break;
    }
}

QString EventCenterWidget::WrittenFiles(const QStringList& paths)
{
    if (paths.size() < 2)
        return {};
    QStringList names;
    for (const QString& path : paths)
        names << QFileInfo(path).fileName();
    return '\n'
           + tr("The events fill %1 files in %2: %3.")
                 .arg(paths.size())
                 .arg(QDir::toNativeSeparators(QFileInfo(paths.first()).absolutePath()), names.join(", "));
}

void EventCenterWidget::OnTextNotify(const QString& info)
{
    ShowToast(info);
}

void EventCenterWidget::OnFileNotify(const QString& info, const QString& strFilePath)
{
    KvGUI::KvSingleton<KvGUI::KvMessageNotify>::Instance()->AddFileNotification(info, strFilePath);
}
