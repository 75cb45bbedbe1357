#pragma once

#include "controllers/Controller.h"
#include "records/AcsDataManager.h"
#include "records/ChangeJournal.h"
#include "records/Devices.h"
#include "records/MessageBus.h"
#include "records/PluginApi.h"
#include "records/RuleService.h"
#include "records/TreeModelExpand.h"
#include "records/UserDataManager.h"
#include "util/DepartmentEditing.h"

#include <chrono>
#include <functional>
#include <memory>

namespace StandIn {

/// The services of the stand-in client, over one data folder. While it lives it stands behind the process-wide
/// entries too (the rule service, the device-state query, QSystem, the log), so there is one at a time.
class Host
{
public:
    enum class StoreTrouble { DiskFull, ReadOnly };

    struct Options
    {
        QString dataDir;
        QString configDir; ///< Holds the key that seals door passwords.
        QString siteFile;  ///< Read only when the data folder is new.
        std::chrono::milliseconds downloadTimeout{3000};
        /// Hears, on the writing thread, why no change can be stored until someone sees to the disk or the file.
        std::function<void(StoreTrouble)> onStoreTrouble = {};
    };

    /// Throws std::runtime_error, whose text is one line for the operator, when the folder or the site is unusable.
    explicit Host(const Options& options);
    ~Host();

    /// How long a store write waits for a lock that another connection holds.
    static constexpr std::chrono::milliseconds StorePatience{2000};

    /// The peer plugin through which a plugin finds the services.
    KvPluginAPI::IAbstractFerrow* Locator();

    VornLogic::IDeviceManager& Devices();
    IAcsDataManager& Data();
    /// The record of changes under way, which the data manager offers beside its own operations.
    IAcsChangeJournal& Journal();
    IHostMessageBus& Bus();
    Tolvane::RightManagerAnalyse& Rules();
    VornModel::ACSUserDataManager& Users();
    /// What the department tree model edits through, which the user-data manager offers beside its own operations.
    VornModel::IDepartmentEditing& Departments();
    VornModel::ACSTreeModelExpand& Expander();

    /// The controller behind a device. It stays until the host goes, even if the device is deleted.
    Controller& ControllerOf(int64_t deviceId);

    // What the rest of a client would do to the site, each with its notification. False when nothing was stored.

    /// A two-way controller with these doors, online, in the default group. False when the id is taken.
    bool AddController(int64_t deviceId, const QString& name, const QStringList& doors);
    bool DeleteDevice(int64_t deviceId);
    bool RenameDevice(int64_t deviceId, const QString& name);
    bool RenameDoor(int64_t doorId, const QString& name);
    bool DeletePerson(const QString& personId);
    /// Like pulled records, events that agree in device, time, door, code, card and person are kept once. Their device
    /// and door names count only where the site does not know the device or the door.
    bool AddEvents(const std::vector<EventLogInfo_t>& events);
    /// This and the two below last until the host goes.
    void SetOnline(int64_t deviceId, bool online);
    void SetGroupDownloadRunning(bool running);
    /// In place of the option's, from the next download on.
    void SetDownloadTimeout(std::chrono::milliseconds timeout);
    void SetCardShowType(int cardShowType);

    /// Lets the store's file grow no more, as a full disk would.
    void FillStoreDisk();
    /// Makes the store refuse the n-th write from now, counted from 1; 0 calls that off.
    void RefuseStoreWrite(int n);
    /// True from RefuseStoreWrite() until that write has come.
    bool IsStoreRefusalPending() const;
    /// From the n-th store write from now on, another connection holds the store's write lock, so that the store's
    /// writes fail as they do when a second program holds it; 0 lets go. See Database::LockOut().
    void LockStore(int n, std::chrono::milliseconds patience = StorePatience);
    /// From the n-th write to the device's controller on: the lock is taken as that write arrives.
    void LockStoreAtWrite(int64_t deviceId, int n, std::chrono::milliseconds patience = StorePatience);
    bool IsStoreLocked() const;
    /// Delivers the answer to the n-th of the data manager's writes from now twice; 0 calls that off.
    void RepeatAnswer(int n);
    /// True when no controller has work left and every notification has been delivered.
    bool IsIdle() const;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace StandIn
