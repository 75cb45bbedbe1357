#pragma once

#include "AdvanceFunction/InterDoorLock/InterDoorLockEditWidget.h"
#include "AdvanceFunction/InterDoorLock/InterDoorLockListWidget.h"
#include "module/AdvanceFunction/GroupEditorDriver.h"
#include "module/AdvanceFunction/RulePageDriver.h"

/// Works the inter-door lock tab as an operator would.
class InterDoorLockDriver : public RulePageDriver
{
public:
    using Work = std::function<void(const GroupEditorDriver&)>;
    using RulePageDriver::RulePageDriver;

    void InNewRule(const Work& work) const
    {
        InEditor([this] { ClickAdd(); }, work);
    }
    void InRule(int index, const Work& work) const
    {
        InEditor([&] { ClickEdit(index); }, work);
    }

    void Add(const QString& controller, const QString& name, const QList<QStringList>& doorGroups) const
    {
        InNewRule([&](const GroupEditorDriver& editor) {
            editor.PickController(controller);
            editor.TypeName(name);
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

private:
    static void InEditor(const std::function<void()>& open, const Work& work)
    {
        WithDialog<InterDoorLockEditWidget>(open, [&](QDialog* editor) { work(GroupEditorDriver(editor)); });
    }
};
