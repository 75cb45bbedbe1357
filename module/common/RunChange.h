#pragma once

#include "RunWithWaitDialog.h"
#include "changes/ControllerRollback.h"
#include "changes/OwedUndos.h"

/// How a change that RunChange() carried out ended.
struct ChangeOutcome
{
    bool done = false;
    /// The controllers that could not be given back what the store holds.
    std::vector<int64_t> differing;
};

/// Carries out a change on a worker behind the wait dialog. The change names its ways back in the rollback and
/// answers true once the store has taken it; otherwise each controller that it touched is given back what the store
/// holds. The change touches no widget.
template<class Owner>
ChangeOutcome RunChange(Owner* owner, const std::function<bool(ControllerRollback&)>& change)
{
    ChangeOutcome outcome;
    RunWithWaitDialog(owner, [&] {
        ControllerRollback rollback;
        outcome.done = change(rollback);
        if (outcome.done)
            rollback.Commit();
        else
            outcome.differing = rollback.PutBack();
    });
    return outcome;
}

/// Settles behind the wait dialog what earlier changes left owed, so that what the page shows next, and lets the
/// operator change, is what the store holds once that is undone. Nothing waits while nothing is owed.
template<class Owner>
void SettleOwedUndos(Owner* owner)
{
    if (OwedUndos::IsAnyOwed())
        RunWithWaitDialog(owner, &OwedUndos::Settle);
}
