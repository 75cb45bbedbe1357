#include "RuleTablePage.h"
#include "ui_RuleTablePage.h"

RuleTableFrame::RuleTableFrame(QWidget* parent)
    : QWidget(parent)
{
    Ui::RuleTablePage form;
    form.setupUi(this);
    m_view = form.m_pTableView;
}
