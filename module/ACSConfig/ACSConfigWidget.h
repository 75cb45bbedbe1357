#pragma once

#include <QWidget>

class ACSConfigWidget : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    void RefreshCurrentDoor() {}
};
