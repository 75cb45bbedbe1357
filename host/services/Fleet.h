#pragma once

#include "controllers/Controller.h"
#include "store/DeviceTables.h"
#include "util/DeviceStateSource.h"

namespace StandIn {

/// The connections to a site's controllers, and the courier: the one thread on which everything that the client
/// has to tell its plugins is delivered, in order. A device's login handle is its id.
class Fleet final : public NetSdk::IDeviceStateSource
{
public:
    static constexpr auto FolderName = "controllers";

    Fleet(const QString& dataDir, const DeviceList& list);

    /// Null for a device that has never been connected.
    Controller* Find(int64_t deviceId);
    /// Connects a device that has joined the site. One that was connected before, and has been deleted since, comes
    /// back with its controller and what that holds.
    void Connect(const DeviceRecord& device);
    /// An unknown device answers with a failure.
    void Write(int64_t deviceId, Controller::Change change, Controller::Answer answer);
    void Post(WorkQueue::Job delivery) { m_courier.Post(std::move(delivery)); }

    bool QueryCapabilities(int64_t loginHandle, NetSdk::UnlockCapabilities& capabilities, int waitMs) override;

    bool IsIdle() const;
    /// Ends all threads. It must come before the services that they call back go.
    void Stop();

private:
    const QString m_folder;
    WorkQueue m_courier;
    mutable std::mutex m_mutex; ///< Guards the controllers, which any thread may look up while one is connected.
    std::map<int64_t, Controller> m_controllers;
};

} // namespace StandIn
