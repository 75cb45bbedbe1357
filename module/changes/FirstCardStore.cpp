#include "FirstCardStore.h"

#include "ControllerRollback.h"
#include "RuleBytes.h"
#include "RuleRecord.h"
#include "WayBackRecord.h"

#include <algorithm>

using Services::Rules;
using Tolvane::ResultOk;

template<>
struct StreamedFields<Tolvane::AcsFirstEnterCardUser>
{
    static auto Of(Tolvane::AcsFirstEnterCardUser& user)
    {
        return std::tie(user.key, user.ruleId, user.personNumber, user.index, user.flag, user.personId, user.name,
                        user.department, user.extra);
    }
};

namespace {

bool TakeBack(const FirstCardStoreChange& change)
{
    const uint32_t ruleId = change.rule.id;
    if (!change.previous) {
        // The rule goes first, as in a delete, so that persons left behind do nothing.
        const bool removed =
            Rules().RemoveFirstEnter(ruleId) == ResultOk || !FindStoredRule<AcsFirstEnterCard_t>(ruleId);
        return removed && Rules().DeleteUsersFromFirstEnter(ruleId) == ResultOk;
    }
    // The persons are made what they were, whether or not the store took the new ones.
    if (Rules().AddOrDeleteFirstEnterUser(ruleId, change.previousUsers, change.users) != ResultOk)
        return false;
    Rules().UpdateFirstEnterCardPersonInfo();
    return Rules().EditFirstEnter(*change.previous) == ResultOk;
}

QStringList PersonIdsOf(const FirstCardUsers& users)
{
    QStringList personIds;
    for (const Tolvane::AcsFirstEnterCardUser& user : users)
        personIds << user.personId;
    personIds.sort();
    return personIds;
}

/// True when the store holds what a change cut off between its writes leaves of it: the new rule without all of the
/// persons that the change wrote. Once the store holds all of the change, or the rule as it was, or as a later change
/// made it while the record stayed behind a store that refused to end it, nothing is taken back.
bool HoldsTheRuleOf(const FirstCardStoreChange& change)
{
    const std::optional<AcsFirstEnterCard_t> stored = FindStoredRule<AcsFirstEnterCard_t>(change.rule.id);
    const AcsFirstEnterCard_t& rule = change.rule;
    return stored && stored->deviceId == rule.deviceId && stored->doorIndex == rule.doorIndex
           && stored->doorId == rule.doorId && stored->templateId == rule.templateId && stored->enabled == rule.enabled
           && stored->status == rule.status;
}

bool IsCutOff(const FirstCardStoreChange& change)
{
    return HoldsTheRuleOf(change) && PersonIdsOf(StoredFirstCardUsers(change.rule.id)) != PersonIdsOf(change.users);
}

std::optional<FirstCardStoreChange> ReadFirstCardStoreChange(const QByteArray& record)
{
    bool isEdit = false;
    QByteArray previous;
    QByteArray rule;
    FirstCardStoreChange change;
    if (!ReadRecord(record, isEdit, previous, change.previousUsers, rule, change.users))
        return std::nullopt;
    change.previous = isEdit ? RuleFromBytes<AcsFirstEnterCard_t>(previous) : std::nullopt;
    const std::optional<AcsFirstEnterCard_t> written = RuleFromBytes<AcsFirstEnterCard_t>(rule);
    if (!written || isEdit != change.previous.has_value())
        return std::nullopt;
    change.rule = *written;
    return change;
}

// Before the places are counted anew, as a rule that goes frees its place, and before the rules' ways back, which send
// what the store then holds.
const WayBackKind FirstCardStoreWayBack{"first-card store", WayBackKind::Store,
                                        [](int64_t /*deviceId*/, const QByteArray& record) {
                                            // What cannot be read names nothing that could be taken back.
                                            const std::optional<FirstCardStoreChange> change =
                                                ReadFirstCardStoreChange(record);
                                            return !change || !IsCutOff(*change) || TakeBack(*change);
                                        },
                                        WayBackKind::StoreOnly};

} // namespace

int64_t BeginFirstCardStoreChange(const FirstCardStoreChange& change)
{
    const QByteArray previous = change.previous ? RuleBytes(*change.previous) : QByteArray();
    return BeginChangeRecord(
        change.rule.deviceId, FirstCardStoreWayBack,
        WriteRecord(change.previous.has_value(), previous, change.previousUsers, RuleBytes(change.rule), change.users));
}

bool HoldsAllOfFirstCardStore(const FirstCardStoreChange& change)
{
    return HoldsTheRuleOf(change) && PersonIdsOf(StoredFirstCardUsers(change.rule.id)) == PersonIdsOf(change.users);
}

bool TakeBackFirstCardStore(const FirstCardStoreChange& change, int64_t changeId)
{
    if (!TakeBack(change))
        return false;
    EndChangeRecord(changeId);
    return true;
}
