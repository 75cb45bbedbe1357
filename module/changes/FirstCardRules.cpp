#include "FirstCardRules.h"

#include "RulePutBack.h"
#include "changes/Lookups.h"
#include "changes/Services.h"
#include "changes/TemplatePlaces.h"

using Services::Rules;
using Tolvane::ResultOk;

namespace {

using Download = std::function<bool()>;

bool AddRule(const AcsFirstEnterCard_t& rule, const FirstCardUsers& users, const Download& download,
             ControllerRollback& rollback)
{
    // Named before the store takes the rule, which a crash may leave stored but not at the controller.
    TouchRule(rollback, rule);
    TemplatePlaceChange places;
    if (!places.Take(rule.templateId, rule.deviceId) || Rules().AddFirstEnter(rule) != ResultOk)
        return false;

    if (Rules().AddOrDeleteFirstEnterUser(rule.id, users, {}) == ResultOk) {
        if (download()) {
            places.Commit();
            return true;
        }
    }
    Rules().RemoveFirstEnter(rule.id);
    Rules().DeleteUsersFromFirstEnter(rule.id);
    return false;
}

bool EditRule(const AcsFirstEnterCard_t& rule, const FirstCardUsers& users, const Download& download,
              ControllerRollback& rollback)
{
    AcsFirstEnterCard_t previous;
    if (!Rules().GetFirstEnterByID(previous, rule.id))
        return false;
    const FirstCardUsers previousUsers = StoredFirstCardUsers(rule.id);

    TouchRule(rollback, rule);
    TemplatePlaceChange places;
    if (!places.GiveBack(previous.templateId, previous.deviceId) || !places.Take(rule.templateId, rule.deviceId)
        || Rules().EditFirstEnter(rule) != ResultOk)
        return false;

    if (Rules().AddOrDeleteFirstEnterUser(rule.id, users, previousUsers) == ResultOk) {
        if (download()) {
            places.Commit();
            return true;
        }
        Rules().AddOrDeleteFirstEnterUser(rule.id, previousUsers, users);
        Rules().UpdateFirstEnterCardPersonInfo();
    }
    Rules().EditFirstEnter(previous);
    return false;
}

bool RemoveFromStore(const AcsFirstEnterCard_t& rule)
{
    // The rule goes first, so that the store holds all of the deletion or none of it: persons left behind by a rule
    // that is gone do nothing.
    TemplatePlaceChange places;
    if (!places.GiveBack(rule.templateId, rule.deviceId) || Rules().RemoveFirstEnter(rule.id) != ResultOk)
        return false;
    places.Commit();
    Rules().DeleteUsersFromFirstEnter(rule.id);
    return true;
}

} // namespace

QString StatusText(uint32_t status, const QString& keepOpen, const QString& normal, const QString& other)
{
    if (status == AcsFirstEnterCard_t::KeepOpen)
        return keepOpen;
    return status == AcsFirstEnterCard_t::Normal ? normal : other;
}

FirstCardUsers StoredFirstCardUsers(uint32_t ruleId)
{
    FirstCardUsers users;
    Rules().QueryUsersFromFirstEnter(ruleId, users);
    return users;
}

FirstCardUsers MakeFirstCardUsers(uint32_t ruleId, const std::vector<VornModel::_PERSON>& persons)
{
    FirstCardUsers users;
    for (const VornModel::_PERSON& person : persons) {
        Tolvane::AcsFirstEnterCardUser& user = users.emplace_back();
        user.ruleId = ruleId;
        user.personNumber = person.number;
        user.personId = person.id;
        user.name = person.name;
        user.department = DepartmentName(person.departmentId);
    }
    return users;
}

bool SaveFirstCardRule(const AcsFirstEnterCard_t& rule, const FirstCardUsers& users, bool adding, QWidget* parent,
                       const DownloadProgress& progress, std::vector<int64_t>& differing)
{
    const Download download = [&] {
        progress(0);
        const bool taken = Rules().RightDataDownFirstEnterCard(parent, rule);
        progress(100);
        return taken;
    };
    ControllerRollback rollback;
    if (adding ? AddRule(rule, users, download, rollback) : EditRule(rule, users, download, rollback)) {
        rollback.Commit();
        return true;
    }
    differing = rollback.PutBack();
    return false;
}

bool DeleteFirstCardRule(uint32_t ruleId, ControllerRollback* rollback, QWidget* parent)
{
    AcsFirstEnterCard_t rule;
    if (!Rules().GetFirstEnterByID(rule, ruleId))
        return true;

    rule.operation = Tolvane::RuleOperation::Delete;
    if (rollback) {
        TouchRule(*rollback, rule);
        if (!Rules().RightDataDownFirstEnterCard(parent, rule))
            return false;
    }
    return RemoveFromStore(rule);
}

bool SendStoredRule(const AcsFirstEnterCard_t& rule)
{
    return !FindDevice(rule.deviceId) || Rules().RightDataDownFirstEnterCard(nullptr, rule);
}
