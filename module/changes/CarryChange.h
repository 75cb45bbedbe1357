#pragma once

#include "ControllerRollback.h"

#include <cstdint>
#include <functional>
#include <vector>

/// How a change ended. One result serves every change: a page reads what it needs of it and shows its own texts.
struct ChangeResult
{
    bool done = false; ///< The store holds the change, and every controller that it reached took it.
    /// The controllers whose doors may not do what the lists show: the change failed there and could not be taken
    /// back, or their answers could not be told apart from another write's.
    std::vector<int64_t> differing;
    /// The controllers that missed a change that the store kept; they are owed what the store holds.
    std::vector<int64_t> missed;
    /// It was the store, not a controller, that refused the change.
    bool storeRefused = false;
};

/// The one way a change is carried out, as a job on the controllers' lines. The change names its ways back in the
/// rollback before each write and answers true once the store has taken it; it is then committed, and otherwise each
/// controller that it touched is given back what the store holds, the latest first. Only on a worker.
ChangeResult CarryChange(const std::function<bool(ControllerRollback&)>& change);
/// The same for a change that fills in the rest of the result itself, such as whether the store refused.
ChangeResult CarryChange(const std::function<bool(ControllerRollback&, ChangeResult&)>& change);
