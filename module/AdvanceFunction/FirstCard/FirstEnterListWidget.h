#pragma once

#include <QWidget>

class FirstEnterListWidget : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};
