#include "Extraction.h"

namespace StandIn {

namespace {

using Batches = std::deque<LogicNotifyInfo>;

struct StageCodes
{
    Notification started;
    Notification stopped;
    Notification refused; ///< The one notification that tells of a failed start.
};

constexpr std::array<StageCodes, 3> CodesByKind{{
    {Notification::CardDrawStarted, Notification::CardDrawStopped, Notification::CardRecordsDrawn},
    {Notification::LogDrawStarted, Notification::LogDrawStopped, Notification::LogDrawStarted},
    {Notification::WyvLogDrawStarted, Notification::WyvLogDrawStopped, Notification::LogsDrawn},
}};

template<class Item>
void KeepRange(std::vector<Item>& items, Extraction::Range range, int clockOffset)
{
    const auto isOutside = [&](const Item& item) {
        // A time that the offset would carry past what the type holds is in no range.
        int64_t time = 0;
        return __builtin_add_overflow(item.timeMs, int64_t{clockOffset} * 1000, &time) || time < range.start
               || time > range.end;
    };
    items.erase(std::remove_if(items.begin(), items.end(), isOutside), items.end());
}

/// Without items there is still one batch, to carry the final flag.
template<class Item>
void AppendBatches(Batches& batches, const LogicNotifyInfo& heading, std::vector<Item>& items, size_t batchSize,
                   bool endsStage)
{
    size_t first = 0;
    do {
        const size_t last = std::min(first + batchSize, items.size());
        DrawnBatch<Item> batch;
        batch.items.assign(std::make_move_iterator(items.begin() + first),
                           std::make_move_iterator(items.begin() + last));
        batch.total = std::is_same_v<Item, DevCardRecItem_t> ? items.size() : 0;
        batch.final = endsStage && last == items.size();
        batches.emplace_back(heading).payload = std::move(batch);
        first = last;
    } while (first < items.size());
}

Batches CardBatches(const DeviceRecord& device, StoredRecords records, Extraction::Range range, size_t batchSize)
{
    // Such a controller goes back through all its records, and leaves it to the receiver to say when it has enough.
    if (device.kind == DeviceRecord::Wyv) {
        range.start = Extraction::Range().start;
        std::reverse(records.cards.begin(), records.cards.end());
    }
    KeepRange(records.cards, range, device.clockOffset);

    Batches batches;
    AppendBatches(batches, {Notification::CardRecordsDrawn, 0, device.id}, records.cards, batchSize, true);
    return batches;
}

Batches LogBatches(const DeviceRecord& device, StoredRecords records, Extraction::Range range, size_t batchSize)
{
    KeepRange(records.logs, range, device.clockOffset);
    KeepRange(records.alarms, range, 0); // Alarm times need no correction.

    Batches batches;
    const bool hasAlarms = !records.alarms.empty();
    if (!records.logs.empty() || !hasAlarms)
        AppendBatches(batches, {Notification::LogsDrawn, 0, device.id}, records.logs, batchSize, !hasAlarms);
    if (hasAlarms)
        AppendBatches(batches, {Notification::AlarmsDrawn, 0, device.id}, records.alarms, batchSize, true);
    return batches;
}

} // namespace

struct Extraction::Stage
{
    DeviceRecord device;
    Controller& controller;
    Kind kind;
    Range range;
    int handle;
    Batches batches;
};

int Extraction::Start(int64_t deviceId, Kind kind, Range range)
{
    const auto list = m_devices.List();
    const DeviceRecord* device = list->Device(deviceId);
    if (!device)
        return 0;

    const std::lock_guard lock(m_mutex);
    const int handle = m_handles[{deviceId, kind}] = ++m_lastHandle;
    const auto stage = std::make_shared<Stage>(Stage{*device, *m_fleet.Find(deviceId), kind, range, handle, {}});
    stage->controller.Write({}, [this, stage](bool succeeded) { OnStarted(stage, succeeded); });
    return handle;
}

void Extraction::Stop(int64_t deviceId, Kind kind)
{
    const std::lock_guard lock(m_mutex);
    if (m_handles.erase({deviceId, kind}) != 0)
        m_fleet.Post([this, deviceId, kind] { m_observers.Deliver({CodesByKind[kind].stopped, 0, deviceId}); });
}

bool Extraction::IsRunning(const Stage& stage)
{
    const std::lock_guard lock(m_mutex);
    const int* handle = Lookup(m_handles, std::pair(stage.device.id, stage.kind));
    return handle && *handle == stage.handle;
}

void Extraction::OnStarted(const std::shared_ptr<Stage>& stage, bool succeeded)
{
    if (!IsRunning(*stage))
        return;

    const StageCodes& codes = CodesByKind[stage->kind];
    auto records = succeeded ? stage->controller.Records() : std::nullopt;
    if (!records)
        return m_observers.Deliver({codes.refused, ResultOf(false), stage->device.id});

    const auto batchesOf = stage->kind == Cards ? CardBatches : LogBatches;
    stage->batches = batchesOf(stage->device, std::move(*records), stage->range, stage->controller.BatchSize());
    m_observers.Deliver({codes.started, 0, stage->device.id});
    RequestBatch(stage);
}

void Extraction::RequestBatch(const std::shared_ptr<Stage>& stage)
{
    if (!stage->batches.empty() && IsRunning(*stage))
        stage->controller.Poll([this, stage](bool succeeded) { OnBatch(stage, succeeded); });
}

void Extraction::OnBatch(const std::shared_ptr<Stage>& stage, bool succeeded)
{
    if (!IsRunning(*stage))
        return;
    if (!succeeded)
        return m_observers.Deliver({stage->batches.front().code, ResultOf(false), stage->device.id});

    m_deliveringFor = stage->device.id;
    m_observers.Deliver(stage->batches.front());
    m_deliveringFor = 0;
    stage->batches.pop_front();
    RequestBatch(stage);
}

} // namespace StandIn
