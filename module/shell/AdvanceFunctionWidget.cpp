/*
 * Puts four list pages, one for each kind of rule, on the tabs of a form. The constructor only
 * assembles them: the pages get no data from here and are not kept in members, since the tab
 * widget holds them.
 */
#include "AdvanceFunctionWidget.h"
#include "ui_AdvanceFunctionWidget.h"

#include "AdvanceFunction/AntiPassBack/AntiPassBackListWidget.h"
#include "AdvanceFunction/FirstCard/FirstEnterListWidget.h"
#include "AdvanceFunction/InterDoorLock/InterDoorLockListWidget.h"
#include "AdvanceFunction/MultiCard/MultiCardUnlockListWidget.h"
#include "common/Styling.h"

namespace {

/// Built inside the tab widget, so that it is not moved there afterwards.
template<class Page>
void AddTab(KvGUI::KvTabWidget* tabs, const char* name, const QString& title)
{
    auto* page = new Page(tabs->PageParent());
    page->setObjectName(name);
    tabs->addTab(page, title);
}

} // namespace

AdvanceFunctionWidget::AdvanceFunctionWidget(QWidget* parent)
    : QWidget(parent)
{
    ApplyStyleSheet(this, "AdvanceFunctionWidget.css", SkinFolder::Rules);
    // A local is enough, because setupUi() gives the widgets to the parent's object tree and the
    // form holds just pointers to them.
    Ui::AdvanceFunctionWidget form;
    form.setupUi(this);
    AddTab<FirstEnterListWidget>(form.tabAdvance, "m_tabFirstEnterListWidget", tr("First Card Unlock"));
    AddTab<MultiCardUnlockListWidget>(form.tabAdvance, "m_tabMultiCardUnlockListWidget", tr("Multi Card Unlock"));
    AddTab<AntiPassBackListWidget>(form.tabAdvance, "m_tabAntiPassBackListWidget", tr("AntiPassBack"));
    AddTab<InterDoorLockListWidget>(form.tabAdvance, "m_tabInterDoorLockListWidget", tr("Inter-door Lock"));
    setObjectName("AdvanceFunctionWidget");
}
