#include "RuleTablePage.h"
#include "ui_RuleTablePage.h"

#include "util/DPrintLog.h"

RuleTableFrame::RuleTableFrame(QWidget* parent)
    : QWidget(parent)
{
    Ui::RuleTablePage form;
    form.setupUi(this);
    m_view = form.m_pTableView;
}

void LogDroppedRule(const char* page, const QString& key, int64_t deviceId)
{
    kvl::DPrintLog::instance()->Log(
        __FILE__, __LINE__, __func__, "AdvanceFunction", kvl::DPrintLog::Notable,
        "%s dropped the stored rule %s of controller %lld, whose controller or door is gone", page, qPrintable(key),
        static_cast<long long>(deviceId));
}
