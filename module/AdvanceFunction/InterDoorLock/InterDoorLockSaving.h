#pragma once

#include "records/Rules.h"

#include <vector>

class QWidget;

/// What the inter-door lock editor needs of its page, and all that it sees of it.
class InterDoorLockSaving
{
public:
    /// Downloads and stores the rule, and touches no widget. Answers 0, a negative value when the controller did not
    /// take it, or the store's refusal.
    virtual int SaveMultiDoorLock(const AcsMultiDoorLock_t* rule, int mode, bool& storeRefused) = 0;
    /// The controllers that the last failed save could not give back what the store holds.
    virtual std::vector<int64_t> TakeDifferingControllers() = 0;
    /// The page, which owns the editor and its messages.
    virtual QWidget* Page() = 0;

protected:
    ~InterDoorLockSaving() = default;
};
