#pragma once

#include "records/PluginApi.h"

#include <vector>

struct HostServiceTable;

/// The client's other plugins, borrowed, in the order in which it handed them over. One of them is its service locator.
class PeerPluginRegistry
{
public:
    /// False for a peer that is already there. Null is kept like any other.
    bool Add(KvPluginAPI::IAbstractFerrow* peer);
    /// The first peer of exactly this name, or null.
    KvPluginAPI::IAbstractFerrow* FindByName(const std::string& name) const;
    void Clear();

    /// Asks the locator for a service; null when there is no locator.
    template<class Service>
    Service* GetQorService(Service* (KvPluginAPI::IQorManager::*getter)()) const
    {
        auto* locator = dynamic_cast<KvPluginAPI::IQorManager*>(FindByName(KvPluginAPI::IQorManager::PeerName));
        return locator ? (locator->*getter)() : nullptr;
    }

    /// A service that cannot be had is stored as null, so this always answers true.
    bool LoadHostServices(HostServiceTable* table) const;

private:
    std::vector<KvPluginAPI::IAbstractFerrow*> m_peers;
};
