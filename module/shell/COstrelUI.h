#pragma once

#include "COstrelWidget.h"

#include <memory>

namespace OstrelUI {

/// The plugin's user interface, which consists of one module widget.
class COstrelUI : public KvPluginAPI::IAbstractUI
{
public:
    explicit COstrelUI(const PeerPluginRegistry* peers);

    KvPluginAPI::IAbstractWidget* CreateWidget() override;
    KvPluginAPI::IAbstractWidget* FindWidget(const std::string& name) const override;

    /// Leaves the main page alone: it is the client's.
    void DestroyWidgets();

private:
    const PeerPluginRegistry* m_peers;
    std::unique_ptr<COstrelWidget> m_widget;
};

} // namespace OstrelUI
