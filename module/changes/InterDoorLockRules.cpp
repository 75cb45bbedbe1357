/*
 * Turns stored inter-door lock rules into what a controller takes, and keeps the store's rules in
 * step with the template places that AB locks occupy. Removal and replacement hand a place back
 * first and commit that once the store has agreed. Sending takes one of two ways, depending on the
 * rule's AB-lock flag.
 */
#include "InterDoorLockRules.h"

#include "LineWrites.h"
#include "changes/ControllerReplies.h"
#include "changes/Lookups.h"
#include "changes/RulePutBack.h"
#include "changes/Services.h"
#include "changes/TemplatePlaces.h"

void FillAbLockCfg(const AcsMultiDoorLock_t& rule, AcsAbLockCfg_t& config)
{
    config = {};
    config.lockIndex = rule.lockIndex;
    for (const AcsDoorGroup_t& group : rule.groups)
        config.groups.push_back({static_cast<uint32_t>(group.numbers.size()), group.numbers});
    // One lower than the place that the store's lookup answers, so place 1 is sent as 0.
    config.templateIndex = Services::Data().GetTemplateIndexOnDevice(rule.periodId, rule.deviceId) - 1;
    // A rule marked for deletion is written as switched off even while its own enabled flag is
    // still set.
    config.enable = rule.enabled && rule.operation != Tolvane::RuleOperation::Delete;
    config.name = rule.name.toLocal8Bit().toStdString();
}

bool RemoveStoredLock(const AcsMultiDoorLock_t& rule)
{
    TemplatePlaceChange places;
    // An ordinary rule has no place to give back and goes straight to the store. Returning before
    // Commit leaves the place with the rule.
    if ((rule.abLock && !places.GiveBack(rule.periodId, rule.deviceId))
        || Services::Rules().RemoveMultiDoorLock(rule.id) != Tolvane::ResultOk)
        return false;
    places.Commit();
    return true;
}

int ReplaceStoredLock(const AcsMultiDoorLock_t& replaced, const AcsMultiDoorLock_t& rule)
{
    TemplatePlaceChange places;
    // The flag of the earlier version decides, since that is the one that holds the place.
    if (replaced.abLock && !places.GiveBack(replaced.periodId, replaced.deviceId))
        return Tolvane::ResultFailed;

    const int result = Services::Rules().EditMultiDoorLock(rule);
    if (result == Tolvane::ResultOk)
        places.Commit();
    return result;
}

std::set<int64_t> DevicesUnfitForNewLock()
{
    QList<int64_t> withRule;
    Services::Rules().GetUniqueIDs(Tolvane::MultiDoorLockTable, withRule);
    std::set<int64_t> unfit(withRule.begin(), withRule.end());

    std::vector<int64_t> deviceIds;
    Services::Devices().GetAllDeviceIds(deviceIds);
    for (const int64_t id : deviceIds) {
        const BorrowedDevice device = BorrowDevice(id);
        // A device that cannot be borrowed is not judged by its doors, but the other two checks
        // still apply to it.
        const bool tooFewDoors = device && device->GetChannelCount(ChannelType::Door) < MinLockedDoors;
        if (tooFewDoors || IsQrvDevice(id) || Services::Expander().DeviceIsInExpandList(id))
            unfit.insert(id);
    }
    return unfit;
}

bool IsQrvDevice(int64_t deviceId)
{
    return Services::Devices().GetDeviceTypeName(deviceId).find("QRV") != std::string::npos;
}

bool SendStoredRule(const AcsMultiDoorLock_t& rule)
{
    // With its controller gone there is nobody to give the rule to, so this counts as success.
    if (!FindDevice(rule.deviceId))
        return true;
    if (!rule.abLock) {
        return ControllerLine::SendRule(rule);
    }

    AcsAbLockCfg_t config;
    FillAbLockCfg(rule, config);
    ControllerReplies replies;
    ControllerLine::SetAbLock(replies, rule.deviceId, config);
    return replies.Wait();
}
