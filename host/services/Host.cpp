#include "Host.h"

#include "DataFolder.h"
#include "ServiceSet.h"
#include "util/DPrintLog.h"
#include "util/DeviceStateSource.h"
#include "util/QSystem.h"

namespace StandIn {

namespace {

static_assert(Host::StorePatience == Database::Patience);

void LogStoreError(const char* reason)
{
    kvl::DPrintLog::instance()->Log("Host.cpp", __LINE__, "Store", "", kvl::DPrintLog::Notable, "%s", reason);
}

} // namespace

struct Host::Parts
{
    explicit Parts(const Options& options)
        : folder(options.dataDir, options.siteFile)
        , store(folder.Path(), options.configDir, Database::Open, LogStoreError)
        , services(store, folder.Path(), options.downloadTimeout)
    {
    }

    DataFolder folder;
    Store store;
    ServiceSet services;
};

Host::Host(const Options& options)
    : m_parts(std::make_unique<Parts>(options))
{
    if (options.onStoreTrouble) {
        m_parts->store.db.SetTroubleHandler([tell = options.onStoreTrouble](Database::Trouble trouble) {
            tell(trouble == Database::Trouble::DiskFull ? StoreTrouble::DiskFull : StoreTrouble::ReadOnly);
        });
    }
    kvl::DPrintLog::instance()->Open(m_parts->folder.Path() + '/' + DataFolder::LogName);
    QSystem::GetInstance()->SetBaseDir(m_parts->folder.Path());
    QSystem::GetInstance()->SetDeviceManager(&Devices());
    Tolvane::RightManagerAnalyse::Install(&Rules());
    NetSdk::IDeviceStateSource::Install(&m_parts->services.fleet);
}

Host::~Host()
{
    // Deliveries that are under way use the process-wide entries, so those go last.
    m_parts->services.Stop();
    NetSdk::IDeviceStateSource::Install(nullptr);
    Tolvane::RightManagerAnalyse::Install(nullptr);
    QSystem::GetInstance()->SetDeviceManager(nullptr);
    kvl::DPrintLog::instance()->Open({});
}

KvPluginAPI::IAbstractFerrow* Host::Locator()
{
    return &m_parts->services;
}

VornLogic::IDeviceManager& Host::Devices()
{
    return m_parts->services.devices;
}

IAcsDataManager& Host::Data()
{
    return m_parts->services.data;
}

IAcsChangeJournal& Host::Journal()
{
    return m_parts->services.data;
}

IHostMessageBus& Host::Bus()
{
    return m_parts->services.bus;
}

Tolvane::RightManagerAnalyse& Host::Rules()
{
    return m_parts->services.rules;
}

VornModel::ACSUserDataManager& Host::Users()
{
    return m_parts->services.users;
}

VornModel::IDepartmentEditing& Host::Departments()
{
    return m_parts->services.users;
}

VornModel::ACSTreeModelExpand& Host::Expander()
{
    return m_parts->services.expander;
}

Controller& Host::ControllerOf(int64_t deviceId)
{
    Controller* controller = m_parts->services.fleet.Find(deviceId);
    if (!controller)
        throw std::out_of_range("The site has no device " + std::to_string(deviceId));
    return *controller;
}

bool Host::AddController(int64_t deviceId, const QString& name, const QStringList& doors)
{
    DeviceRecord controller;
    controller.id = deviceId;
    controller.name = name.toStdString();
    controller.groupName = DeviceRecord::DefaultGroup;
    controller.twoWay = true;
    for (const QString& door : doors)
        controller.AddChannel(ChannelType::Door, door.toStdString());
    return m_parts->services.devices.Add(controller);
}

bool Host::DeleteDevice(int64_t deviceId)
{
    return m_parts->services.devices.Delete(deviceId);
}

bool Host::RenameDevice(int64_t deviceId, const QString& name)
{
    const bool renamed = m_parts->services.devices.Rename(deviceId, name.toStdString());
    if (renamed)
        emit Rules().SignalDeviceNameChange(deviceId, name);
    return renamed;
}

bool Host::RenameDoor(int64_t doorId, const QString& name)
{
    return Devices().SetChannelName(doorId, name.toStdString()) == 0;
}

bool Host::DeletePerson(const QString& personId)
{
    return m_parts->services.users.DeletePerson(personId);
}

bool Host::AddEvents(const std::vector<EventLogInfo_t>& events)
{
    return m_parts->services.data.AddEvents(events);
}

void Host::SetOnline(int64_t deviceId, bool online)
{
    m_parts->services.devices.SetOnline(deviceId, online);
}

void Host::SetGroupDownloadRunning(bool running)
{
    m_parts->services.downloads.SetGroupDownloadRunning(running);
}

void Host::SetDownloadTimeout(std::chrono::milliseconds timeout)
{
    m_parts->services.downloads.SetTimeout(timeout);
}

void Host::SetCardShowType(int cardShowType)
{
    m_parts->services.users.SetCardShowType(cardShowType);
}

void Host::FillStoreDisk()
{
    m_parts->store.db.StopGrowing();
}

void Host::RefuseStoreWrite(int n)
{
    m_parts->store.db.RefuseWrite(n);
}

bool Host::IsStoreRefusalPending() const
{
    return m_parts->store.db.IsRefusalPending();
}

void Host::LockStore(int n, std::chrono::milliseconds patience)
{
    m_parts->store.db.LockOut(n, patience);
}

void Host::LockStoreAtWrite(int64_t deviceId, int n, std::chrono::milliseconds patience)
{
    ControllerOf(deviceId).CallAtWrite(n, [this, patience] { LockStore(1, patience); });
}

void Host::RepeatAnswer(int n)
{
    m_parts->services.data.RepeatAnswer(n);
}

bool Host::IsStoreLocked() const
{
    return m_parts->store.db.IsLockedOut();
}

bool Host::IsIdle() const
{
    return m_parts->services.fleet.IsIdle();
}

} // namespace StandIn
