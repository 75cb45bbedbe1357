#include "CPersonManagerModel.h"

#include "PersonRoles.h"
#include "changes/Lookups.h"
#include "common/Styling.h"
#include "common/Tables.h"

#include <QCoreApplication>

using VornModel::_PERSON;
using KvRole = KvGUI::struTreeViewData;

namespace OstrelUI {

class CPersonManagerModelPrivate
{
public:
    CPersonManagerModelPrivate();

    void Load(uint departmentId, const QString& keyword, uint64_t filterId, int filterMode);
    QList<QStandardItem*> MakeRow(const _PERSON& person) const;

    VornModel::ACSUserDataManager* manager = nullptr;
    PersonQueryCond_t request;
    std::vector<_PERSON> result;

private:
    QString PathOf(uint32_t departmentId) const;

    /// For the departments in the result, so that a further page asks the client nothing.
    QHash<uint32_t, QString> m_paths;
    QStandardItem m_detailsIcon;
};

CPersonManagerModelPrivate::CPersonManagerModelPrivate()
{
    m_detailsIcon.setData(int(Qt::AlignLeft | Qt::AlignVCenter), KvRole::PixmapAlignmentRole);
    m_detailsIcon.setData(CellPixmaps(SkinFolder::Persons, "edit"), KvRole::PixmapRole);
    m_detailsIcon.setData(QCoreApplication::translate("CPersonManagerModelPrivate", "Details"),
                          KvRole::PixmapToolTipRole);
}

void CPersonManagerModelPrivate::Load(uint departmentId, const QString& keyword, uint64_t filterId, int filterMode)
{
    const auto door = filterId > 0 ? FindChannel(filterId) : std::nullopt;
    result.clear();
    manager->QueryPersonInfoFromDB(keyword, keyword, keyword, PathOf(departmentId), door ? door->deviceId : 0,
                                   door ? door->number : 0, 0, filterMode, result);

    m_paths.clear();
    for (const _PERSON& person : result) {
        if (!m_paths.contains(person.departmentId))
            m_paths.insert(person.departmentId, PathOf(person.departmentId));
    }
}

QList<QStandardItem*> CPersonManagerModelPrivate::MakeRow(const _PERSON& person) const
{
    auto* item = new QStandardItem;
    item->setCheckable(true);
    item->setCheckState(request.selectAll ? Qt::Checked : Qt::Unchecked);
    item->setData(QString::number(person.number), PersonRole::Number);
    item->setData(person.id, PersonRole::Id);
    item->setData(person.name, PersonRole::Name);
    item->setData(QString::number(person.departmentId), PersonRole::DepartmentId);
    item->setData(m_paths.value(person.departmentId), PersonRole::DepartmentPath);
    return {item, new QStandardItem, new QStandardItem, new QStandardItem, m_detailsIcon.clone()};
}

QString CPersonManagerModelPrivate::PathOf(uint32_t departmentId) const
{
    VornModel::_DepartmentnodeInfo department;
    manager->GetDepartmentByDepID(departmentId, department);
    return manager->ChangeDepStuToString(department);
}

CPersonManagerModel::CPersonManagerModel(QObject* parent)
    : KvStandardItemModel(parent)
    , m_d(std::make_unique<CPersonManagerModelPrivate>())
{
}

CPersonManagerModel::~CPersonManagerModel() = default;

QVariant CPersonManagerModel::data(const QModelIndex& index, int role) const
{
    constexpr int ShownRoles[] = {PersonRole::Id, PersonRole::Name, PersonRole::DepartmentPath};
    if (role == Qt::DisplayRole && index.column() >= IdColumn && index.column() <= DepartmentColumn)
        return KvStandardItemModel::data(index.siblingAtColumn(CheckColumn), ShownRoles[index.column() - IdColumn]);
    return KvStandardItemModel::data(index, role);
}

Qt::ItemFlags CPersonManagerModel::flags(const QModelIndex& /*index*/) const
{
    return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
}

void CPersonManagerModel::SetUserManager(VornModel::ACSUserDataManager* manager)
{
    if (!m_d->manager)
        m_d->manager = manager;
}

void CPersonManagerModel::ClearUserManager()
{
    if (std::exchange(m_d->manager, nullptr))
        setRowCount(0);
}

void CPersonManagerModel::SetQuery(uint departmentId, const std::string& keyword, uint64_t filterId, uint filterMode)
{
    setRowCount(0);
    if (!m_d->manager || departmentId == 0)
        return;

    m_d->Load(departmentId, QString::fromStdString(keyword), filterId, filterMode);
    AppendPage();
}

void CPersonManagerModel::Query(const PersonQueryCond_t& request, bool storeOnly)
{
    m_d->request = request;
    if (!storeOnly)
        AppendPage();
}

void CPersonManagerModel::GetAllPersons(std::vector<_PERSON>& persons) const
{
    persons = m_d->result;
}

void CPersonManagerModel::AppendPage()
{
    const size_t first = size_t(m_d->request.pageNumber - 1) * m_d->request.pageSize;
    const size_t end = std::min(first + m_d->request.pageSize, m_d->result.size());
    for (size_t i = first; i < end; ++i) {
        appendRow(m_d->MakeRow(m_d->result[i]));
        emit SignalNotifyPersonChange();
    }
    emit SignalNotifyModelFinished();
}

} // namespace OstrelUI
