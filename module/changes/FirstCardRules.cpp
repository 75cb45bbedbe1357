#include "FirstCardRules.h"

#include "CarryChange.h"
#include "FirstCardStore.h"
#include "LineWrites.h"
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
void UndoInStore(const FirstCardStoreChange& change, int64_t changeId, ControllerRollback& rollback)
{
    const OwedUndos::Undo undo = [change, changeId] { return TakeBackFirstCardStore(change, changeId); };
    if (undo())
        return;
    if (!FindDevice(change.rule.deviceId)) {
        // The rule goes with its controller, which the client has deleted meanwhile: nothing is left to take back.
        EndChangeRecord(changeId);
        return;
    }
    rollback.Leave();
    OwedUndos::Owe(change.rule.deviceId, undo, [rule = change.rule] { static_cast<void>(PutBackRule(rule)); });
}

enum class Stored { Whole, Not, WithoutTheController };

/// Adds the rule, or edits it when the change has a previous rule, and then sends it.
Stored StoreRule(const FirstCardStoreChange& change, const Download& download, ControllerRollback& rollback)
{
    const AcsFirstEnterCard_t& rule = change.rule;
    const std::optional<AcsFirstEnterCard_t>& previous = change.previous;
    // Named before the store takes the rule, which a crash may leave stored but not at the controller.
    TouchRule(rollback, rule);
    const int64_t changeId = BeginFirstCardStoreChange(change);
    TemplatePlaceChange places;
    if ((previous && !places.GiveBack(previous->templateId, previous->deviceId))
        || !places.Take(rule.templateId, rule.deviceId)
        || (previous ? Rules().EditFirstEnter(rule) : Rules().AddFirstEnter(rule)) != ResultOk) {
        EndChangeRecord(changeId);
        return Stored::Not;
    }

    const bool whole = Rules().AddOrDeleteFirstEnterUser(rule.id, change.users, change.previousUsers) == ResultOk;
    if (whole && download()) {
        places.Commit();
        EndChangeRecord(changeId);
        return Stored::Whole;
    }
    if (whole && !TakeBackFirstCardStore(change, changeId) && HoldsAllOfFirstCardStore(change)) {
        // The store holds all of the change and will not let it go, and the controller may well have taken it, its
        // answer lost: the change stands, and the controller is to be given what the store holds.
        places.Commit();
        EndChangeRecord(changeId);
        return Stored::WithoutTheController;
    }
    UndoInStore(change, changeId, rollback);
    return Stored::Not;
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

bool SaveFirstCardRule(const AcsFirstEnterCard_t& rule, const FirstCardUsers& users, bool adding,
                       const DownloadProgress& progress, std::vector<int64_t>& differing)
{
    const Download download = [&] {
        progress(0);
        const bool taken = ControllerLine::SendFirstCardRule(rule);
        progress(100);
        return taken;
    };
    // Read in the job, which has settled first what an earlier change left owed.
    FirstCardStoreChange change{std::nullopt, {}, rule, users};
    if (!adding) {
        change.previous = FindStoredRule<AcsFirstEnterCard_t>(rule.id);
        change.previousUsers = StoredFirstCardUsers(rule.id);
    }
    Stored stored = Stored::Not;
    const ChangeResult result = CarryChange([&](ControllerRollback& rollback) {
        if (adding || change.previous)
            stored = StoreRule(change, download, rollback);
        // A change that stands without the controller is put back too: its way back sends what the store now holds.
        return stored == Stored::Whole;
    });
    differing = result.differing;
    if (stored != Stored::Not)
        return true;
    // Also a controller that was left as it is while the store owes an undo.
    if (OwedUndos::IsOwedAt(rule.deviceId))
        AddDiffering(differing, {rule.deviceId});
    return false;
}

bool DownloadFirstCard(const AcsFirstEnterCard_t& rule)
{
    return ControllerLine::SendRule(rule);
}

bool DeleteFirstCardRule(uint32_t ruleId, ControllerRollback* rollback)
{
    AcsFirstEnterCard_t rule;
    if (!Rules().GetFirstEnterByID(rule, ruleId))
        return true;

    rule.operation = Tolvane::RuleOperation::Delete;
    if (rollback) {
        TouchRule(*rollback, rule);
        if (!ControllerLine::SendFirstCardRule(rule))
            return false;
    } else {
        OweWithdrawalOfDeleted(rule);
    }
    return RemoveFromStore(rule);
}

bool SendStoredRule(const AcsFirstEnterCard_t& rule)
{
    return !FindDevice(rule.deviceId) || ControllerLine::SendFirstCardRule(rule);
}
