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
    return result;
}
