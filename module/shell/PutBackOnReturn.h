#pragma once

#include "changes/ControllerLine.h"
#include "records/Notifications.h"

#include <QObject>
#include <QPointer>

class QWidget;

/// Gives a controller that comes back online what the store holds for the changes left under way there and for the ways
/// back that it missed in this run, rather than only at the next start, and also on a client that keeps no record of
/// changes under way. It waits while a change runs behind a modal dialog, so that the two do not write to the
/// controller at once; changes under way in this run are left to end themselves, as are the debts that a door's write
/// under way holds. While the page lives, the controllers' lines hear every answer, so that one that comes late is
/// still matched to its write. A controller that the client adds back under its id is given what it was owed when it
/// was deleted, the withdrawal of the rules that went with it, once it answers; until then it is named.
///
/// A controller whose line no longer knows what it holds, outside a change, is named at once, by one page only, and
/// owed what the store holds: it is given it once it has been quiet for a while.
class PutBackOnReturn final : public QObject, public VornLogic::IVornLogicObserver
{
    Q_OBJECT

public:
    /// Its wait dialog and message belong to the page.
    explicit PutBackOnReturn(QWidget* page);
    ~PutBackOnReturn() override;
    Q_DISABLE_COPY_MOVE(PutBackOnReturn)

    int Notify(const LogicNotifyInfo* info) override;
    /// A controller that the client adds back under an id that it knew may hold what the lists dropped with it.
    int NotifyEvent(const LogicNotifyInfo* info) override;

signals:
    void SignalDeviceChanged(int64_t deviceId);
    void SignalDoubtArose();
    void SignalDeviceAdded(int64_t deviceId);

private:
    void OnDeviceChanged(int64_t deviceId);
    void OnDoubtArose();
    void OnDeviceAdded(int64_t deviceId);

    QPointer<QWidget> m_page;
    ControllerLine::Listener m_listener;
    int m_doubtWatch = 0;
};
