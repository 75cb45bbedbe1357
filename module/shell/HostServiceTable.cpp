#include "HostServiceTable.h"

#include "kit/KvMessageNotify.h"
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
}

bool HostServiceTable::HasRequiredServices() const
{
    return m_pDeviceManager && m_pAcsDataManager && m_pTreeModelExpand && m_pUserDataManager
           && Tolvane::RightManagerAnalyse::GetInstance();
}

void HostServiceTable::AddNotification(const QString& title, const QString& text, int type) const
{
    KvGUI::KvMessageNotify* area = KvGUI::KvSingleton<KvGUI::KvMessageNotify>::Instance();
    switch (type) {
    case Picture:
        return area->AddPictureNotification(title, text);
    case Record:
        return area->AddRecordNotification(title, text);
    case File:
        return area->AddFileNotification(title, text);
    default:
        return area->AddTextNotification(text);
    }
}
