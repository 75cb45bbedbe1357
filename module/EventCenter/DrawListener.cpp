#include "DrawListener.h"

#include "changes/Lookups.h"
#include "util/QCommon.h"

#include <limits>

namespace {

/// The controller's time corrected by its offset; a time that the controller sends is any number, and one that the
/// offset carries past the type's end stays at that end.
int64_t ClockTime(int64_t timeMs, int clockOffset)
{
    const int64_t offsetMs = int64_t{clockOffset} * 1000;
    int64_t time = 0;
    if (__builtin_add_overflow(timeMs, offsetMs, &time))
        return offsetMs > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return time;
}

} // namespace

void DrawListener::Hear(const LogicNotifyInfo& info)
{
    const bool failed = info.result != 0;
    switch (info.code) {
    case Notification::DeviceDeleted:
        if (!failed)
            emit SignalDeviceDeleted(info.id);
        break;
    case Notification::CardDrawStarted:
        if (failed)
            emit SignalDrawFailed(info.id, DrawKind::Cards);
        else
            emit SignalDrawStarted(info.id);
        break;
    case Notification::WyvLogDrawStarted:
    case Notification::LogDrawStarted:
        if (failed)
            emit SignalDrawFailed(info.id, DrawKind::Logs);
        break;
    case Notification::CardRecordsDrawn:
        HearCards(info);
        break;
    case Notification::LogsDrawn:
        HearLogs(info);
        break;
    case Notification::AlarmsDrawn:
        HearAlarms(info);
        break;
    default:
        break;
    }
}

/// Null when there is nothing to store: for a failure, which it announces, and for a device that is not known.
template<class Item>
const DrawnBatch<Item>* DrawListener::BatchOf(const LogicNotifyInfo& info, DrawKind kind)
{
    if (info.result != 0) {
        emit SignalDrawFailed(info.id, kind);
        return nullptr;
    }
    return FindDevice(info.id) ? std::get_if<DrawnBatch<Item>>(&info.payload) : nullptr;
}

void DrawListener::HearCards(const LogicNotifyInfo& info)
{
    const auto* cards = BatchOf<DevCardRecItem_t>(info, DrawKind::Cards);
    if (!cards)
        return;

    const int clockOffset = QCommon::GetDeviceUTCTime(info.id);
    DrawBatch batch{info.id, DrawKind::Cards, cards->final, cards->total};
    if (!cards->items.empty())
        batch.lastTimeMs = ClockTime(cards->items.back().timeMs, clockOffset);
    emit SignalDrawCardRec(ReadCardItems(info.id, cards->items, clockOffset), batch);
}

void DrawListener::HearLogs(const LogicNotifyInfo& info)
{
    if (const auto* logs = BatchOf<DevLogItem_t>(info, DrawKind::Logs)) {
        emit SignalDrawCardLog(ReadLogItems(info.id, logs->items, QCommon::GetDeviceUTCTime(info.id)),
                               {info.id, DrawKind::Logs, logs->final});
    }
}

void DrawListener::HearAlarms(const LogicNotifyInfo& info)
{
    if (const auto* alarms = BatchOf<DevAlarmItem_t>(info, DrawKind::Alarms))
        emit SignalDrawAlarmRec(ReadAlarmItems(info.id, alarms->items), {info.id, DrawKind::Alarms, alarms->final});
}
