#include "RuleTables.h"

namespace StandIn {

namespace {

std::string EncodeGroups(const std::vector<AcsDoorGroup_t>& groups)
{
    std::vector<std::string> lists;
    lists.reserve(groups.size());
    for (const AcsDoorGroup_t& group : groups)
        lists.push_back(EncodeNumbers(group.numbers));
    return JoinAsArray(lists);
}

std::vector<AcsDoorGroup_t> ReadGroups(Row& row, uint32_t ruleId)
{
    std::vector<AcsDoorGroup_t> groups;
    for (const Numbers& numbers : DecodeNumberLists(row.Next<std::string>()))
        groups.push_back({0, ruleId, static_cast<int32_t>(numbers.size()), {numbers.begin(), numbers.end()}});
    return groups;
}

AcsMultiCard_t::Slots ReadSlots(Row& row)
{
    AcsMultiCard_t::Slots values{};
    const Numbers numbers = DecodeNumbers(row.Next<std::string>());
    std::copy_n(numbers.begin(), std::min(numbers.size(), values.size()), values.begin());
    return values;
}

AcsAntiPassBack_t ReadAntiPassBack(Row row)
{
    AcsAntiPassBack_t rule;
    row.Read(rule.nID, rule.nDeviceID, rule.strName);
    rule.vecDoorGroup = ReadGroups(row, rule.nID);
    row.Read(rule.bEnable, rule.strRemark, rule.nResetTime, rule.nTimeTemplateID, rule.nTimeTemplateIndex,
             rule.nDeviceLevel, rule.nCentralIndex);
    return rule;
}

AcsMultiDoorLock_t ReadInterDoorLock(Row row)
{
    AcsMultiDoorLock_t rule;
    row.Read(rule.id, rule.deviceId, rule.name, rule.remark, rule.lockIndex, rule.periodId);
    rule.groups = ReadGroups(row, rule.id);
    rule.groupCount = static_cast<int32_t>(rule.groups.size());
    row.Read(rule.enabled, rule.abLock);
    return rule;
}

AcsFirstEnterCard_t ReadFirstCard(Row row)
{
    AcsFirstEnterCard_t rule;
    row.Read(rule.id, rule.deviceId, rule.doorIndex, rule.doorId, rule.templateId, rule.enabled, rule.status,
             rule.reserved);
    return rule;
}

AcsMultiCard_t ReadMultiCard(Row row)
{
    AcsMultiCard_t rule;
    row.Read(rule.key, rule.deviceId, rule.doorIndex, rule.doorId, rule.enabled);
    rule.validCounts = ReadSlots(row);
    rule.openMethods = ReadSlots(row);
    rule.groupIds = ReadSlots(row);
    return rule;
}

/// Every door-by-door save sends the controller the state of all its doors, so the last one decides what it does.
bool SaveLastOnDevice(Database& db, int64_t deviceId, uint32_t ruleId)
{
    return db.Execute("INSERT OR REPLACE INTO anti_passback_saved_last (device_id, rule_id) VALUES (?, ?)", deviceId,
                      ruleId)
           > 0;
}

// Adding inserts the bare key and goes on as an edit, so that each kind lists its columns once.

bool Update(Database& db, const AcsAntiPassBack_t& rule)
{
    return db.Execute("UPDATE anti_passback SET (device_id, name, reader_groups, enabled, remark, reset_minutes, "
                      "template_id, template_index, device_level) = (?, ?, ?, ?, ?, ?, ?, ?, ?) WHERE id = ?",
                      rule.nDeviceID, rule.strName, EncodeGroups(rule.vecDoorGroup), rule.bEnable, rule.strRemark,
                      rule.nResetTime, rule.nTimeTemplateID, rule.nTimeTemplateIndex, rule.nDeviceLevel, rule.nID)
               > 0
           && (rule.nDeviceLevel != 0 || SaveLastOnDevice(db, rule.nDeviceID, rule.nID));
}

bool Update(Database& db, const AcsMultiDoorLock_t& rule)
{
    return db.Execute("UPDATE inter_door_lock SET (device_id, name, remark, lock_index, template_id, door_groups, "
                      "enabled, ab_lock) = (?, ?, ?, ?, ?, ?, ?, ?) WHERE id = ?",
                      rule.deviceId, rule.name, rule.remark, rule.lockIndex, rule.periodId, EncodeGroups(rule.groups),
                      rule.enabled, rule.abLock, rule.id);
}

bool Update(Database& db, const AcsFirstEnterCard_t& rule)
{
    return db.Execute("UPDATE first_card SET (device_id, door_index, door_id, template_id, enabled, status, reserved) "
                      "= (?, ?, ?, ?, ?, ?, ?) WHERE id = ?",
                      rule.deviceId, rule.doorIndex, rule.doorId, rule.templateId, rule.enabled, rule.status,
                      rule.reserved, rule.id);
}

bool Update(Database& db, const AcsMultiCard_t& rule)
{
    return db.Execute("UPDATE multi_card SET (device_id, door_index, door_id, enabled, valid_counts, open_methods, "
                      "group_ids) = (?, ?, ?, ?, ?, ?, ?) WHERE key = ?",
                      rule.deviceId, rule.doorIndex, rule.doorId, rule.enabled, EncodeNumbers(rule.validCounts),
                      EncodeNumbers(rule.openMethods), EncodeNumbers(rule.groupIds), rule.key);
}

template<class Rule, class... Key>
bool InsertAndUpdate(Database& db, const Rule& rule, std::string_view insert, const Key&... key)
{
    return db.Write([&] { return db.Execute(insert, key...) > 0 && Update(db, rule); });
}

} // namespace

std::vector<AcsAntiPassBack_t> RuleTables::AntiPassBacks()
{
    return m_db.Select("SELECT * FROM anti_passback ORDER BY id", ReadAntiPassBack);
}

bool RuleTables::Add(const AcsAntiPassBack_t& rule)
{
    return InsertAndUpdate(m_db, rule, "INSERT INTO anti_passback (id, central_index) VALUES (?, ?)", rule.nID,
                           rule.nCentralIndex);
}

bool RuleTables::Edit(const AcsAntiPassBack_t& rule)
{
    return m_db.Write([&] { return Update(m_db, rule); });
}

std::map<int64_t, uint32_t> RuleTables::DoorByDoorAntiPassBacksSavedLast()
{
    std::map<int64_t, uint32_t> saved;
    m_db.ForEach("SELECT device_id, rule_id FROM anti_passback_saved_last", [&](Row row) {
        int64_t deviceId = 0;
        uint32_t ruleId = 0;
        row.Read(deviceId, ruleId);
        saved[deviceId] = ruleId;
    });
    return saved;
}
bool RuleTables::RemoveAntiPassBack(uint32_t ruleId)
{
    // A door-by-door rule is removed by switching off every door of its controller: no rule is followed there then.
    return m_db.Write([&] {
        return m_db.Execute("INSERT OR REPLACE INTO anti_passback_saved_last (device_id, rule_id) "
                            "SELECT device_id, 0 FROM anti_passback WHERE id = ? AND device_level = 0",
                            ruleId)
                   >= 0
               && m_db.Execute("DELETE FROM anti_passback WHERE id = ?", ruleId) >= 0;
    });
}

std::vector<AcsMultiDoorLock_t> RuleTables::InterDoorLocks()
{
    return m_db.Select("SELECT * FROM inter_door_lock ORDER BY id", ReadInterDoorLock);
}

bool RuleTables::Add(const AcsMultiDoorLock_t& rule)
{
    return InsertAndUpdate(m_db, rule, "INSERT INTO inter_door_lock (id) VALUES (?)", rule.id);
}

bool RuleTables::Edit(const AcsMultiDoorLock_t& rule)
{
    return m_db.Write([&] { return Update(m_db, rule); });
}

bool RuleTables::RemoveInterDoorLock(uint32_t ruleId)
{
    return m_db.WriteOne("DELETE FROM inter_door_lock WHERE id = ?", ruleId);
}

std::vector<AcsFirstEnterCard_t> RuleTables::FirstCards()
{
    return m_db.Select("SELECT * FROM first_card ORDER BY id", ReadFirstCard);
}

bool RuleTables::Add(const AcsFirstEnterCard_t& rule)
{
    return InsertAndUpdate(m_db, rule, "INSERT INTO first_card (id) VALUES (?)", rule.id);
}

bool RuleTables::Edit(const AcsFirstEnterCard_t& rule)
{
    return m_db.Write([&] { return Update(m_db, rule); });
}

bool RuleTables::RemoveFirstCard(uint32_t ruleId)
{
    return m_db.WriteOne("DELETE FROM first_card WHERE id = ?", ruleId);
}

Numbers RuleTables::FirstCardPersons(uint32_t ruleId)
{
    return m_db.Numbers("SELECT person_number FROM first_card_person WHERE rule_id = ? ORDER BY position", ruleId);
}

bool RuleTables::SetFirstCardPersons(uint32_t ruleId, const Numbers& personNumbers)
{
    return m_db.Write([&] {
        m_db.Execute("DELETE FROM first_card_person WHERE rule_id = ?", ruleId);
        m_db.Execute("INSERT INTO first_card_person SELECT ?, key, value FROM json_each(?)", ruleId,
                     EncodeNumbers(personNumbers));
        return true;
    });
}

bool RuleTables::DropDeletedFirstCardPersons()
{
    return m_db.WriteOne("DELETE FROM first_card_person WHERE person_number NOT IN (SELECT number FROM person)");
}

std::vector<AcsMultiCard_t> RuleTables::MultiCards()
{
    return m_db.Select("SELECT * FROM multi_card ORDER BY rowid", ReadMultiCard);
}

bool RuleTables::Add(const AcsMultiCard_t& rule)
{
    return InsertAndUpdate(m_db, rule, "INSERT INTO multi_card (key) VALUES (?)", rule.key);
}

bool RuleTables::Edit(const AcsMultiCard_t& rule)
{
    return m_db.Write([&] { return Update(m_db, rule); });
}

bool RuleTables::RemoveMultiCard(const QString& key)
{
    return m_db.WriteOne("DELETE FROM multi_card WHERE key = ?", key);
}

} // namespace StandIn
