#include "KvTabWidget.h"

#include <QTabBar>

namespace KvGUI {

KvTabWidget::KvTabWidget(QWidget* parent)
    : QTabWidget(parent)
{
    tabBar()->setDrawBase(false);
}

} // namespace KvGUI
