#include "HeldCopies.h"

#include "ControllerRollback.h"
#include "LineTurns.h"
#include "RulePutBack.h"
#include "Services.h"
#include "TemplatePlaces.h"

#include <algorithm>
#include <set>

namespace {

// The rule's own way back, but owed also while its controller is offline: the store changes without it.
const WayBackKind UserGroupWayBack{"multi-card user group", WayBackKind::Rules, &PutBackRuleRecord<AcsMultiCard_t>,
                                   WayBackKind::Controller, true};
// The same for a first-card rule whose persons the client deleted: the store has dropped them already.
const WayBackKind FirstCardPersonsWayBack{"first-card persons", WayBackKind::Rules,
                                          &PutBackRuleRecord<AcsFirstEnterCard_t>, WayBackKind::Controller, true};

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

/// The groups that hold any of the persons.
std::set<uint32_t> GroupsHolding(const std::vector<ulong>& personNumbers)
{
    const std::set<ulong> persons(personNumbers.begin(), personNumbers.end());
    std::vector<AcsMultiCardOpenDoorUserGroup_t> groups;
    Services::Rules().GetMultiCardUserGroup(groups);
    std::set<uint32_t> holding;
    for (const AcsMultiCardOpenDoorUserGroup_t& group : groups) {
        std::vector<Tolvane::AcsMultiCardOpenDoorUser> members;
        Services::Rules().QueryUsersFromMultiCardUserGroup(group.id, members);
        if (std::any_of(members.begin(), members.end(), [&](const Tolvane::AcsMultiCardOpenDoorUser& member) {
                return persons.count(member.personNumber) != 0;
            }))
            holding.insert(group.id);
    }
    return holding;
}

std::vector<AcsFirstEnterCard_t> AllFirstCards()
{
    std::vector<int64_t> deviceIds;
    Services::Devices().GetAllDeviceIds(deviceIds);
    std::vector<AcsFirstEnterCard_t> rules;
    for (const int64_t deviceId : deviceIds) {
        std::vector<uint32_t> ruleIds;
        Services::Rules().GetFirstEnterByDeviceID(deviceId, ruleIds);
        for (const uint32_t ruleId : ruleIds) {
            if (AcsFirstEnterCard_t rule; Services::Rules().GetFirstEnterByID(rule, ruleId))
                rules.push_back(rule);
        }
    }
    return rules;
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

int StoreUserGroupEdit(const AcsMultiCardOpenDoorUserGroup_t& group, std::vector<int64_t>& missed)
{
    ControllerRollback rollback;
    for (const AcsMultiCard_t& rule : MultiCardsWithGroup(group.id))
        rollback.Touch(rule.deviceId, UserGroupWayBack, RuleBytes(rule));
    return StoreThenResend(rollback, Services::Rules().EditMultiCardUserGroup(group, nullptr), missed);
}

int StorePersonsRemoval(const std::vector<ulong>& personNumbers, std::vector<int64_t>& missed)
{
    ControllerRollback rollback;
    // Found before the store forgets who was in which group. A rule of several such groups is sent once.
    std::set<QString> keys;
    for (const uint32_t groupId : GroupsHolding(personNumbers)) {
        for (const AcsMultiCard_t& rule : MultiCardsWithGroup(groupId)) {
            if (keys.insert(rule.key).second)
                rollback.Touch(rule.deviceId, UserGroupWayBack, RuleBytes(rule));
        }
    }
    const int stored =
        StoreThenResend(rollback, Services::Rules().DeleteMultiCardUserGroupToUser(personNumbers, nullptr), missed);

    // The client has taken the persons out of the first-card rules in the store, which then no longer tells which
    // rules held them: each first-card rule goes to its controller as the store now holds it.
    ControllerRollback firstCards;
    for (const AcsFirstEnterCard_t& rule : AllFirstCards())
        firstCards.Touch(rule.deviceId, FirstCardPersonsWayBack, RuleBytes(rule));
    AddDiffering(missed, firstCards.PutBack());
    return stored;
}

int RemoveDeletedPersons(const std::vector<ulong>& personNumbers, std::vector<int64_t>& missed)
{
    int result = 0;
    ControllerLine::RunJob([&] { result = StorePersonsRemoval(personNumbers, missed); });
    return result;
}
