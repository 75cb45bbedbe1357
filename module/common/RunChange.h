#pragma once

#include "RunWithWaitDialog.h"
#include "changes/CarryChange.h"
#include "changes/OwedUndos.h"

/// Carries out a change with CarryChange() on a worker behind the wait dialog. The change touches no widget.
template<class Owner, class Change>
ChangeResult RunChange(Owner* owner, Change&& change, const QString& doing = {})
{
    ChangeResult result;
    RunWithWaitDialog(
        owner, [&] { result = CarryChange(std::forward<Change>(change)); }, doing);
    return result;
}

/// Settles behind the wait dialog what earlier changes left owed, so that what the page shows next, and lets the
/// operator change, is what the store holds once that is undone. Nothing waits while nothing is owed.
template<class Owner>
void SettleOwedUndos(Owner* owner)
{
    if (OwedUndos::IsAnyOwed())
        RunWithWaitDialog(owner, [] { OwedUndos::Settle(); });
}
