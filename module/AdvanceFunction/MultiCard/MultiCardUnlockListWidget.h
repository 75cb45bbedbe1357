#pragma once

#include <QWidget>

class MultiCardUnlockListWidget : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};
