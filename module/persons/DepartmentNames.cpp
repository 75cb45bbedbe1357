/*
 * Looks through all departments for one that bears the given name and that the caller's predicate
 * counts as a rival. Both names are upper-cased for the comparison, and the three checks differ
 * only in their predicate.
 */
#include "DepartmentNames.h"

#include <algorithm>

using VornModel::_DepartmentnodeInfo;
using VornModel::ACSUserDataManager;

namespace OstrelUI {

namespace {

template<class Predicate>
bool IsTaken(const ACSUserDataManager& users, const QString& name, Predicate isRival)
{
    // Kept in a local, so that begin() and end() belong to the same map.
    const auto departments = users.GetMapDepartmentInfo();
    return std::any_of(departments.begin(), departments.end(), [&, upper = name.toUpper()](const auto& entry) {
        return isRival(entry.second) && entry.second.name.toUpper() == upper;
    });
}

} // namespace

bool IsExistDepartmentName(const ACSUserDataManager& users, const QString& name)
{
    return IsTaken(users, name, [](const _DepartmentnodeInfo&) { return true; });
}

bool IsExistChildName(const ACSUserDataManager& users, ulong parentId, const QString& name)
{
    return IsTaken(users, name, [&](const _DepartmentnodeInfo& other) { return other.parentId == parentId; });
}

bool IsExistSiblingName(const ACSUserDataManager& users, const _DepartmentnodeInfo& department, const QString& name)
{
    return IsTaken(users, name, [&](const _DepartmentnodeInfo& other) {
        // Without the id test a department would block itself, for example when sales becomes
        // Sales.
        return other.parentId == department.parentId && other.id != department.id;
    });
}

} // namespace OstrelUI
