#pragma once

#include "AdvanceFunction/AntiPassBack/AntiPassBackEditWidget.h"
#include "AdvanceFunction/AntiPassBack/AntiPassBackListWidget.h"
#include "module/AdvanceFunction/GroupEditorDriver.h"

#include <QComboBox>

/// Works the anti-passback tab as an operator would.
class AntiPassBackDriver : public GroupRulePageDriver<AntiPassBackEditWidget>
{
public:
    using GroupRulePageDriver::GroupRulePageDriver;

    /// `in` and `out` name readers or doors of the controller.
    static void Fill(const GroupEditorDriver& editor, const QString& controller, const QString& name,
                     const QStringList& in, const QStringList& out)
    {
        editor.PickController(controller);
        editor.TypeName(name);
        editor.Toggle(in);
        editor.SelectCard(1);
        editor.Toggle(out);
    }

    void Add(const QString& controller, const QString& name, const QStringList& in, const QStringList& out) const
    {
        InNewRule([&](const GroupEditorDriver& editor) {
            Fill(editor, controller, name, in, out);
            editor.ClickOk();
        });
    }

    void ChangeTemplate(int index, int comboRow) const
    {
        InRule(index, [&](const GroupEditorDriver& editor) {
            auto* templates = Child<QComboBox>(editor.Dialog(), "cmbTimeZone");
            Choose(templates, templates->itemText(comboRow));
            editor.ClickOk();
        });
    }
};
