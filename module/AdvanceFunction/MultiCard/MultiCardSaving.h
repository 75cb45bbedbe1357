#pragma once

#include "records/Rules.h"

/// What the multi-card editor needs of its page, and all that it sees of it.
class MultiCardSaving
{
public:
    /// Downloads and stores the rule behind the wait dialog, and shows a failure itself. Answers 1 when the rule is
    /// on the controller and in the store, and 0 otherwise.
    virtual int SaveMultiCard(const AcsMultiCard_t& rule, int mode) = 0;
    /// For an edit that the operator gives up.
    virtual void ResetEditMode() = 0;

protected:
    ~MultiCardSaving() = default;
};
