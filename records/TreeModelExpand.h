#pragma once

#include <QObject>
#include <QStringList>

#include <cstdint>
#include <map>
#include <vector>

namespace VornModel {

/// How controllers are built: sub-controllers, readers per door, family. Safe from any thread.
class ACSTreeModelExpand : public QObject
{
    Q_OBJECT

public:
    struct tagACSSubControlInfo
    {
        int state = 0; ///< 0 while it is in working order.
        QString name;
        QString model;
        QString version;
        int number = 0;
        bool connected = false;
        bool twoWay = false;
        std::map<int, QStringList> doors; ///< Door index to its reader numbers, the way in first.
    };

    /// The expand list holds the controllers that have sub-controllers.
    virtual void GetAllInExpandListDevice(std::vector<int64_t>& deviceIds) const = 0;
    virtual bool DeviceIsInExpandList(int64_t deviceId) const = 0;
    virtual void GetSubControlInfo(int64_t deviceId, std::vector<tagACSSubControlInfo>& subControllers) const = 0;
    virtual bool GetSubControlInfo(int64_t deviceId, int number, tagACSSubControlInfo& subController) const = 0;
    virtual bool SubControlIsBidirection(int64_t deviceId, int doorIndex) const = 0;
    virtual void GetReadersOfSubControl(int64_t deviceId, int doorIndex, std::vector<int>& readerNumbers) const = 0;

    /// True when each door has two readers.
    virtual bool IsBidirectionDevice(int64_t deviceId) const = 0;
    virtual bool IsQrv(int64_t deviceId) const = 0;
    /// True for a controller that delivers its card records newest first, and its logs without a time range.
    virtual bool IsFirstChipWyv(int64_t deviceId) const = 0;

signals:
    void SignalSyncSubOfflineLogFinshed(int64_t iDeviceId);
    void SignalStopSyncSubOfflineLog(int64_t iDeviceId, int iSubController, bool bOk);
};

} // namespace VornModel
