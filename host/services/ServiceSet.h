#pragma once

#include "DataManager.h"
#include "DeviceManager.h"
#include "MessageBus.h"
#include "RuleService.h"
#include "TreeExpander.h"
#include "UserDataManager.h"
#include "records/PluginApi.h"

namespace StandIn {

/// The services over one store and its controllers, and the locator that hands them to a plugin.
struct ServiceSet final : KvPluginAPI::IAbstractFerrow, KvPluginAPI::IQorManager
{
    ServiceSet(Store& store, const QString& dataDir, std::chrono::milliseconds downloadTimeout)
        : fleet(dataDir, *store.devices.List())
        , downloads(store, fleet, downloadTimeout)
        , devices(store.devices, fleet)
        , rules(store, downloads)
        , data(store, fleet, rules)
        , bus(fleet)
        , users(store)
        , expander(store.devices)
    {
    }

    ~ServiceSet() override { Stop(); }

    /// Nothing is delivered once this has returned.
    void Stop()
    {
        // A delivery may be waiting for this very thread, and only a removal lets it finish.
        devices.RemoveAllObservers();
        data.RemoveAllObservers();
        bus.UnsubscribeAll();
        fleet.Stop();
    }

    std::string GetName() const override { return PeerName; }
    IHostMessageBus* GetMessageBus() override { return &bus; }
    VornLogic::IDeviceManager* GetDeviceManager() override { return &devices; }
    IAcsDataManager* GetAcsDataManager() override { return &data; }
    VornModel::ACSTreeModelExpand* GetTreeModelExpand() override { return &expander; }
    VornModel::ACSUserDataManager* GetUserDataManager() override { return &users; }
    ILinkRecordManager* GetLinkRecordManager() override { return nullptr; }

    Fleet fleet;
    Downloads downloads;
    DeviceManager devices;
    RuleService rules;
    DataManager data;
    MessageBus bus;
    UserDataManager users;
    TreeExpander expander;
};

} // namespace StandIn
