/*
 * Creates the user interface once; after DestroyUI() it accepts no peers and creates nothing.
 */
#include "COstrelUIPlugin.h"

namespace OstrelUI {

bool COstrelUIPlugin::AddPeerPlugin(KvPluginAPI::IAbstractFerrow* peer)
{
    return m_peers && m_peers->Add(peer);
}

void COstrelUIPlugin::CreateUI()
{
    if (m_peers && !m_ui)
        m_ui = std::make_unique<COstrelUI>(m_peers.get());
}

void COstrelUIPlugin::DestroyUI()
{
    // The UI points to the registry, so it goes first.
    if (m_ui)
        m_ui->DestroyWidgets();
    m_ui.reset();

    if (m_peers)
        m_peers->Clear();
    m_peers.reset();
}

} // namespace OstrelUI
