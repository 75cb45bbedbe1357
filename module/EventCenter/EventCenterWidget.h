#pragma once

#include <QWidget>

class EventCenterWidget : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    void ResetDepartmentFilter() {}
};
