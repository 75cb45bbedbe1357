#pragma once

#include "records/AcsDataManager.h"
#include "records/Devices.h"
#include "records/MessageBus.h"
#include "records/TreeModelExpand.h"
#include "records/UserDataManager.h"

#include <atomic>

class ILinkRecordManager;

/// The client's services, borrowed. The table is filled once, before the first page is built, and only read from
/// then on, so any thread may read it.
struct HostServiceTable
{
    enum NotificationType { Text = 1, Picture = 2, Record = 3, File = 4 };

    ~HostServiceTable() { Reset(); }

    void Reset();
    /// False when a service is missing that the pages cannot do without.
    bool HasRequiredServices() const;
    /// Shows a toast. A type that is not listed counts as Text, which drops the title.
    void AddNotification(const QString& title, const QString& text, int type) const;

    IHostMessageBus* m_pMessageBus = nullptr; ///< May stay null.
    ILinkRecordManager* m_pLinkRecordManager = nullptr;
    VornLogic::IDeviceManager* m_pDeviceManager = nullptr;
    IAcsDataManager* m_pAcsDataManager = nullptr;
    VornModel::ACSTreeModelExpand* m_pTreeModelExpand = nullptr;
    VornModel::ACSUserDataManager* m_pUserDataManager = nullptr;
    /// Counts the resets, so that what was kept for the services before one can tell that they are gone.
    std::atomic<unsigned> m_generation{0};
};

extern HostServiceTable g_HostServiceTable;
