#pragma once

#include <QTabWidget>

namespace KvGUI {

class KvTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit KvTabWidget(QWidget* parent = nullptr);

    /// Where addTab() puts a page. A page that is built here stays where it is, and Qt need not style it again.
    QWidget* PageParent() const;
};

} // namespace KvGUI
