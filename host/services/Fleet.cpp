#include "Fleet.h"

#include <QDir>

namespace StandIn {

Fleet::Fleet(const QString& dataDir, const DeviceList& list)
{
    const QDir folder(QDir(dataDir).filePath(FolderName));
    for (const auto& [id, device] : list.devices) {
        const ControllerModel model{device.ChannelCount(ChannelType::Door), device.kind == DeviceRecord::Qrv,
                                    device.face};
        m_controllers.try_emplace(id, folder.filePath(QString::number(id)), model, device.startsOnline, m_courier);
    }
}

Controller* Fleet::Find(int64_t deviceId)
{
    return Lookup(m_controllers, deviceId);
}

void Fleet::Write(int64_t deviceId, Controller::Change change, Controller::Answer answer)
{
    if (Controller* controller = Find(deviceId))
        controller->Write(std::move(change), std::move(answer));
    else
        Post([answer = std::move(answer)] { answer(false); });
}

bool Fleet::QueryCapabilities(int64_t loginHandle, NetSdk::UnlockCapabilities& capabilities, int /*waitMs*/)
{
    const Controller* controller = Find(loginHandle);
    const auto reported = controller ? controller->Capabilities() : std::nullopt;
    if (reported)
        capabilities = *reported;
    return reported.has_value();
}

bool Fleet::IsIdle() const
{
    const auto isIdle = [](const auto& entry) { return entry.second.IsIdle(); };
    return std::all_of(m_controllers.begin(), m_controllers.end(), isIdle) && m_courier.IsIdle();
}

void Fleet::Stop()
{
    for (auto& [id, controller] : m_controllers)
        controller.Stop();
    m_courier.Stop();
}

} // namespace StandIn
