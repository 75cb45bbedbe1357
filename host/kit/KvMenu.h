/*
 * QMenu under a class name of the kit's own, otherwise unchanged.
 */
#pragma once

#include <QMenu>

namespace KvGUI {

class KvMenu : public QMenu
{
    Q_OBJECT

public:
    using QMenu::QMenu;
};

} // namespace KvGUI
