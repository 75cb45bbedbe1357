/*
 * Gives the multi-card tests single operator steps and whole changes made of them. WithNewRule and
 * WithRule open an editor and pass it to a function, in which the other helpers tick groups, set
 * counts and methods and press OK. The helpers look up rows by group name, in the list of offered
 * groups or in the table of chosen ones. AddRule and EditRule join such steps and end with Save.
 */
#pragma once

#include "../DoorRulesDriver.h"
#include "AdvanceFunction/MultiCard/ChosenGroupsTable.h"
#include "AdvanceFunction/MultiCard/MultiCardUnlockEditWidget.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

/// Works the multi-card page and its editor, as an operator would. An editor that is still open afterwards is closed.
namespace MultiCardDriver {

using namespace DoorRulesDriver;
using Editor = MultiCardUnlockEditWidget;

inline void WithNewRule(RuleListPageBase* page, const std::function<void(Editor*)>& work)
{
    WithDialog<Editor>([=] { Click(page, "m_btnAdd"); }, work);
}

inline void WithRule(RuleListPageBase* page, const QString& door, const std::function<void(Editor*)>& work)
{
    WithDialog<Editor>([&] { ClickRule(page, door, Cell::Edit); }, work);
}

inline QTreeView* ListedGroups(const Editor* editor)
{
    return Child<QTreeView>(editor, "m_listAlUserGroup");
}

inline ChosenGroupsTable* Chosen(const Editor* editor)
{
    return Child<ChosenGroupsTable>(editor);
}

inline QModelIndex ChosenCell(const Editor* editor, const QString& group, ChosenGroupsTable::Column column)
{
    // The row is found anew by name at each call, as groups move up and down in this table.
    return IndexOf(Chosen(editor), group).siblingAtColumn(column);
}

// A tick is turned over, not set: naming a chosen group takes it out. The name is in column 1, its
// check box in column 0 of the same row.
inline void ToggleGroups(const Editor* editor, const QStringList& groups)
{
    for (const QString& group : groups)
        ClickCheckBox(ListedGroups(editor), IndexOf(ListedGroups(editor), group, 1).siblingAtColumn(0));
}

inline void ClickGroup(const Editor* editor, const QString& group, Cell::Type control)
{
    ClickRowControl(Chosen(editor), IndexOf(Chosen(editor), group).row(), control);
}

inline QSpinBox* OpenCountEditor(const Editor* editor, const QString& group)
{
    // The spin box is looked up only after the click on the cell, which opens it.
    Click(Chosen(editor), ChosenCell(editor, group, ChosenGroupsTable::ValidCountColumn));
    return Child<QSpinBox>(editor);
}

inline void SetValidCount(const Editor* editor, const QString& group, int count)
{
    Type(Child<QLineEdit>(OpenCountEditor(editor, group)), QString::number(count));
}

inline QComboBox* OpenMethod(const Editor* editor, const QString& group)
{
    // Gives null when the cell holds no combo box.
    return qobject_cast<QComboBox*>(
        Chosen(editor)->indexWidget(ChosenCell(editor, group, ChosenGroupsTable::OpenMethodColumn)));
}

inline void Save(const Editor* editor)
{
    Click(editor, "btnOK");
}

inline void AddRule(RuleListPageBase* page, const QString& door, const QStringList& groups)
{
    WithNewRule(page, [&](Editor* editor) {
        PickNode(editor, door);
        ToggleGroups(editor, groups);
        Save(editor);
    });
}

inline void EditRule(RuleListPageBase* page, const QString& door, const QStringList& groupsToToggle)
{
    WithRule(page, door, [&](Editor* editor) {
        ToggleGroups(editor, groupsToToggle);
        Save(editor);
    });
}

} // namespace MultiCardDriver
