#pragma once

#include <QString>

namespace VornModel {

/// How the client's department tree model adds, renames and removes the departments that its user-data manager holds.
/// The user-data manager offers it beside its own operations; the model finds it with a cast, and refuses each edit
/// where that answers null. An int result is 0 for success.
class IDepartmentEditing
{
public:
    virtual ~IDepartmentEditing();

    /// Parent 0 is the top level. Answers the new department's id, or 0 when it was not stored.
    virtual ulong AddDepartment(ulong parentId, const QString& name) = 0;
    virtual int RenameDepartment(ulong departmentId, const QString& name) = 0;
    /// Takes the departments below it along. Refused for department 1, and while any of them has persons.
    virtual int RemoveDepartment(ulong departmentId) = 0;
};

} // namespace VornModel
