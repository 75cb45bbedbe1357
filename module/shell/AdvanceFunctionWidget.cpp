#include "AdvanceFunctionWidget.h"
#include "ui_AdvanceFunctionWidget.h"

#include "common/Styling.h"

AdvanceFunctionWidget::AdvanceFunctionWidget(QWidget* parent)
    : QWidget(parent)
{
    Ui::AdvanceFunctionWidget().setupUi(this);
    setObjectName("AdvanceFunctionWidget");
    ApplyStyleSheet(this, "AdvanceFunctionWidget.css", SkinFolder::Rules);
}
