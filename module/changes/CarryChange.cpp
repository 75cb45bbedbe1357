#include "CarryChange.h"

#include "ControllerLine.h"

ChangeResult CarryChange(const std::function<bool(ControllerRollback&)>& change)
{
    return CarryChange([&change](ControllerRollback& rollback, ChangeResult& /*result*/) { return change(rollback); });
}

ChangeResult CarryChange(const std::function<bool(ControllerRollback&, ChangeResult&)>& change)
{
    ChangeResult result;
    std::vector<int64_t> unsure;
    ControllerLine::RunJob(
        [&] {
            ControllerRollback rollback;
            result.done = change(rollback, result);
            if (result.done)
                rollback.Commit();
            else
                AddDiffering(result.differing, rollback.PutBack());
        },
        &unsure);
    AddDiffering(result.differing, unsure);
    // A failure's message names them; a change that the store took leaves a doubt to the line's own message.
    if (!result.done)
        ControllerLine::Named(result.differing);
    return result;
}
