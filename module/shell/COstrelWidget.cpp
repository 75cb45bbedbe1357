#include "COstrelWidget.h"

#include "PeerPluginRegistry.h"
#include "shell/HostServiceTable.h"

namespace OstrelUI {

COstrelWidget::COstrelWidget(const PeerPluginRegistry* peers, QObject* parent)
    : QObject(parent)
{
    peers->LoadHostServices(&g_HostServiceTable);
}

QWidget* COstrelWidget::GetMainWidget()
{
    if (!m_page && g_HostServiceTable.HasRequiredServices())
        m_page = new OstrelMainWidget;
    return m_page;
}

QString COstrelWidget::GetTitle() const
{
    return QObject::tr("OSTREL-MODULE");
}

QString COstrelWidget::GetDescription() const
{
    return tr("ostrel details");
}

void COstrelWidget::CloseMainWidget()
{
    if (m_page)
        m_page->OnModuleClose();
}

} // namespace OstrelUI
