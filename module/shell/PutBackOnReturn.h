#pragma once

#include "records/Notifications.h"

#include <QObject>
#include <QPointer>

class QWidget;

/// Gives a controller that comes back online what the store holds for the changes left under way there, rather than
/// only at the next start. It waits while a change runs behind a modal dialog, so that the two do not write to the
/// controller at once.
class PutBackOnReturn final : public QObject, public VornLogic::IVornLogicObserver
{
    Q_OBJECT

public:
    /// Its wait dialog and message belong to the page.
    explicit PutBackOnReturn(QWidget* page);
    ~PutBackOnReturn() override;
    Q_DISABLE_COPY_MOVE(PutBackOnReturn)

    int Notify(const LogicNotifyInfo* info) override;
    int NotifyEvent(const LogicNotifyInfo* /*info*/) override { return 0; }

signals:
    void SignalDeviceChanged(int64_t deviceId);

private:
    void OnDeviceChanged(int64_t deviceId);

    QPointer<QWidget> m_page;
};
