#pragma once

#include "AccessRecords.h"
#include "records/Notifications.h"

#include <QObject>

enum class DrawKind { Cards, Logs, Alarms };

/// What a notification says about the batch that it carries.
struct DrawBatch
{
    int64_t deviceId = 0;
    DrawKind kind = DrawKind::Cards;
    bool final = false;
    uint32_t total = 0;                                       ///< Of card records; 0 when it is not known.
    int64_t lastTimeMs = std::numeric_limits<int64_t>::max(); ///< Of the last card record, with the clock offset.
};

Q_DECLARE_METATYPE(DrawKind)

/// The half of a record extraction that runs on the client's threads. It turns notifications into signals, and has
/// no state: whether one still matters is decided on the UI thread.
class DrawListener : public QObject
{
    Q_OBJECT

public:
    void Hear(const LogicNotifyInfo& info);

signals:
    // The client attributes a batch to the controller that it is delivering for, so these three must block.
    void SignalDrawCardRec(const QVector<AccessCardRec_t>& vecAccessCardRec, const DrawBatch& batch);
    void SignalDrawCardLog(const QVector<AccessLogRec_t>& vecAccessLogRec, const DrawBatch& batch);
    void SignalDrawAlarmRec(const QVector<AccessAlarmRec_t>& vecAccessLogRec, const DrawBatch& batch);

    void SignalDrawStarted(int64_t deviceId);
    void SignalDrawFailed(int64_t deviceId, DrawKind kind);
    void SignalDeviceDeleted(int64_t deviceId);

private:
    void HearCards(const LogicNotifyInfo& info);
    void HearLogs(const LogicNotifyInfo& info);
    void HearAlarms(const LogicNotifyInfo& info);

    template<class Item>
    const DrawnBatch<Item>* BatchOf(const LogicNotifyInfo& info, DrawKind kind);
};
