/*
 * Keeps the list of peer plugins and fills the service table from the one that acts as locator.
 * Loading walks a fixed table of small functions, each of which asks the locator for one service
 * through GetQorService() and either stores the answer in a field or discards it. The peers must
 * therefore be added before LoadHostServices() runs; a later peer changes nothing in a table that
 * is already filled.
 */
#include "PeerPluginRegistry.h"

#include "shell/HostServiceTable.h"

#include <algorithm>

using KvPluginAPI::IAbstractFerrow;
using KvPluginAPI::IQorManager;

namespace {

using Ask = void (*)(const PeerPluginRegistry& peers, HostServiceTable& table);

// Getter and field are template arguments, so each pair becomes a plain function that fits into an
// array of Ask. The field is overwritten even when the answer is null.
template<auto Operation, auto Field>
void Keep(const PeerPluginRegistry& peers, HostServiceTable& table)
{
    table.*Field = peers.GetQorService(Operation);
}

// The call is made for its place in the order; its answer is not needed.
template<auto Operation>
void Drop(const PeerPluginRegistry& peers, HostServiceTable& /*table*/)
{
    peers.GetQorService(Operation);
}

/// The order in which the client expects to be asked, two of them twice.
constexpr Ask AskingOrder[] = {
    Drop<&IQorManager::GetService25>,
    Drop<&IQorManager::GetService21>,
    Drop<&IQorManager::GetService2>,
    Drop<&IQorManager::GetService3>,
    Drop<&IQorManager::GetService4>,
    Drop<&IQorManager::GetService5>,
    Drop<&IQorManager::GetService6>,
    Keep<&IQorManager::GetMessageBus, &HostServiceTable::m_pMessageBus>,
    Drop<&IQorManager::GetService8>,
    Drop<&IQorManager::GetService25>,
    Drop<&IQorManager::GetService26>,
    Drop<&IQorManager::GetService19>,
    Drop<&IQorManager::GetService20>,
    Drop<&IQorManager::GetService30>,
    Drop<&IQorManager::GetService31>,
    Drop<&IQorManager::GetService21>,
    Drop<&IQorManager::GetService22>,
    Drop<&IQorManager::GetService34>,
    Drop<&IQorManager::GetService32>,
    Drop<&IQorManager::GetService33>,
    Drop<&IQorManager::GetService35>,
    Drop<&IQorManager::GetService36>,
    Drop<&IQorManager::GetService23>,
    Drop<&IQorManager::GetService24>,
    Drop<&IQorManager::GetService37>,
    Drop<&IQorManager::GetService38>,
    Drop<&IQorManager::GetService27>,
    Keep<&IQorManager::GetLinkRecordManager, &HostServiceTable::m_pLinkRecordManager>,
    Drop<&IQorManager::GetService29>,
    Drop<&IQorManager::GetService39>,
    Drop<&IQorManager::GetService40>,
    Drop<&IQorManager::GetService41>,
    Keep<&IQorManager::GetDeviceManager, &HostServiceTable::m_pDeviceManager>,
    Drop<&IQorManager::GetService13>,
    Drop<&IQorManager::GetService14>,
    Drop<&IQorManager::GetService17>,
    Drop<&IQorManager::GetService18>,
    Keep<&IQorManager::GetAcsDataManager, &HostServiceTable::m_pAcsDataManager>,
    Drop<&IQorManager::GetService10>,
    Drop<&IQorManager::GetService11>,
    Keep<&IQorManager::GetTreeModelExpand, &HostServiceTable::m_pTreeModelExpand>,
    Drop<&IQorManager::GetService43>,
    Drop<&IQorManager::GetService48>,
    Drop<&IQorManager::GetService47>,
    Keep<&IQorManager::GetUserDataManager, &HostServiceTable::m_pUserDataManager>,
    Drop<&IQorManager::GetService53>,
    Drop<&IQorManager::GetService52>,
};

} // namespace

bool PeerPluginRegistry::Add(IAbstractFerrow* peer)
{
    // Compares pointers and not names. Two peers of the same name are both kept, and FindByName()
    // returns the earlier one.
    if (std::find(m_peers.begin(), m_peers.end(), peer) != m_peers.end())
        return false;
    m_peers.push_back(peer);
    return true;
}

IAbstractFerrow* PeerPluginRegistry::FindByName(const std::string& name) const
{
    // Add() lets null in, so it has to be skipped before the name is asked.
    const auto found = std::find_if(m_peers.begin(), m_peers.end(),
                                    [&](const IAbstractFerrow* peer) { return peer && peer->GetName() == name; });
    return found == m_peers.end() ? nullptr : *found;
}

void PeerPluginRegistry::Clear()
{
    // Drops the pointers without deleting the peers, which are borrowed. clear() alone would keep
    // the vector's storage.
    m_peers.clear();
    m_peers.shrink_to_fit();
}

bool PeerPluginRegistry::LoadHostServices(HostServiceTable* table) const
{
    // The locator is looked up anew for each entry. If there is none, every kept field ends up
    // null, which HasRequiredServices() then reports.
    for (const Ask ask : AskingOrder)
        ask(*this, *table);
    return true;
}
