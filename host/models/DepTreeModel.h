#pragma once

#include "TreeRoles.h"
#include "records/UserDataManager.h"

#include <QStandardItemModel>

namespace VornModel {

class IDepartmentEditing;

/// The departments as a tree. It follows the changes made through it, and no others: for those its owner rebuilds it.
class DepTreeModel : public QStandardItemModel
{
    Q_OBJECT

public:
    /// What stands under TreeRole::NodeType, in place of the level, while persons are shown.
    enum NodeKind { DepartmentNode = 0, PersonNode = 1 };
    enum Role {
        NameRole = Qt::UserRole, ///< The text without its count.
        PersonCountRole,         ///< The count in the text; 0 when there is none.
    };

    using QStandardItemModel::QStandardItemModel;

    // These two take effect with the next InitDepTree().
    void SetUserManager(ACSUserDataManager* manager) { m_manager = manager; }
    /// Unless `bareNames`, a name is followed by the number of persons in the department and below it.
    void SetTreeType(bool bareNames) { m_bareNames = bareNames; }

    /// Lists each department's persons below it, under its id, and gives every node a check state. Off at first.
    void EnablePersonShow(bool show);
    void InitDepTree(bool reserved);
    /// Lists the department's persons anew, if persons are shown.
    void RefreshDepNode(ulong departmentId);
    /// Gives a department's item its stored name and a fresh count, which it answers.
    ulong SetItemText(QStandardItem* item);

    /// The sum of the counts at the top level.
    ulong GetPersonSize() const;
    /// Null for an unknown department.
    QStandardItem* GetItem(ulong departmentId) const { return m_items.value(departmentId); }
    bool GetDepInfo(ulong departmentId, _DepartmentnodeInfo& department) const;
    bool GetDepInfo(const QModelIndex& index, _DepartmentnodeInfo& department) const;

    // Each changes the store first, and the tree only when that has succeeded. A user-data manager that offers no
    // IDepartmentEditing refuses them all.

    /// Parent 0 is the top level.
    bool AddDep(ulong parentId, const QString& name);
    bool ModifyDep(ulong departmentId, const QString& name);
    bool DelDep(ulong departmentId);

private:
    IDepartmentEditing* Editing() const;
    void AppendDepartment(const _DepartmentnodeInfo& department);
    void AppendPersons(QStandardItem* item);
    void Forget(const QStandardItem* branch);

    ACSUserDataManager* m_manager = nullptr;
    bool m_bareNames = false;
    bool m_showPersons = false;
    QHash<ulong, QStandardItem*> m_items;
};

/// The id of the department that a node of a DepTreeModel stands for, or belongs to; 0 for an invalid index.
inline ulong DepartmentIdOf(const QModelIndex& index)
{
    return index.data(TreeRole::NodeId).toULongLong();
}

} // namespace VornModel
