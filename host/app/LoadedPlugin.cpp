/*
 * Loads the client's plugin, starts it and tears it down, with a readable exception for each way
 * that loading can fail.
 */
#include "LoadedPlugin.h"

#include <QFileInfo>
#include <QPluginLoader>

#include <stdexcept>

namespace StandIn {
namespace {

KvPluginAPI::IClientUIPluginAPI* Load(const QString& file)
{
    if (!QFileInfo::exists(file))
        throw std::runtime_error(("The plugin " + file + " is missing.").toStdString());

    // The loader may go at the end of this function: only an explicit unload() would release the
    // library and its instance.
    QPluginLoader loader(file);
    QObject* instance = loader.instance();
    if (!instance)
        throw std::runtime_error(("The plugin cannot be loaded: " + loader.errorString().simplified()).toStdString());

    auto* plugin = qobject_cast<KvPluginAPI::IClientUIPluginAPI*>(instance);
    if (!plugin)
        throw std::runtime_error((file + " is not a plugin of this program.").toStdString());
    return plugin;
}

} // namespace

LoadedPlugin::LoadedPlugin(const QString& file)
    : m_plugin(Load(file))
{
}

// Runs while the page and the services still exist, because the caller declares the plugin after
// them.
LoadedPlugin::~LoadedPlugin()
{
    m_plugin->DestroyUI();
}

KvPluginAPI::IAbstractWidget& LoadedPlugin::Start(KvPluginAPI::IAbstractFerrow* locator)
{
    m_plugin->AddPeerPlugin(locator);
    m_plugin->CreateUI();
    return *m_plugin->GetUI()->CreateWidget();
}

} // namespace StandIn
