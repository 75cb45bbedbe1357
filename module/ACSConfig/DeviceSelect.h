#pragma once

#include "records/Doors.h"

#include <QWidget>

#include <memory>

namespace Ui {
class DeviceSelect;
}

namespace OstrelUI {

/// The camera that is bound to a door. Its row is never shown: it carries the binding from a load to the next save.
class DeviceSelect : public QWidget
{
    Q_OBJECT

public:
    explicit DeviceSelect(QWidget* parent = nullptr);
    ~DeviceSelect() override;

    void Init();
    /// Keeps the id even when there is no such device. The channel becomes 0.
    void SetBoundDevice(int64_t deviceId);
    int64_t GetDeviceId() const { return m_deviceId; }
    int GetChannel() const { return m_channel; }

private:
    std::unique_ptr<Ui::DeviceSelect> m_ui;
    int64_t m_deviceId = VornModel::_BingIPCInfo::NoCamera;
    int m_channel = -1;
};

} // namespace OstrelUI
