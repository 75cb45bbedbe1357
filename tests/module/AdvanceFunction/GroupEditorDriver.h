/*
 * Turns an operator's steps in a group editor into calls: ticking nodes in the controller tree,
 * adding and selecting cards, removing rows and clicking OK. GroupRulePageDriver opens such an
 * editor from its page, for a new rule or an existing one, and hands the callback a
 * GroupEditorDriver around it. Widgets are looked up anew at each call, so no pointer to a card or
 * table is kept between steps.
 */
#pragma once

#include "AdvanceFunction/GroupArea.h"
#include "RulePageDriver.h"
#include "support/Gestures.h"

#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

/// What an operator does in the anti-passback editor and in the inter-door lock editor.
class GroupEditorDriver
{
public:
    // Keeps a plain pointer and does not own the dialog, so it must not be used after the dialog
    // is gone.
    explicit GroupEditorDriver(QDialog* editor)
        : m_editor(editor)
    {
    }

    QDialog* Dialog() const { return m_editor; }
    QTreeWidget* Tree() const { return Child<QTreeWidget>(m_editor, "treeWidgetController"); }
    GroupArea* Area() const { return Child<GroupArea>(m_editor); }
    GroupCard* Card(int index) const { return Area()->GetCards().at(index); }
    QStringList NamesInCard(int index) const { return ColumnTexts(Child<QTreeView>(Card(index)), 1); }

    Qt::CheckState StateOf(const QString& node) const
    {
        return IndexOf(Tree(), node).data(Qt::CheckStateRole).value<Qt::CheckState>();
    }

    void PickController(const QString& name) const { PickNode(m_editor, name); }
    void TypeName(const QString& name) const { Type(Child<QLineEdit>(m_editor, "EditName"), name); }
    void AddCard() const { Click(Area(), "m_btnAdd"); }
    void SelectCard(int index) const { Click(Card(index), "lblGroupName"); }
    void ClickOk() const { Click(m_editor, "btnOK"); }

    /// Clicks the box of each node.
    void Toggle(const QStringList& nodes) const
    {
        // A click flips the box, so a node named twice ends up as it began.
        for (const QString& node : nodes)
            ClickCheckBox(Tree(), IndexOf(Tree(), node));
    }

    void RemoveRow(int card, int row) const
    {
        // The control that removes a row is in column 2, next to the name in column 1.
        auto* table = Child<QTreeView>(Card(card));
        Click(table, table->model()->index(row, 2));
    }

private:
    QDialog* m_editor;
};

/// Works a tab whose rules are made of groups of readers or doors, in its editor `Editor`.
template<class Editor>
class GroupRulePageDriver : public RulePageDriver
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

private:
    // Editor must derive from QDialog. The driver exists only while the callback runs.
    static void InEditor(const std::function<void()>& open, const Work& work)
    {
        WithDialog<Editor>(open, [&](QDialog* editor) { work(GroupEditorDriver(editor)); });
    }
};
