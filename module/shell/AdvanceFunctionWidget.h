#pragma once

#include <QWidget>

/// The four kinds of rule, each on a tab.
class AdvanceFunctionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AdvanceFunctionWidget(QWidget* parent = nullptr);
};
