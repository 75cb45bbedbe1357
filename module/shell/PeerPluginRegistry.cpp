#include "PeerPluginRegistry.h"

#include "shell/HostServiceTable.h"

#include <algorithm>

using KvPluginAPI::IAbstractFerrow;
using KvPluginAPI::IQorManager;

bool PeerPluginRegistry::Add(IAbstractFerrow* peer)
{
    if (std::find(m_peers.begin(), m_peers.end(), peer) != m_peers.end())
        return false;
    m_peers.push_back(peer);
    return true;
}

IAbstractFerrow* PeerPluginRegistry::FindByName(const std::string& name) const
{
    const auto found = std::find_if(m_peers.begin(), m_peers.end(),
                                    [&](const IAbstractFerrow* peer) { return peer && peer->GetName() == name; });
    return found == m_peers.end() ? nullptr : *found;
}

void PeerPluginRegistry::Clear()
{
    m_peers.clear();
    m_peers.shrink_to_fit();
}

bool PeerPluginRegistry::LoadHostServices(HostServiceTable* table) const
{
    table->m_pMessageBus = GetQorService(&IQorManager::GetMessageBus);
    table->m_pLinkRecordManager = GetQorService(&IQorManager::GetLinkRecordManager);
    table->m_pDeviceManager = GetQorService(&IQorManager::GetDeviceManager);
    table->m_pAcsDataManager = GetQorService(&IQorManager::GetAcsDataManager);
    table->m_pTreeModelExpand = GetQorService(&IQorManager::GetTreeModelExpand);
    table->m_pUserDataManager = GetQorService(&IQorManager::GetUserDataManager);
    return true;
}
