#pragma once

#include "records/PluginApi.h"

namespace StandIn {

/// A plugin of the client, from loading to teardown. Its library stays loaded, since its page outlives the teardown.
class LoadedPlugin
{
public:
    /// Throws std::runtime_error when the file is missing or no plugin of the client.
    explicit LoadedPlugin(const QString& file);
    ~LoadedPlugin();
    Q_DISABLE_COPY_MOVE(LoadedPlugin)

    /// Takes the plugin through its start-up, as far as the description of its page.
    KvPluginAPI::IAbstractWidget& Start(KvPluginAPI::IAbstractFerrow* locator);

private:
    KvPluginAPI::IClientUIPluginAPI* m_plugin;
};

} // namespace StandIn
