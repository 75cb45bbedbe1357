#include "RuleService.h"
#include "store/Texts.h"

using namespace Tolvane;

namespace StandIn {

namespace {

RuleService::Result Outcome(bool stored)
{
    return stored ? ResultOk : ResultFailed;
}

// These two copy and never assign, since assigning an anti-passback rule leaves some of its fields out.

template<class Record, class Predicate>
std::vector<Record> Matching(const std::vector<Record>& records, Predicate matches)
{
    std::vector<Record> found;
    std::copy_if(records.begin(), records.end(), std::back_inserter(found), matches);
    return found;
}

template<class Record>
std::vector<Record> PageOf(const std::vector<Record>& records, int64_t rows, int64_t page)
{
    if (rows < 1 || page < 1)
        return {};
    const auto at = [&](int64_t index) { return records.begin() + std::min<int64_t>(index, records.size()); };
    return {at((page - 1) * rows), at(page * rows)};
}

template<class Record, class Predicate>
bool FindFirst(const std::vector<Record>& records, Record& found, Predicate matches)
{
    const auto record = std::find_if(records.begin(), records.end(), matches);
    if (record != records.end())
        found = *record;
    return record != records.end();
}

/// First-card and multi-card rules have no name of their own: they go by their door's and their controller's.
template<class Rule>
std::vector<Rule> MatchingDoor(const std::vector<Rule>& rules, const DeviceList& devices, const QString& keyword)
{
    return Matching(rules, [&](const Rule& rule) {
        const ChannelInfo* door = devices.Door(rule.deviceId, rule.doorIndex);
        return ContainsKeyword(devices.DeviceName(rule.deviceId), keyword)
               || (door && ContainsKeyword(QString::fromStdString(door->name), keyword));
    });
}

std::vector<AcsMultiDoorLock_t> InterDoorLocksOf(Store& store)
{
    const auto devices = store.devices.List();
    std::vector<AcsMultiDoorLock_t> rules = store.rules.InterDoorLocks();
    for (AcsMultiDoorLock_t& rule : rules)
        rule.chosenDeviceName = rule.deviceName = devices->DeviceName(rule.deviceId);
    return rules;
}

std::vector<AcsMultiCard_t> MultiCardsWithGroup(Store& store, uint32_t groupId)
{
    return Matching(store.rules.MultiCards(), [=](const AcsMultiCard_t& rule) {
        return groupId != 0
               && std::count(rule.groupIds.begin(), rule.groupIds.end(), static_cast<int32_t>(groupId)) != 0;
    });
}

} // namespace

void RuleService::QueryAntiPassBackInfo(int rows, int page, const QString& keyword,
                                        std::vector<AcsAntiPassBack_t>& rules) const
{
    const auto matches = [&](const AcsAntiPassBack_t& rule) { return ContainsKeyword(rule.strName, keyword); };
    rules = PageOf(Matching(m_store.rules.AntiPassBacks(), matches), rows, page);
}

int RuleService::GetAntiPassBackCount() const
{
    return static_cast<int>(m_store.rules.AntiPassBacks().size());
}

bool RuleService::GetAntiPassBackByID(AcsAntiPassBack_t& rule, uint32_t ruleId) const
{
    for (const AcsAntiPassBack_t& stored : m_store.rules.AntiPassBacks()) {
        if (stored.nID == ruleId) {
            rule = stored;
            rule.nTimeTemplateIndex = stored.nTimeTemplateIndex;
            return true;
        }
    }
    return false;
}

bool RuleService::GetAntiPassBackNameExist(const QString& name) const
{
    return IsExistRightObjectName(AntiPassBackTable, name, {});
}

int RuleService::GetNewCentalAntiPassBackIdx(int64_t deviceId) const
{
    const auto devices = m_store.devices.List();
    const DeviceRecord* device = devices->Device(deviceId);
    const int limit = device ? device->RuleLimit() : 0;

    std::multiset<int> taken;
    for (const AcsAntiPassBack_t& rule : m_store.rules.AntiPassBacks()) {
        if (rule.nDeviceID == deviceId)
            taken.insert(rule.nCentralIndex);
    }

    int index = 0;
    while (taken.count(index) != 0)
        ++index;
    return static_cast<int>(taken.size()) < limit ? index : -1;
}

RuleService::Result RuleService::AddAntiPassBack(const AcsAntiPassBack_t& rule)
{
    return Outcome(m_store.rules.Add(rule));
}

RuleService::Result RuleService::EditAntiPassBack(const AcsAntiPassBack_t& rule)
{
    return Outcome(m_store.rules.Edit(rule));
}

RuleService::Result RuleService::RemoveAntiPassBack(uint32_t ruleId)
{
    return Outcome(m_store.rules.RemoveAntiPassBack(ruleId));
}

std::map<int64_t, uint32_t> RuleService::DoorByDoorAntiPassBacksSavedLast() const
{
    return m_store.rules.DoorByDoorAntiPassBacksSavedLast();
}

void RuleService::QueryMultiDoorLockInfo(int rows, int page, const QString& keyword,
                                         std::vector<AcsMultiDoorLock_t>& rules) const
{
    const auto matches = [&](const AcsMultiDoorLock_t& rule) { return ContainsKeyword(rule.name, keyword); };
    rules = PageOf(Matching(InterDoorLocksOf(m_store), matches), rows, page);
}

int RuleService::GetMultiDoorLockCount() const
{
    return static_cast<int>(m_store.rules.InterDoorLocks().size());
}

bool RuleService::GetMultiDoorLockByID(AcsMultiDoorLock_t& rule, uint32_t ruleId) const
{
    return FindFirst(InterDoorLocksOf(m_store), rule, [=](const auto& each) { return each.id == ruleId; });
}

bool RuleService::GetMultiDoorLockByDeviceID(int64_t deviceId, int lockIndex, AcsMultiDoorLock_t& rule) const
{
    return FindFirst(InterDoorLocksOf(m_store), rule, [=](const auto& each) {
        return each.deviceId == deviceId && static_cast<int>(each.lockIndex) == lockIndex;
    });
}

void RuleService::GetMultiDoorLockByDeviceID(int64_t deviceId, std::vector<AcsMultiDoorLock_t>& rules) const
{
    rules = Matching(InterDoorLocksOf(m_store), [=](const auto& each) { return each.deviceId == deviceId; });
}

bool RuleService::GetMultiDoorLockNameExist(const QString& name) const
{
    return IsExistRightObjectName(MultiDoorLockTable, name, {});
}

RuleService::Result RuleService::AddMultiDoorLock(const AcsMultiDoorLock_t& rule)
{
    return Outcome(m_store.rules.Add(rule));
}

RuleService::Result RuleService::EditMultiDoorLock(const AcsMultiDoorLock_t& rule)
{
    return Outcome(m_store.rules.Edit(rule));
}

RuleService::Result RuleService::RemoveMultiDoorLock(uint32_t ruleId)
{
    return Outcome(m_store.rules.RemoveInterDoorLock(ruleId));
}

void RuleService::QueryFirstEnterInfo(int rows, int page, const QString& keyword,
                                      std::vector<AcsFirstEnterCard_t>& rules) const
{
    rules = PageOf(MatchingDoor(m_store.rules.FirstCards(), *m_store.devices.List(), keyword), rows, page);
}

int RuleService::GetFirstEnterCount() const
{
    return static_cast<int>(m_store.rules.FirstCards().size());
}

bool RuleService::GetFirstEnterByID(AcsFirstEnterCard_t& rule, uint32_t ruleId) const
{
    return FindFirst(m_store.rules.FirstCards(), rule, [=](const auto& each) { return each.id == ruleId; });
}

bool RuleService::GetFirstEnterByDoorID(int64_t doorId) const
{
    QList<int64_t> doorIds;
    GetUniqueIDs(FirstEnterTable, doorIds);
    return doorIds.contains(doorId);
}

void RuleService::GetFirstEnterByDeviceID(int64_t deviceId, std::vector<uint32_t>& ruleIds) const
{
    ruleIds.clear();
    for (const AcsFirstEnterCard_t& rule : m_store.rules.FirstCards()) {
        if (rule.deviceId == deviceId)
            ruleIds.push_back(rule.id);
    }
}

RuleService::Result RuleService::AddFirstEnter(const AcsFirstEnterCard_t& rule)
{
    return Outcome(m_store.rules.Add(rule));
}

RuleService::Result RuleService::EditFirstEnter(const AcsFirstEnterCard_t& rule)
{
    return Outcome(m_store.rules.Edit(rule));
}

RuleService::Result RuleService::RemoveFirstEnter(uint32_t ruleId)
{
    return Outcome(m_store.rules.RemoveFirstCard(ruleId));
}

void RuleService::QueryUsersFromFirstEnter(uint32_t ruleId, std::vector<AcsFirstEnterCardUser>& users) const
{
    users = m_persons.OfFirstCard(ruleId);
}

RuleService::Result RuleService::AddOrDeleteFirstEnterUser(uint32_t ruleId,
                                                           const std::vector<AcsFirstEnterCardUser>& wanted,
                                                           const std::vector<AcsFirstEnterCardUser>& /*stored*/)
{
    return Outcome(m_store.rules.SetFirstCardPersons(ruleId, m_persons.NumbersOf(wanted)));
}

RuleService::Result RuleService::DeleteUsersFromFirstEnter(uint32_t ruleId)
{
    return Outcome(m_store.rules.SetFirstCardPersons(ruleId, {}));
}

RuleService::Result RuleService::UpdateFirstEnterCardPersonInfo()
{
    // Names and departments are looked up on every read, so all that can be out of date is a person who is gone.
    return Outcome(m_store.rules.DropDeletedFirstCardPersons());
}

void RuleService::QueryMultiCardInfo(int rows, int page, const QString& keyword,
                                     std::vector<AcsMultiCard_t>& rules) const
{
    rules = PageOf(MatchingDoor(m_store.rules.MultiCards(), *m_store.devices.List(), keyword), rows, page);
    for (AcsMultiCard_t& rule : rules)
        QueryUsersFromMultiCard(rule, false);
}

int RuleService::GetMultiCardCount() const
{
    return static_cast<int>(m_store.rules.MultiCards().size());
}

bool RuleService::GetMultiCardByID(const QString& key, AcsMultiCard_t& rule) const
{
    return FindFirst(m_store.rules.MultiCards(), rule, [&](const auto& each) { return each.key == key; });
}

bool RuleService::GetMultiCardByDeviceDoorID(int64_t deviceId, int doorIndex, AcsMultiCard_t& rule) const
{
    return FindFirst(m_store.rules.MultiCards(), rule,
                     [=](const auto& each) { return each.deviceId == deviceId && each.doorIndex == doorIndex; });
}

void RuleService::GetMultiCardByDeviceID(int64_t deviceId, std::vector<AcsMultiCard_t>& rules) const
{
    rules = Matching(m_store.rules.MultiCards(), [=](const auto& each) { return each.deviceId == deviceId; });
}

RuleService::Result RuleService::AddMultiCard(const AcsMultiCard_t& rule)
{
    return Outcome(m_store.rules.Add(rule));
}

RuleService::Result RuleService::EditMultiCard(const AcsMultiCard_t& rule)
{
    return Outcome(m_store.rules.Edit(rule));
}

RuleService::Result RuleService::RemoveMultiCard(const QString& key)
{
    return Outcome(m_store.rules.RemoveMultiCard(key));
}

void RuleService::QueryUsersFromMultiCard(AcsMultiCard_t& rule, bool withMembers) const
{
    rule.groups = m_persons.GroupsOf(rule, withMembers);
}

void RuleService::GetMultiCardUserGroup(std::vector<UserGroup>& groups) const
{
    groups = m_store.userGroups.All();
}

void RuleService::QueryMultiCardUserGroupInfo(int rows, int page, const QString& keyword,
                                              std::vector<UserGroup>& groups) const
{
    groups = Matching(m_store.userGroups.All(), [&](const auto& each) { return ContainsKeyword(each.name, keyword); });
    if (rows != 1 || page != 1)
        groups = PageOf(groups, rows, page);
}

void RuleService::QueryUsersFromMultiCardUserGroup(uint32_t groupId,
                                                   std::vector<AcsMultiCardOpenDoorUser>& members) const
{
    members = m_persons.OfGroup(groupId);
}

bool RuleService::IsMultiCardUserGroupUse(uint32_t groupId) const
{
    return !MultiCardsWithGroup(m_store, groupId).empty();
}

bool RuleService::IsMultiCardUserGroupUseOutlimit(uint32_t groupId, uint32_t memberCount) const
{
    for (const AcsMultiCard_t& rule : MultiCardsWithGroup(m_store, groupId)) {
        uint64_t total = memberCount;
        for (const UserGroup& group : m_persons.GroupsOf(rule, false))
            total += group.id == groupId ? 0 : group.memberCount;
        if (total > AcsMultiCard::MaxMembers)
            return true;
    }
    return false;
}

bool RuleService::QueryNoRightUsers(uint32_t groupId, uint32_t doorId, QString& names) const
{
    const auto persons = m_store.persons.Persons();
    QStringList without;
    for (const int64_t number : m_store.userGroups.Members(groupId)) {
        if (const PersonRecord* record = persons->Find(number); record && !record->HasRightOn(doorId))
            without << record->person.name;
    }
    names = without.join(", ");
    return !without.isEmpty();
}

RuleService::Result RuleService::AddMultiCardUserGroup(const UserGroup& group)
{
    return Outcome(m_store.userGroups.Add(group, m_persons.NumbersOf(group.members)));
}

RuleService::Result RuleService::EditMultiCardUserGroup(const UserGroup& group, QWidget* /*parent*/)
{
    return Outcome(m_store.userGroups.Edit(group, m_persons.NumbersOf(group.members)));
}

RuleService::Result RuleService::RemoveMultiCardUserGroup(uint32_t groupId)
{
    const Database::Lock lock = m_store.db.Hold();
    return IsMultiCardUserGroupUse(groupId) ? ResultInUse : Outcome(m_store.userGroups.Remove(groupId));
}

RuleService::Result RuleService::DeleteMultiCardUserGroupToUser(const std::vector<ulong>& personNumbers,
                                                                QWidget* /*parent*/)
{
    return Outcome(m_store.userGroups.RemoveFromAll({personNumbers.begin(), personNumbers.end()}));
}

} // namespace StandIn
