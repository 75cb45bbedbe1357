#pragma once

#include "records/RuleService.h"
#include "shell/HostServiceTable.h"

/// Short names for the services that exist whenever a page does. Safe from any thread.
namespace Services {

inline VornLogic::IDeviceManager& Devices()
{
    return *g_HostServiceTable.m_pDeviceManager;
}

inline IAcsDataManager& Data()
{
    return *g_HostServiceTable.m_pAcsDataManager;
}

inline VornModel::ACSTreeModelExpand& Expander()
{
    return *g_HostServiceTable.m_pTreeModelExpand;
}

inline VornModel::ACSUserDataManager& Users()
{
    return *g_HostServiceTable.m_pUserDataManager;
}

inline Tolvane::RightManagerAnalyse& Rules()
{
    return *Tolvane::RightManagerAnalyse::GetInstance();
}

} // namespace Services
