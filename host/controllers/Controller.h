#pragma once

#include "ControllerState.h"
#include "records/DeviceState.h"

#include <chrono>
#include <functional>

namespace StandIn {

/// A simulated controller. It works off its requests in order on a thread of its own, and keeps its state across
/// restarts. Safe from any thread.
class Controller
{
public:
    ControllerState State() const;
    /// Changes the state behind the client's back, as a technician at the device would.
    void Alter(const std::function<void(ControllerState&)>& change);
    void SetCapabilities(const NetSdk::UnlockCapabilities& capabilities);
    void AddRecords(const StoredRecords& records);

    /// Refuses the n-th write from now, counted from 1, and changes nothing for it; 0 calls that off. Each setting,
    /// each download and the start of each extraction stage is one write.
    void RefuseWrite(int n);
    /// True from RefuseWrite() until that write has come.
    bool IsRefusalPending() const;
    /// A silent controller drops the requests that arrive: it neither acts nor answers.
    void SetSilent(bool silent);
    /// Each request that arrives from now on waits this long before it is carried out and answered.
    void SetDelay(std::chrono::milliseconds delay);
    /// How many records an extraction delivers at a time.
    void SetBatchSize(int records);

    /// The writes that have arrived so far, whatever became of them.
    int WriteCount() const;
    /// True when every request has been worked off and its answer delivered.
    bool IsIdle() const;
};

} // namespace StandIn
