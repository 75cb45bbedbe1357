/*
 * Turns a stored lock rule into the configuration that its controller takes, and removes a rule
 * from the store together with its template place.
 */
#include "InterDoorLockRules.h"

#include "common/Services.h"
#include "common/TemplatePlaces.h"

void FillAbLockCfg(const AcsMultiDoorLock_t& rule, AcsAbLockCfg_t& config)
{
    config = {};
    config.lockIndex = rule.lockIndex;
    // Each group carries its size beside its numbers: doors 1 and 3 become {2, {1, 3}}.
    for (const AcsDoorGroup_t& group : rule.groups)
        config.groups.push_back({static_cast<uint32_t>(group.numbers.size()), group.numbers});
    config.templateIndex = Services::Data().GetTemplateIndexOnDevice(rule.periodId, rule.deviceId) - 1;
    config.enable = rule.enabled && rule.operation != Tolvane::RuleOperation::Delete;
    config.name = rule.name.toLocal8Bit().toStdString();
}

bool RemoveStoredLock(const AcsMultiDoorLock_t& rule)
{
    // The place goes first because that step can be undone, so either both go or neither.
    TemplatePlaceChange places;
    if (rule.abLock && !places.GiveBack(rule.periodId, rule.deviceId))
        return false;
    if (Services::Rules().RemoveMultiDoorLock(rule.id) != Tolvane::ResultOk)
        return false;
    // Reached only when the store has dropped the rule. After a refusal, places goes out of scope
    // uncommitted, which undoes GiveBack.
    places.Commit();
    return true;
}
