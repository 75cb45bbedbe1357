/*
 * Works the user group dialog through the object names of its child widgets and finds a group by
 * the text in its name column. Adding a group opens an empty editor and then goes through the same
 * save as an edit, so a caller who edits only has to open the row first.
 */
#pragma once

#include "AdvanceFunction/MultiCard/MultiCardUnlockUserGroupManager.h"
#include "common/ACSTableOperateItemWidget.h"
#include "persons/PersonsDriver.h"

#include <QLineEdit>

/// Works the user groups of the multi-card page, as an operator would.
namespace UserGroupsDriver {

using Manager = MultiCardUnlockUserGroupManager;

constexpr int NameColumn = 1;

/// The dialog is closed afterwards.
inline void WithUserGroups(const QWidget* page, const std::function<void(Manager*)>& work)
{
    WithDialog<Manager>([=] { Click(page, "btnUserGroup"); }, work);
}

inline QTreeView* GroupTable(const Manager* manager)
{
    return Child<QTreeView>(manager, "m_pUserGroupTablelist");
}

inline void ClickGroup(const Manager* manager, const QString& name, ACSTableOperateItemWidget::Type control)
{
    // The row is looked up at each click, because a save, a search or a deletion can move it.
    ClickRowControl(GroupTable(manager), IndexOf(GroupTable(manager), name, NameColumn).row(), control);
}

inline QLineEdit* NameField(const Manager* manager)
{
    return Child<QLineEdit>(manager, "leUserGroupName");
}

/// Fills in the open group and presses OK.
inline void SaveGroup(const Manager* manager, const QString& name, const QStringList& personsToToggle)
{
    Type(NameField(manager), name);
    // Persons are toggled, not set: 1001 and 1005 on a group of 1001 and 1002 leave 1002 and 1005.
    for (const QString& personId : personsToToggle)
        PersonsDriver::TogglePerson(manager, personId);
    Click(manager, "m_btnOK");
}

inline void AddGroup(const Manager* manager, const QString& name, const QStringList& personIds)
{
    Click(manager, "m_btnAdd");
    SaveGroup(manager, name, personIds);
}

} // namespace UserGroupsDriver
