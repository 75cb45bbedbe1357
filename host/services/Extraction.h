#pragma once

#include "Fleet.h"
#include "Observers.h"

namespace StandIn {

/// Pulls stored records from controllers, in stages. A stage asks for its next batch only when the last one has been
/// delivered, so a slow receiver sets the pace. Safe from any thread.
class Extraction
{
public:
    enum Kind { Cards, Logs, WyvLogs };

    /// Milliseconds since the epoch, both ends included.
    struct Range
    {
        int64_t start = std::numeric_limits<int64_t>::min();
        int64_t end = std::numeric_limits<int64_t>::max();
    };

    Extraction(DeviceTables& devices, Fleet& fleet, Observers& observers)
        : m_devices(devices)
        , m_fleet(fleet)
        , m_observers(observers)
    {
    }

    /// Answers the stage's handle, or 0 for an unknown device. It replaces a stage of the same kind on that device.
    int Start(int64_t deviceId, Kind kind, Range range);
    /// No further batch of the stage sets out.
    void Stop(int64_t deviceId, Kind kind);

    /// The device whose batch the observers have in hand, or 0.
    int64_t DeliveringFor() const { return m_deliveringFor; }

private:
    struct Stage;

    bool IsRunning(const Stage& stage);
    void OnStarted(const std::shared_ptr<Stage>& stage, bool succeeded);
    void RequestBatch(const std::shared_ptr<Stage>& stage);
    void OnBatch(const std::shared_ptr<Stage>& stage, bool succeeded);

    DeviceTables& m_devices;
    Fleet& m_fleet;
    Observers& m_observers;
    std::atomic<int64_t> m_deliveringFor{0};

    std::mutex m_mutex;
    std::map<std::pair<int64_t, Kind>, int> m_handles;
    int m_lastHandle = 0;
};

} // namespace StandIn
