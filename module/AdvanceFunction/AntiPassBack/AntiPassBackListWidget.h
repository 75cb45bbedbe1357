#pragma once

#include <QWidget>

class AntiPassBackListWidget : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};
