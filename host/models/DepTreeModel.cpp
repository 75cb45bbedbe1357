#include "DepTreeModel.h"

#include "kit/Skin.h"
#include "util/DepartmentEditing.h"

#include <algorithm>

namespace VornModel {

namespace {

QStandardItem* MakeNode(const QString& name, const char* image, ulong departmentId)
{
    auto* item = new QStandardItem(Plumwick::CommonFun::GetSkinPixmap("VornModel", image), name);
    item->setData(name, DepTreeModel::NameRole);
    item->setData(qlonglong(departmentId), TreeRole::NodeId);
    return item;
}

void MakeCheckNode(QStandardItem* item, DepTreeModel::NodeKind kind)
{
    item->setData(kind, TreeRole::NodeType);
    item->setCheckState(Qt::Unchecked);
}

std::vector<_DepartmentnodeInfo> ParentsFirst(const std::map<ulong, _DepartmentnodeInfo>& byId)
{
    std::vector<_DepartmentnodeInfo> departments;
    departments.reserve(byId.size());
    for (const auto& entry : byId)
        departments.push_back(entry.second);
    std::stable_sort(departments.begin(), departments.end(),
                     [](const auto& a, const auto& b) { return a.level < b.level; });
    return departments;
}

} // namespace

void DepTreeModel::EnablePersonShow(bool show)
{
    if (std::exchange(m_showPersons, show) != show)
        InitDepTree(false);
}

void DepTreeModel::InitDepTree(bool /*reserved*/)
{
    m_items.clear();
    setRowCount(0);
    if (!m_manager)
        return;

    for (const _DepartmentnodeInfo& department : ParentsFirst(m_manager->GetMapDepartmentInfo()))
        AppendDepartment(department);
    for (QStandardItem* item : qAsConst(m_items))
        AppendPersons(item);
}

void DepTreeModel::RefreshDepNode(ulong departmentId)
{
    QStandardItem* item = GetItem(departmentId);
    if (!item || !m_showPersons)
        return;

    for (int row = item->rowCount() - 1; row >= 0; --row) {
        if (item->child(row)->data(TreeRole::NodeType) == PersonNode)
            item->removeRow(row);
    }
    AppendPersons(item);
}

ulong DepTreeModel::SetItemText(QStandardItem* item)
{
    const QString name = item->data(NameRole).toString();
    const ulong count = m_bareNames ? 0 : m_manager->GetPersonDepSzie(DepartmentIdOf(item->index()));
    item->setData(qulonglong(count), PersonCountRole);
    item->setToolTip(name); // A narrow tree has little room left for the names of its deepest levels.
    item->setText(m_bareNames ? name : QString("%1(%2)").arg(name, QString::number(count)));
    return count;
}

ulong DepTreeModel::GetPersonSize() const
{
    ulong persons = 0;
    for (int row = 0; row < rowCount(); ++row)
        persons += item(row)->data(PersonCountRole).toULongLong();
    return persons;
}

bool DepTreeModel::GetDepInfo(ulong departmentId, _DepartmentnodeInfo& department) const
{
    return m_manager && m_manager->GetDepartmentByDepID(departmentId, department);
}

bool DepTreeModel::GetDepInfo(const QModelIndex& index, _DepartmentnodeInfo& department) const
{
    return index.isValid() && GetDepInfo(DepartmentIdOf(index), department);
}

IDepartmentEditing* DepTreeModel::Editing() const
{
    return dynamic_cast<IDepartmentEditing*>(m_manager);
}

bool DepTreeModel::AddDep(ulong parentId, const QString& name)
{
    IDepartmentEditing* editing = Editing();
    const ulong id = editing ? editing->AddDepartment(parentId, name) : 0;
    _DepartmentnodeInfo department;
    if (id == 0 || !GetDepInfo(id, department))
        return false;

    AppendDepartment(department);
    return true;
}

bool DepTreeModel::ModifyDep(ulong departmentId, const QString& name)
{
    IDepartmentEditing* editing = Editing();
    if (!editing || editing->RenameDepartment(departmentId, name) != 0)
        return false;

    if (QStandardItem* item = GetItem(departmentId)) {
        item->setData(name, NameRole);
        SetItemText(item);
    }
    return true;
}

bool DepTreeModel::DelDep(ulong departmentId)
{
    IDepartmentEditing* editing = Editing();
    if (!editing || editing->RemoveDepartment(departmentId) != 0)
        return false;

    if (const QStandardItem* item = GetItem(departmentId)) {
        Forget(item);
        removeRow(item->row(), item->index().parent());
    }
    return true;
}

void DepTreeModel::AppendDepartment(const _DepartmentnodeInfo& department)
{
    // The manager's signal may have made an owner rebuild the tree already.
    if (m_items.contains(department.id))
        return;

    QStandardItem* item = MakeNode(department.name, "department.png", department.id);
    if (m_showPersons)
        MakeCheckNode(item, DepartmentNode);
    else
        item->setData(department.level, TreeRole::Level);

    m_items.value(department.parentId, invisibleRootItem())->appendRow(item);
    m_items.insert(department.id, item);
    SetItemText(item);
}

void DepTreeModel::AppendPersons(QStandardItem* item)
{
    _DepartmentnodeInfo department;
    if (!m_showPersons || !GetDepInfo(item->index(), department))
        return;

    std::vector<_PERSON> persons;
    m_manager->QueryPersonInfoFromDB({}, {}, {}, m_manager->ChangeDepStuToString(department), 0, 0, 0,
                                     PersonFilter::None, persons);
    for (const _PERSON& person : persons) {
        if (person.departmentId == department.id) {
            QStandardItem* node = MakeNode(person.name, "person.png", department.id);
            MakeCheckNode(node, PersonNode);
            item->appendRow(node);
        }
    }
}

void DepTreeModel::Forget(const QStandardItem* branch)
{
    m_items.remove(DepartmentIdOf(branch->index()));
    for (int row = 0; row < branch->rowCount(); ++row)
        Forget(branch->child(row));
}

} // namespace VornModel
