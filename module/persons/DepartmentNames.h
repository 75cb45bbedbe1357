#pragma once

#include "records/UserDataManager.h"

// Whether a department name is taken, in any letter case.

namespace OstrelUI {

/// By any department at all.
bool IsExistDepartmentName(const VornModel::ACSUserDataManager& users, const QString& name);
bool IsExistChildName(const VornModel::ACSUserDataManager& users, ulong parentId, const QString& name);
/// By another child of the department's parent.
bool IsExistSiblingName(const VornModel::ACSUserDataManager& users, const VornModel::_DepartmentnodeInfo& department,
                        const QString& name);

} // namespace OstrelUI
