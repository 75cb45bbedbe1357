#pragma once

#include "changes/AntiPassBackWriter.h"

/// What the anti-passback editor needs of its page, and all that it sees of it.
class AntiPassBackSaving
{
public:
    using Outcome = AntiPassBackWriter::Outcome;

    /// For the editor's task on a pool thread. The operation is a Tolvane::OperatorRight_e.
    virtual Outcome SaveAntiPassBack(AcsAntiPassBack_t* rule, int operation) = 0;
    /// On the UI thread once that task has ended: reloads the page and tells of a failure.
    virtual void FinishSave(int64_t deviceId, Outcome outcome) = 0;

protected:
    ~AntiPassBackSaving() = default;
};
