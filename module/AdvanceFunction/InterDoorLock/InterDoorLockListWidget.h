#pragma once

#include <QWidget>

class InterDoorLockListWidget : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};
