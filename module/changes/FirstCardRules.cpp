#include "FirstCardRules.h"

#include "RulePutBack.h"
#include "changes/Lookups.h"
#include "changes/OwedUndos.h"
#include "changes/Services.h"
#include "changes/TemplatePlaces.h"

using Services::Rules;
using Tolvane::ResultOk;

namespace {

using Download = std::function<bool()>;

/// Takes the store back to what it held before the change. Should the store refuse, as while another connection locks
/// it, the undo is owed, and the controller is left as it is until that is settled: its way back would send it what the
/// store is yet to take back.
void UndoInStore(const AcsFirstEnterCard_t& rule, const OwedUndos::Undo& undo, ControllerRollback& rollback)
{
    if (undo())
        return;
    rollback.Leave();
    OwedUndos::Owe(rule.deviceId, undo, [rule] { static_cast<void>(PutBackRule(rule)); });
}

bool AddRule(const AcsFirstEnterCard_t& rule, const FirstCardUsers& users, const Download& download,
             ControllerRollback& rollback)
{
    // Named before the store takes the rule, which a crash may leave stored but not at the controller.
    TouchRule(rollback, rule);
    TemplatePlaceChange places;
    if (!places.Take(rule.templateId, rule.deviceId) || Rules().AddFirstEnter(rule) != ResultOk)
        return false;

    if (Rules().AddOrDeleteFirstEnterUser(rule.id, users, {}) == ResultOk && download()) {
        places.Commit();
        return true;
    }
    UndoInStore(
        rule,
        [ruleId = rule.id] {
            // The rule goes first, as in a delete, so that persons left behind do nothing.
            const bool removed =
                Rules().RemoveFirstEnter(ruleId) == ResultOk || !FindStoredRule<AcsFirstEnterCard_t>(ruleId);
            return removed && Rules().DeleteUsersFromFirstEnter(ruleId) == ResultOk;
        },
        rollback);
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

    if (Rules().AddOrDeleteFirstEnterUser(rule.id, users, previousUsers) == ResultOk && download()) {
        places.Commit();
        return true;
    }
    UndoInStore(
        rule,
        [previous, previousUsers, users] {
            // The persons are made what they were, whether or not the store took the new ones.
            if (Rules().AddOrDeleteFirstEnterUser(previous.id, previousUsers, users) != ResultOk)
                return false;
            Rules().UpdateFirstEnterCardPersonInfo();
            return Rules().EditFirstEnter(previous) == ResultOk;
        },
        rollback);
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
    // Also a controller that was left as it is while the store owes an undo.
    if (OwedUndos::IsOwedAt(rule.deviceId))
        AddDiffering(differing, {rule.deviceId});
    return false;
}

bool DownloadFirstCard(const AcsFirstEnterCard_t& rule, QWidget* parent)
{
    return Rules().RightDataDownData(parent, Tolvane::AddressOf(rule), Tolvane::FirstEnterDown,
                                     Tolvane::RightManagerAnalyse::AllPersons);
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
