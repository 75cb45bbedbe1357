/*
 * Turns adding or renaming an inter-door lock rule into one call for the tests: each method hands
 * its editor steps to the base page driver, which runs them in the editor of a new or an existing
 * rule.
 */
#pragma once

#include "AdvanceFunction/InterDoorLock/InterDoorLockEditWidget.h"
#include "AdvanceFunction/InterDoorLock/InterDoorLockListWidget.h"
#include "module/AdvanceFunction/GroupEditorDriver.h"

/// Works the inter-door lock tab as an operator would.
class InterDoorLockDriver : public GroupRulePageDriver<InterDoorLockEditWidget>
{
public:
    using GroupRulePageDriver::GroupRulePageDriver;

    void Add(const QString& controller, const QString& name, const QList<QStringList>& doorGroups) const
    {
        InNewRule([&](const GroupEditorDriver& editor) {
            editor.PickController(controller);
            editor.TypeName(name);
            // The card comes first so that the doors ticked next land in it; two groups make two
            // cards.
            for (const QStringList& doors : doorGroups) {
                editor.AddCard();
                editor.Toggle(doors);
            }
            editor.ClickOk();
        });
    }

    void Rename(int index, const QString& name) const
    {
        InRule(index, [&](const GroupEditorDriver& editor) {
            editor.TypeName(name);
            editor.ClickOk();
        });
    }
};
