#pragma once

#include <QWidget>

class PlanTempletListWidget : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};
