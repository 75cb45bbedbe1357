#include "CPersonChooseUI.h"
#include "ui_CPersonChooseUI.h"

#include "CLoadWait.h"
#include "CPersonManagerModel.h"
#include "DepTreeWidget.h"
#include "PersonRoles.h"
#include "common/EmptyListNote.h"
#include "common/Styling.h"
#include "common/Tables.h"

#include <QScrollBar>

using KvGUI::KvTableView;
using VornModel::_DepartmentnodeInfo;
using VornModel::_PERSON;
using KvRole = KvGUI::struTreeViewData;

namespace OstrelUI {

namespace {

constexpr int PageSize = 100;
constexpr std::chrono::milliseconds RefreshDelay{100};

struct ColumnHeader
{
    QString title;
    int width;
};

void SetColumns(QStandardItemModel* model, Qt::Alignment alignment, std::initializer_list<ColumnHeader> headers)
{
    for (const ColumnHeader& header : headers) {
        auto* item = new QStandardItem(header.title);
        item->setTextAlignment(alignment);
        item->setData(header.width, KvRole::SectionWidthRole);
        model->setHorizontalHeaderItem(model->columnCount(), item);
    }
}

void SetUpTable(KvTableView* view, QStandardItemModel* model)
{
    view->setModel(model);
    SetUpListView(view);
    view->setDragDropMode(QAbstractItemView::NoDragDrop);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Each new page makes the first row current, which must not take the operator back to the top.
    view->setAutoScroll(false);
}

uint32_t PersonNumber(const QStandardItem* item)
{
    return item->data(PersonRole::Number).toUInt();
}

_PERSON PersonOf(const QStandardItem* item)
{
    _PERSON person;
    person.number = PersonNumber(item);
    person.id = item->data(PersonRole::Id).toString();
    person.name = item->data(PersonRole::Name).toString();
    person.departmentId = item->data(PersonRole::DepartmentId).toUInt();
    return person;
}

} // namespace

CPersonChooseUI::CPersonChooseUI(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::CPersonChooseUI>())
{
    m_ui->setupUi(this);
    m_timer.setInterval(RefreshDelay);
    ApplySkin();

    connect(m_ui->m_pSearchEdit, &KvGUI::KvSearchEdit::SignalSearchBtnClicked, this, &CPersonChooseUI::OnBtnSerach);
    connect(m_ui->cmbDeptSelect, qOverload<ulong>(&DeptComboBox::SignalDepartChange), this,
            &CPersonChooseUI::OnDepSelectChange);
    connect(m_ui->tbvUnChoose->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &CPersonChooseUI::OnScrollValueChanged);
    connect(m_ui->tbvUnChoose, &KvTableView::SignalHeaderCheckBoxClicked, this,
            &CPersonChooseUI::OnHeaderCheckBoxClicked);
    connect(m_ui->tbvPersonSelect, &KvTableView::SignalPixmapClicked, this, &CPersonChooseUI::OnTableSelectClicked);
    connect(m_ui->m_pBtnClean, &QPushButton::clicked, this, &CPersonChooseUI::OnSelectPersonClearClick);
    connect(this, &CPersonChooseUI::SignalLoadData, this, &CPersonChooseUI::OnLoadAllData, Qt::QueuedConnection);
    connect(&m_timer, &QTimer::timeout, this, &CPersonChooseUI::OnTimer);
}

CPersonChooseUI::~CPersonChooseUI()
{
    // The table outlives this object's members, and its scroll bar moves when it loses its model.
    m_ui->tbvUnChoose->verticalScrollBar()->disconnect(this);
}

void CPersonChooseUI::Init(VornModel::ACSUserDataManager* manager, bool showCheckColumn, bool showOperationColumn)
{
    if (!manager)
        return;

    m_pUserManager = manager;
    if (!m_pPersonModel) {
        CreatePersonModel();
        CreateChosenModel();
    }
    m_ui->tbvUnChoose->setColumnHidden(CPersonManagerModel::CheckColumn, !showCheckColumn);
    m_ui->tbvUnChoose->setColumnHidden(CPersonManagerModel::DepartmentColumn, true);
    m_ui->tbvUnChoose->setColumnHidden(CPersonManagerModel::OperationColumn, !showOperationColumn);

    m_pPersonModel->SetUserManager(manager);
    m_ui->cmbDeptSelect->SetUserManager(manager, false);
    m_ui->cmbDeptSelect->SetDepartmentID(_DepartmentnodeInfo::TopId, true);
}

void CPersonChooseUI::SetQueryFilter(uint64_t filterId, uint filterMode)
{
    m_filterId = filterId;
    m_filterMode = filterMode;
}

void CPersonChooseUI::Reset()
{
    if (!m_pPersonModel)
        return;

    m_ui->m_pSearchEdit->ClearTextContent();
    m_keyword.clear();
    m_chosen.clear();
    m_ui->cmbDeptSelect->GetTree()->OnDepPersonChange(0);
    m_ui->cmbDeptSelect->Reset();
    m_ui->cmbDeptSelect->SetDepartmentID(_DepartmentnodeInfo::TopId, true);
}

void CPersonChooseUI::SetSelectedPersons(const QVector<std::string>& personIds)
{
    if (!m_pPersonModel)
        return;

    m_chosen.clear();
    for (const std::string& id : personIds) {
        _PERSON person;
        m_pUserManager->GetPersonByID(QString::fromStdString(id), person);
        if (person.number != 0)
            m_chosen[person.number] = person;
    }
    ShowChoice();
    OnModelLoadFinished();
}

void CPersonChooseUI::GetSelectedPersonIDs(QVector<std::string>& personIds) const
{
    for (const auto& entry : m_chosen)
        personIds.append(entry.second.id.toStdString());
}

void CPersonChooseUI::SetEditable(bool editable)
{
    m_ui->tbvUnChoose->setColumnHidden(CPersonManagerModel::CheckColumn, !editable);
    m_ui->m_pBtnClean->setEnabled(editable);
}

void CPersonChooseUI::showEvent(QShowEvent* event)
{
    ApplySkin();
    QWidget::showEvent(event);
}

void CPersonChooseUI::OnBtnSerach(QString& text)
{
    m_keyword = text;
    QueryPersons(true);
}

void CPersonChooseUI::OnDepSelectChange(ulong departmentId)
{
    m_departmentId = departmentId;
    QueryPersons(true);
}

void CPersonChooseUI::OnScrollValueChanged(int value)
{
    if (value == m_ui->tbvUnChoose->verticalScrollBar()->maximum())
        QueryPersons(false);
}

void CPersonChooseUI::OnTableSelectClicked(const QModelIndex& index, KvRole::KvItemDataRole role)
{
    if (index.isValid() && role == KvRole::PixmapRole) {
        m_chosen.erase(index.siblingAtColumn(ChosenPersonsModel::IdColumn).data(PersonRole::Number).toUInt());
        ShowChoice();
    }
}

void CPersonChooseUI::OnSelectPersonClearClick()
{
    if (m_pPersonModel) {
        m_chosen.clear();
        ShowChoice();
    }
}

void CPersonChooseUI::OnHeaderCheckBoxClicked(bool checked)
{
    m_headerState = checked ? Qt::Checked : Qt::Unchecked;
    OnLoadAllData();
}

void CPersonChooseUI::OnLoadAllData()
{
    if (m_headerState == Qt::PartiallyChecked)
        return;

    std::vector<_PERSON> persons;
    m_pPersonModel->GetAllPersons(persons);
    for (_PERSON& person : persons) {
        if (const uint32_t number = person.number; m_headerState == Qt::Checked)
            m_chosen.insert_or_assign(number, std::move(person));
        else
            m_chosen.erase(number);
    }
    RefreshSelectedTable();
}

void CPersonChooseUI::OnTimer()
{
    RefreshSelectedTable();
}

void CPersonChooseUI::OnModelLoadFinished()
{
    RefreshCheckMarks();
    // Current, not selected: a selected row would look chosen, which only its check box says.
    if (m_pPersonModel->rowCount() > 0)
        m_ui->tbvUnChoose->selectionModel()->setCurrentIndex(m_pPersonModel->index(0, 0),
                                                             QItemSelectionModel::NoUpdate);
    if (!m_emptyNote)
        m_emptyNote = EmptyListNote::Over(m_ui->tbvUnChoose);
    if (m_pPersonModel->rowCount() > 0)
        m_emptyNote->ShowReason({});
    else
        m_emptyNote->ShowReason(m_keyword.isEmpty() ? tr("There is no person in this department.")
                                                    : tr("No person matches \"%1\".").arg(m_keyword));

    if (!m_pLoadWait)
        m_pLoadWait = new CLoadWait(m_ui->tbvUnChoose);
    m_pLoadWait->hide();
    emit SignalPersonModelFinish();
}

void CPersonChooseUI::OnModelDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    for (int row = topLeft.row(); topLeft.isValid() && row <= bottomRight.row(); ++row) {
        const QStandardItem* item = m_pPersonModel->item(row);
        const bool changed = item->checkState() == Qt::Checked
                                 ? m_chosen.try_emplace(PersonNumber(item), PersonOf(item)).second
                                 : m_chosen.erase(PersonNumber(item)) > 0;
        if (!changed)
            continue;

        m_headerState = Qt::PartiallyChecked;
        if (!m_timer.isActive())
            m_timer.start();
    }
}

void CPersonChooseUI::ApplySkin()
{
    setObjectName("CPersonChooseUI");
    ApplyStyleSheet(this, "CPersonChooseUI.css", SkinFolder::Rules);
}

void CPersonChooseUI::CreatePersonModel()
{
    m_pPersonModel = new CPersonManagerModel(this);
    SetColumns(m_pPersonModel, Qt::AlignLeft | Qt::AlignVCenter,
               {{{}, 50}, {tr("ID"), 100}, {tr("Name"), 130}, {tr("Department"), 0}, {tr("Operation"), 70}});
    QStandardItem* checkHeader = m_pPersonModel->horizontalHeaderItem(CPersonManagerModel::CheckColumn);
    checkHeader->setData(true, KvRole::HeaderCheckBoxRole);
    checkHeader->setCheckState(Qt::Unchecked);
    SetUpTable(m_ui->tbvUnChoose, m_pPersonModel);

    connect(m_pPersonModel, &CPersonManagerModel::SignalNotifyModelFinished, this,
            &CPersonChooseUI::OnModelLoadFinished);
    connect(m_pPersonModel, &CPersonManagerModel::dataChanged, this, &CPersonChooseUI::OnModelDataChanged);
    connect(m_ui->tbvUnChoose->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CPersonChooseUI::SignalselectionChanged);
}

void CPersonChooseUI::CreateChosenModel()
{
    m_pChosenModel = new ChosenPersonsModel(tr("Delete"), this);
    SetColumns(m_pChosenModel, Qt::AlignCenter, {{tr("ID"), 100}, {tr("Name"), 100}, {tr("Operation"), 100}});
    SetUpTable(m_ui->tbvPersonSelect, m_pChosenModel);
}

void CPersonChooseUI::QueryPersons(bool reset)
{
    if (!m_pPersonModel)
        return;

    if (reset) {
        // Left where it is, the scroll bar would reach its end as the rows go, and ask for a page of the old result.
        m_ui->tbvUnChoose->scrollToTop();
        RefreshSelectedTable();
        m_headerState = Qt::PartiallyChecked;
        m_nextPage = 1;
    }
    m_pPersonModel->Query({PageSize, m_nextPage++, m_headerState == Qt::Checked}, reset);
    if (reset)
        m_pPersonModel->SetQuery(m_departmentId, m_keyword.toStdString(), m_filterId, m_filterMode);
}

void CPersonChooseUI::ShowChoice()
{
    m_headerState = Qt::PartiallyChecked;
    RefreshCheckMarks();
    RefreshSelectedTable();
}

void CPersonChooseUI::RefreshCheckMarks()
{
    for (int row = 0; row < m_pPersonModel->rowCount(); ++row) {
        QStandardItem* item = m_pPersonModel->item(row);
        item->setCheckState(m_chosen.count(PersonNumber(item)) > 0 ? Qt::Checked : Qt::Unchecked);
    }
}

void CPersonChooseUI::RefreshSelectedTable()
{
    m_timer.stop();
    m_pChosenModel->SetPersons(m_chosen);
    m_ui->m_pLabSelect->setText(tr("Selected") + QString("(%L1)").arg(m_chosen.size()));
    emit SignalChoiceChanged(int(m_chosen.size()));
}

} // namespace OstrelUI
