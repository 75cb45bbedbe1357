/*
 * Builds the module widget at the first request and hands out that same one until
 * DestroyWidgets().
 */
#include "COstrelUI.h"

namespace OstrelUI {

COstrelUI::COstrelUI(const PeerPluginRegistry* peers)
    : m_peers(peers)
{
}

KvPluginAPI::IAbstractWidget* COstrelUI::CreateWidget()
{
    if (!m_widget)
        m_widget = std::make_unique<COstrelWidget>(m_peers);
    return m_widget.get();
}

KvPluginAPI::IAbstractWidget* COstrelUI::FindWidget(const std::string& name) const
{
    return m_widget && m_widget->GetName() == name ? m_widget.get() : nullptr;
}

void COstrelUI::DestroyWidgets()
{
    // Has to precede reset(), since the page is reached through the widget.
    if (m_widget)
        m_widget->CloseMainWidget();
    m_widget.reset();
}

} // namespace OstrelUI
