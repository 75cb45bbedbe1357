#pragma once

#include <QTabWidget>

namespace KvGUI {

class KvTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit KvTabWidget(QWidget* parent = nullptr);
};

} // namespace KvGUI
