#pragma once

#include "Database.h"
#include "NumberLists.h"
#include "records/Rules.h"

#include <map>

namespace StandIn {

/// The four kinds of rules, listed in the order of their keys (multi-card rules: as they were added). A site has a
/// few per door at most, so callers search the lists. Display names, operations and selections are not stored.
///
/// Adding under a key that is taken and editing what is not there fail; removing what is not there succeeds.
class RuleTables
{
public:
    explicit RuleTables(Database& db)
        : m_db(db)
    {
    }

    std::vector<AcsAntiPassBack_t> AntiPassBacks();
    bool Add(const AcsAntiPassBack_t& rule);
    /// Keeps the stored central index.
    bool Edit(const AcsAntiPassBack_t& rule);
    bool RemoveAntiPassBack(uint32_t ruleId);
    /// By controller, the key of the door-by-door rule saved last (an add, an edit or a switch), or 0 when one was
    /// removed after it.
    std::map<int64_t, uint32_t> DoorByDoorAntiPassBacksSavedLast();

    std::vector<AcsMultiDoorLock_t> InterDoorLocks();
    bool Add(const AcsMultiDoorLock_t& rule);
    bool Edit(const AcsMultiDoorLock_t& rule);
    bool RemoveInterDoorLock(uint32_t ruleId);

    std::vector<AcsFirstEnterCard_t> FirstCards();
    bool Add(const AcsFirstEnterCard_t& rule);
    bool Edit(const AcsFirstEnterCard_t& rule);
    bool RemoveFirstCard(uint32_t ruleId);
    Numbers FirstCardPersons(uint32_t ruleId);
    bool SetFirstCardPersons(uint32_t ruleId, const Numbers& personNumbers);
    bool DropDeletedFirstCardPersons();

    std::vector<AcsMultiCard_t> MultiCards();
    bool Add(const AcsMultiCard_t& rule);
    bool Edit(const AcsMultiCard_t& rule);
    bool RemoveMultiCard(const QString& key);

private:
    Database& m_db;
};

} // namespace StandIn
