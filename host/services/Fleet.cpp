#include "Fleet.h"

#include <QDir>

#include <algorithm>
#include <thread>

namespace StandIn {

Fleet::Fleet(const QString& dataDir, const DeviceList& list)
    : m_folder(QDir(dataDir).filePath(FolderName))
{
    for (const auto& [id, device] : list.devices)
        Connect(device);
}

Controller* Fleet::Find(int64_t deviceId)
{
    const std::lock_guard lock(m_mutex);
    return Lookup(m_controllers, deviceId);
}

void Fleet::Connect(const DeviceRecord& device)
{
    const ControllerModel model{device.ChannelCount(ChannelType::Door), device.kind == DeviceRecord::Qrv, device.face};
    const std::lock_guard lock(m_mutex);
    const auto [entry, added] = m_controllers.try_emplace(
        device.id, QDir(m_folder).filePath(QString::number(device.id)), model, device.startsOnline, m_courier);
    if (!added)
        entry->second.SetOnline(device.startsOnline);
}

void Fleet::Write(int64_t deviceId, Controller::Change change, Controller::Answer answer)
{
    if (Controller* controller = Find(deviceId))
        controller->Write(std::move(change), std::move(answer));
    else
        Post([answer = std::move(answer)] { answer(false); });
}

bool Fleet::QueryCapabilities(int64_t loginHandle, NetSdk::UnlockCapabilities& capabilities, int waitMs)
{
    const Controller* controller = Find(loginHandle);
    const auto reported = controller ? controller->Capabilities() : std::nullopt;
    // One that is offline fails at once; a silent one is waited for as long as the caller said.
    if (!reported && controller && controller->IsOnline() && controller->IsSilent())
        std::this_thread::sleep_for(std::chrono::milliseconds(std::max(waitMs, 0)));
    if (reported)
        capabilities = *reported;
    return reported.has_value();
}

bool Fleet::IsIdle() const
{
    const std::lock_guard lock(m_mutex);
    const auto isIdle = [](const auto& entry) { return entry.second.IsIdle(); };
    return std::all_of(m_controllers.begin(), m_controllers.end(), isIdle) && m_courier.IsIdle();
}

void Fleet::Stop()
{
    // Not under the lock: a job that is under way may still look a controller up.
    std::vector<Controller*> controllers;
    {
        const std::lock_guard lock(m_mutex);
        for (auto& [id, controller] : m_controllers)
            controllers.push_back(&controller);
    }
    for (Controller* controller : controllers)
        controller->Stop();
    m_courier.Stop();
}

} // namespace StandIn
