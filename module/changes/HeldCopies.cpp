#include "HeldCopies.h"

#include "ControllerRollback.h"
#include "RulePutBack.h"
#include "Services.h"
#include "TemplatePlaces.h"

#include <set>

namespace {

// The rule's own way back, but owed also while its controller is offline: the store changes without it.
const WayBackKind UserGroupWayBack{"multi-card user group", WayBackKind::Rules, &PutBackRuleRecord<AcsMultiCard_t>,
                                   WayBackKind::Controller, true};

std::vector<AcsMultiCard_t> MultiCardsWithGroup(uint32_t groupId)
{
    std::vector<int64_t> deviceIds;
    Services::Devices().GetAllDeviceIds(deviceIds);
    std::vector<AcsMultiCard_t> found;
    for (const int64_t deviceId : deviceIds) {
        std::vector<AcsMultiCard_t> rules;
        Services::Rules().GetMultiCardByDeviceID(deviceId, rules);
        std::copy_if(rules.begin(), rules.end(), std::back_inserter(found), [groupId](const AcsMultiCard_t& rule) {
            return std::find(rule.groupIds.begin(), rule.groupIds.end(), int32_t(groupId)) != rule.groupIds.end();
        });
    }
    return found;
}

/// Nothing has been sent before the store answers, so a refusal leaves nothing to put back.
int StoreThenResend(ControllerRollback& rollback, int stored, std::vector<int64_t>& missed)
{
    if (stored != 0)
        rollback.Commit();
    else
        missed = rollback.PutBack();
    return stored;
}

} // namespace

int StoreHolidayEdit(const AcsHolidayInfo_t& holiday, std::vector<int64_t>& missed)
{
    std::set<uint32_t> templateIds;
    Services::Data().IsHolidayUsed(holiday.id, templateIds);
    ControllerRollback rollback;
    for (const uint32_t templateId : templateIds) {
        for (const int64_t deviceId : ControllersHolding(templateId))
            rollback.Touch(deviceId, TemplateWayBack, TemplateRecord(templateId));
    }
    return StoreThenResend(rollback, Services::Data().ModifyHoliday(holiday, IAcsDataManager::HolidayModified), missed);
}

int StoreUserGroupEdit(const AcsMultiCardOpenDoorUserGroup_t& group, QWidget* parent, std::vector<int64_t>& missed)
{
    ControllerRollback rollback;
    for (const AcsMultiCard_t& rule : MultiCardsWithGroup(group.id))
        rollback.Touch(rule.deviceId, UserGroupWayBack, RuleBytes(rule));
    return StoreThenResend(rollback, Services::Rules().EditMultiCardUserGroup(group, parent), missed);
}
