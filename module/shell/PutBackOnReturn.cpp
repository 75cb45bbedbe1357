/*
 * Carries notifications from the device manager and doubts from the controllers' lines over into
 * this object's own thread by way of queued signals, so that dialogs and put-backs run outside the
 * callback that reported them. Online controllers, whether added, changed or in doubt, end in
 * OnDeviceChanged(), which tests the conditions anew on each call and then runs the put-back
 * behind a wait dialog.
 */
#include "PutBackOnReturn.h"

#include "changes/ControllerRollback.h"
#include "changes/Services.h"
#include "changes/Timeouts.h"
#include "changes/UnknownItems.h"
#include "common/Prompts.h"
#include "common/RunWithWaitDialog.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int RetryMs = 500;

} // namespace

PutBackOnReturn::PutBackOnReturn(QWidget* page)
    : QObject(page)
    , m_page(page)
{
    connect(this, &PutBackOnReturn::SignalDeviceChanged, this, &PutBackOnReturn::OnDeviceChanged, Qt::QueuedConnection);
    connect(this, &PutBackOnReturn::SignalDoubtArose, this, &PutBackOnReturn::OnDoubtArose, Qt::QueuedConnection);
    connect(this, &PutBackOnReturn::SignalDeviceAdded, this, &PutBackOnReturn::OnDeviceAdded, Qt::QueuedConnection);
    // Registered only after the signals are connected, since a signal emitted without a connection
    // is lost.
    Services::Devices().AddObserver(this);
    m_doubtWatch = ControllerLine::WatchDoubts([this] { emit SignalDoubtArose(); });
    // A doubt that arose while no page listened is named by the first that does.
    emit SignalDoubtArose();
}

PutBackOnReturn::~PutBackOnReturn()
{
    // The watch's callback captures this object, so it has to end with it.
    ControllerLine::StopWatchingDoubts(m_doubtWatch);
    Services::Devices().RemoveObserver(this);
}

int PutBackOnReturn::Notify(const LogicNotifyInfo* info)
{
    if (info && info->code == Notification::DeviceChanged && info->result == 0)
        emit SignalDeviceChanged(info->id);
    return 0;
}

void PutBackOnReturn::OnDoubtArose()
{
    // Tested before the doubts are taken, so that a page that is gone does not take what another
    // could still name.
    if (!m_page)
        return;
    const std::vector<int64_t> doubted = ControllerLine::TakeDoubted();
    if (doubted.empty())
        return;
    for (const int64_t deviceId : doubted) {
        // Not while it may still be answering what made the doubt.
        if (OweWhatTheStoreHolds(deviceId))
            QTimer::singleShot(std::min(g_timeouts.answerGrace, g_timeouts.controllerReply), this,
                               [this, deviceId] { OnDeviceChanged(deviceId); });
    }
    // Names all the doubted controllers, including those that are owed nothing and got no timer.
    ShowDoubted(m_page, doubted);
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
    // One that is still offline is only named here; its put-back waits for a later DeviceChanged
    // that finds it online.
    if (Services::Devices().IsDeviceOnline(deviceId))
        OnDeviceChanged(deviceId);
    else
        ShowAddedBack(m_page, {deviceId});
}

void PutBackOnReturn::OnDeviceChanged(int64_t deviceId)
{
    if (!m_page || !Services::Devices().IsDeviceOnline(deviceId) || !HasChangesUnderWay(deviceId))
        return;
    if (QApplication::activeModalWidget()) {
        // Each retry starts with the tests above, so it ends once the controller is offline or
        // owed nothing. A dialog that closes after 1.2 s is noticed by the third retry, at about
        // 1.5 s.
        QTimer::singleShot(RetryMs, this, [this, deviceId] { OnDeviceChanged(deviceId); });
        return;
    }
    UnfinishedChanges unfinished;
    // This goes with the page. Its own turn alone: the put-back writes to no other controller.
    QWidget* page = m_page.data();
    if (RunWithWaitDialog(page, {deviceId},
                          [&unfinished, deviceId] { unfinished = PutBackUnfinishedChanges(deviceId); }))
        ShowUnfinishedChanges(page, unfinished);
}
