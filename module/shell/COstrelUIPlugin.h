/*
 * Presents the module to the client as a Qt plugin that collects peers and owns the user interface
 * built over them. The peers have to be added before the UI creates its widget, whose constructor
 * reads the services from them.
 */
#pragma once

#include "COstrelUI.h"
#include "PeerPluginRegistry.h"

#include <QObject>

#include <memory>

namespace OstrelUI {

/// The library's one plugin object. The client calls DestroyUI() when it is done, and nothing after that.
class COstrelUIPlugin : public QObject, public KvPluginAPI::IClientUIPluginAPI
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QStyleFactoryInterface" FILE "OstrelUI.json")
    Q_INTERFACES(KvPluginAPI::IClientUIPluginAPI)

public:
    using QObject::QObject;

    std::string GetPluginName() const override { return "OstrelUI"; }
    std::string GetRightName() const override { return "Access Control"; }
    bool AddPeerPlugin(KvPluginAPI::IAbstractFerrow* peer) override;
    bool FirstBoolQuery() const override { return true; }
    bool SecondBoolQuery() const override { return true; }
    void VoidHook() override {}
    void CreateUI() override;
    void DestroyUI() override;
    // Null before CreateUI() and after DestroyUI().
    KvPluginAPI::IAbstractUI* GetUI() const override { return m_ui.get(); }

private:
    // Declared before m_ui and so destroyed after it, because the UI holds a plain pointer to it.
    std::unique_ptr<PeerPluginRegistry> m_peers = std::make_unique<PeerPluginRegistry>();
    std::unique_ptr<COstrelUI> m_ui;
};

} // namespace OstrelUI
