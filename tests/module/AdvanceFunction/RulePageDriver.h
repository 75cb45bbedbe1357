/*
 * Lets a test work a rule tab with the same calls whether it shows its table or its cards. Each
 * gesture on a rule looks at which view is shown at that moment and goes either to a control in
 * the table row or to an item of the card. Only the page is kept, while views, rows and cards are
 * looked up at each call, so a test may switch or reload between calls.
 */
#pragma once

#include "AdvanceFunction/RuleGrid.h"
#include "AdvanceFunction/RuleListPage.h"
#include "common/ACSTableOperateItemWidget.h"
#include "common/CEnableButtonItem.h"
#include "kit/GraphicsItems.h"
#include "kit/ItemViews.h"
#include "support/Gestures.h"

/// What an operator does on any of the four rule tabs. An index is a row of the table or a card, whichever is shown.
/// The prompts that a gesture brings up are the caller's to expect.
class RulePageDriver
{
public:
    // The page is not owned and must outlive the driver.
    explicit RulePageDriver(RuleListPageBase* page)
        : m_page(page)
    {
    }

    void ShowCards() const { Click(m_page, "m_btnCard"); }
    void ShowTable() const { Click(m_page, "m_btnList"); }
    // Asks about visibility relative to the page, so the answer is right even while the page
    // itself is not on screen.
    bool ShowsTable() const { return Child(m_page, "pageList")->isVisibleTo(m_page); }

    KvGUI::KvTableView* Table() const { return Child<KvGUI::KvTableView>(Child(m_page, "pageList")); }
    RuleGridBase* Grid() const { return Child<RuleGridBase>(m_page); }
    RuleCardBase* Card(int index) const { return Grid()->GetCards().at(index); }
    int Count() const { return ShowsTable() ? Table()->model()->rowCount() : Grid()->GetCards().size(); }

    /// Where the switch stands.
    bool IsOn(int index) const
    {
        if (!ShowsTable())
            return CardPart<CEnableButtonItem>(index)->GetState();
        const QAbstractItemModel* model = Table()->model();
        const QWidget* cell = Table()->indexWidget(model->index(index, model->columnCount() - 1));
        // The cast is unchecked and indexWidget gives null for a cell without a widget, so the
        // index must be that of a listed row.
        return static_cast<const Controls*>(cell)->GetSwitch()->isChecked();
    }

    // Looks inside the title bar only, so a button of the same name elsewhere on the page cannot
    // be hit.
    void ClickAdd() const { Click(Child(m_page, "wgtTitle"), "m_btnAdd"); }
    void ClickDeleteChecked() const { Click(m_page, "m_btnDel"); }
    void ClickEdit(int index) const { ClickControl<KvGUI::KvIconButtonItem>(index, Controls::Edit, "Edit"); }
    void ClickDelete(int index) const { ClickControl<KvGUI::KvIconButtonItem>(index, Controls::Delete, "Delete"); }
    void ClickSwitch(int index) const { ClickControl<CEnableButtonItem>(index, Controls::Switch); }

    void ClickBox(int index) const
    {
        if (ShowsTable())
            ClickCheckBox(Table(), Table()->model()->index(index, 0));
        else
            Click(CardPart<KvGUI::KvCheckBoxItem>(index));
    }

protected:
    RuleListPageBase* Page() const { return m_page; }

private:
    using Controls = ACSTableOperateItemWidget;

    template<class Item>
    Item* CardPart(int index, const QString& name = {}) const
    {
        for (QGraphicsItem* child : Card(index)->childItems()) {
            // Both type and object name must match. The switch and the check box are sought with
            // an empty name, which matches only items that have none.
            if (auto* item = dynamic_cast<Item*>(child); item && item->objectName() == name)
                return item;
        }
        // Ends the test program, so no null item is ever returned to the caller.
        qFatal("A card has no %s \"%s\"", Item::staticMetaObject.className(), qPrintable(name));
    }

    template<class Item>
    void ClickControl(int index, Controls::Type type, const QString& nameOnCard = {}) const
    {
        if (ShowsTable())
            ClickRowControl(Table(), index, type);
        else
            Click(CardPart<Item>(index, nameOnCard));
    }

    RuleListPageBase* m_page;
};
