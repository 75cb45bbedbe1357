/*
 * Drops the base line under the tabs and gives access to the stack that holds the pages.
 */
#include "KvTabWidget.h"

#include <QStackedWidget>
#include <QTabBar>

namespace KvGUI {

KvTabWidget::KvTabWidget(QWidget* parent)
    : QTabWidget(parent)
{
    tabBar()->setDrawBase(false);
}

QWidget* KvTabWidget::PageParent() const
{
    // QTabWidget itself gives its stack this name; the result is null if no child has it.
    return findChild<QStackedWidget*>(QStringLiteral("qt_tabwidget_stackedwidget"), Qt::FindDirectChildrenOnly);
}

} // namespace KvGUI
