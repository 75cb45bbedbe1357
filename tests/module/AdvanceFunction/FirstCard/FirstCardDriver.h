/*
 * Plays the operator on the first-card page: it opens the editor from the page's add button or
 * from a row's edit control, and hands the open editor to a callback that picks door, period,
 * status and persons. AddRule and EditRule chain those steps and end with a click on Ok. A test
 * that needs another order, or several saves in one editor, passes its own callback to WithNewRule
 * or WithRule.
 */
#pragma once

#include "../DoorRulesDriver.h"
#include "AdvanceFunction/FirstCard/FirstEnterEditWidget.h"
#include "persons/PersonsDriver.h"

/// Works the first-card page and its editor, as an operator would. An editor that is still open afterwards is closed.
namespace FirstCardDriver {

using namespace DoorRulesDriver;
using Editor = FirstEnterEditWidget;

inline void WithNewRule(RuleListPageBase* page, const std::function<void(Editor*)>& work)
{
    WithDialog<Editor>([=] { Click(page, "m_btnAdd"); }, work);
}

inline void WithRule(RuleListPageBase* page, const QString& door, const std::function<void(Editor*)>& work)
{
    WithDialog<Editor>([&] { ClickRule(page, door, Cell::Edit); }, work);
}

inline void TogglePersons(const Editor* editor, const QStringList& personIds)
{
    for (const QString& personId : personIds)
        PersonsDriver::TogglePerson(editor, personId);
}

inline QComboBox* Period(const Editor* editor)
{
    return Child<QComboBox>(editor, "cmbTimeZoneSelect");
}

// Finds the row by the template id in its item data, then chooses it by its text.
inline void ChoosePeriod(const Editor* editor, uint32_t templateId)
{
    Choose(Period(editor), Period(editor)->itemText(Period(editor)->findData(templateId)));
}

inline QComboBox* Status(const Editor* editor)
{
    return Child<QComboBox>(editor, "cmbStatusSelect");
}

inline void Save(const Editor* editor)
{
    Click(editor->GetButton(Editor::Ok));
}

// The door comes before the persons, because picking another door clears the persons chosen so
// far.
inline void AddRule(RuleListPageBase* page, const QString& door, const QStringList& personIds)
{
    WithNewRule(page, [&](Editor* editor) {
        PickNode(editor, door);
        TogglePersons(editor, personIds);
        Save(editor);
    });
}

// Persons are flipped, not set: {"1001", "1003"} on a rule of 1001 and 1002 leaves 1002 and 1003.
inline void EditRule(RuleListPageBase* page, const QString& door, uint32_t templateId,
                     const QStringList& personsToToggle)
{
    WithRule(page, door, [&](Editor* editor) {
        ChoosePeriod(editor, templateId);
        TogglePersons(editor, personsToToggle);
        Save(editor);
    });
}

} // namespace FirstCardDriver
