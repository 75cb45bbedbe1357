#pragma once

#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <vector>

/// What a change has done at the controllers, and the way back from it.
///
/// A change goes to its controllers before the store takes it, so a failure part-way leaves a controller holding what
/// no list shows. Before its first write to a controller, a change names the way back: a call that sends that
/// controller what the store holds at the time of the call, for the rule or template concerned. Unless the change is
/// committed, PutBack() takes those ways, the latest first, once the store is as it was before the change.
///
/// A way back needs nothing but the client's services and reads everything from the store, so it serves just as well
/// at a start after a crash, when no page is open and nothing of the change is left but the names of what it touched.
class ControllerRollback
{
public:
    /// True when the controller has taken all of what the store holds.
    using WayBack = std::function<bool()>;

    ControllerRollback() = default;
    /// A change that is neither committed nor put back is put back here, though nobody then learns of a failure.
    ~ControllerRollback() { static_cast<void>(PutBack()); }
    Q_DISABLE_COPY_MOVE(ControllerRollback)

    /// Nothing for a controller that is offline.
    void Touch(int64_t deviceId, WayBack wayBack);
    void Commit() { m_touched.clear(); }
    /// The controllers that could not be given back what the store holds, and that may therefore differ from the lists.
    [[nodiscard]] std::vector<int64_t> PutBack();

private:
    struct Touched
    {
        int64_t deviceId;
        WayBack wayBack;
    };

    std::vector<Touched> m_touched;
};

/// Adds those that it does not hold yet.
void AddDiffering(std::vector<int64_t>& differing, const std::vector<int64_t>& more);
