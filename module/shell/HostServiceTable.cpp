/*
 * Clears the borrowed services and tells whether the required ones are there.
 */
#include "HostServiceTable.h"

#include "records/RuleService.h"

HostServiceTable g_HostServiceTable;

void HostServiceTable::Reset()
{
    m_pMessageBus = nullptr;
    m_pLinkRecordManager = nullptr;
    m_pDeviceManager = nullptr;
    m_pAcsDataManager = nullptr;
    m_pTreeModelExpand = nullptr;
    m_pUserDataManager = nullptr;
    ++m_generation;
}

// The message bus and the link record manager may be missing. The rights singleton is required
// too, though it has no field.
bool HostServiceTable::HasRequiredServices() const
{
    return m_pDeviceManager && m_pAcsDataManager && m_pTreeModelExpand && m_pUserDataManager
           && Tolvane::RightManagerAnalyse::GetInstance();
}
