#pragma once

#include "records/ChangeJournal.h"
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

/// The record of changes under way, where the client's data manager keeps one; null on a client that does not. Without
/// it a change still puts back what it did when it fails, and a controller that missed that is given it when it comes
/// back, but a change cut off by a crash, and what a controller is still owed when the program ends, are not found
/// again.
inline IAcsChangeJournal* Journal()
{
    return dynamic_cast<IAcsChangeJournal*>(g_HostServiceTable.m_pAcsDataManager);
}

inline VornModel::ACSTreeModelExpand& Expander()
{
    return *g_HostServiceTable.m_pTreeModelExpand;
}

inline VornModel::ACSUserDataManager& Users()
{
    return *g_HostServiceTable.m_pUserDataManager;
}

/// Its calls that take a parent widget are given none: the engine runs on workers, with no window of its own.
inline Tolvane::RightManagerAnalyse& Rules()
{
    return *Tolvane::RightManagerAnalyse::GetInstance();
}

} // namespace Services
