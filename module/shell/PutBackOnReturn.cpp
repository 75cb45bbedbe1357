#include "PutBackOnReturn.h"

#include "changes/ControllerRollback.h"
#include "changes/Services.h"
#include "common/Prompts.h"
#include "common/RunWithWaitDialog.h"

#include <QApplication>
#include <QTimer>

namespace {

constexpr int RetryMs = 500;

} // namespace

PutBackOnReturn::PutBackOnReturn(QWidget* page)
    : QObject(page)
    , m_page(page)
{
    connect(this, &PutBackOnReturn::SignalDeviceChanged, this, &PutBackOnReturn::OnDeviceChanged, Qt::QueuedConnection);
    connect(this, &PutBackOnReturn::SignalDeviceAdded, this, &PutBackOnReturn::OnDeviceAdded, Qt::QueuedConnection);
    Services::Devices().AddObserver(this);
}

PutBackOnReturn::~PutBackOnReturn()
{
    Services::Devices().RemoveObserver(this);
}

int PutBackOnReturn::Notify(const LogicNotifyInfo* info)
{
    if (info && info->code == Notification::DeviceChanged && info->result == 0)
        emit SignalDeviceChanged(info->id);
    return 0;
}

int PutBackOnReturn::NotifyEvent(const LogicNotifyInfo* info)
{
    if (info && info->code == Notification::DeviceAdded && info->result == 0)
        emit SignalDeviceAdded(info->id);
    return 0;
}

void PutBackOnReturn::OnDeviceAdded(int64_t deviceId)
{
    if (!m_page || !HasChangesUnderWay(deviceId))
        return;
    if (Services::Devices().IsDeviceOnline(deviceId))
        OnDeviceChanged(deviceId);
    else
        ShowUnfinishedChanges(m_page, {{}, {deviceId}});
}

void PutBackOnReturn::OnDeviceChanged(int64_t deviceId)
{
    if (!m_page || !Services::Devices().IsDeviceOnline(deviceId) || !HasChangesUnderWay(deviceId))
        return;
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(RetryMs, this, [this, deviceId] { OnDeviceChanged(deviceId); });
        return;
    }
    UnfinishedChanges unfinished;
    // Its own turn alone: the put-back writes to no other controller.
    RunWithWaitDialog(m_page.data(), {deviceId},
                      [&unfinished, deviceId] { unfinished = PutBackUnfinishedChanges(deviceId); });
    if (m_page)
        ShowUnfinishedChanges(m_page, unfinished);
}
