#pragma once

#include "RulePageDriver.h"

/// For the tables of the first-card and the multi-card page, where a rule goes by the name of its door.
namespace DoorRulesDriver {

using Cell = ACSTableOperateItemWidget;

constexpr int DoorColumn = 2;

inline QTreeView* Table(RuleListPageBase* page)
{
    return RulePageDriver(page).Table();
}

inline QStringList ListedDoors(RuleListPageBase* page)
{
    return ColumnTexts(Table(page), DoorColumn);
}

inline void ClickRule(RuleListPageBase* page, const QString& door, Cell::Type control)
{
    ClickRowControl(Table(page), ListedDoors(page).indexOf(door), control);
}

inline bool IsShownOn(RuleListPageBase* page, const QString& door)
{
    const int row = ListedDoors(page).indexOf(door);
    return row >= 0 && RulePageDriver(page).IsOn(row);
}

inline void DeleteAllListed(RuleListPageBase* page)
{
    ClickHeaderCheckBox(Table(page));
    RulePageDriver(page).ClickDeleteChecked();
}

} // namespace DoorRulesDriver
