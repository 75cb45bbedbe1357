#pragma once

#include "store/DeviceTables.h"
#include "store/PersonTables.h"
#include "store/TemplateTables.h"
#include "store/UserGroupTables.h"

namespace StandIn {

/// What a site file describes, checked and with all references resolved. See docs/site-file.md.
struct Site
{
    /// How many records wait on a controller.
    struct Waiting
    {
        int cards = 0;
        int logs = 0;
        int alarms = 0;
    };

    struct History
    {
        int count = 0;
        int days = 0;
    };

    struct FirstCard
    {
        AcsFirstEnterCard_t rule;
        std::vector<Tolvane::AcsFirstEnterCardUser> persons;
    };

    uint32_t seed = 0;
    bool pictures = false;
    std::vector<DeviceRecord> devices;
    std::map<int64_t, Waiting> waiting;
    std::vector<Department> departments;
    std::vector<PersonRecord> persons; ///< The one at index n has the number n + 1.
    History history;

    std::vector<AcsHolidayInfo_t> holidays;
    std::vector<TimeTemplate> templates; ///< The default ones first. The one at index n has the id n + 1.
    std::vector<UserGroup> userGroups;
    std::vector<AcsAntiPassBack_t> antiPassBacks;
    std::vector<AcsMultiDoorLock_t> interDoorLocks;
    std::vector<FirstCard> firstCards;
    std::vector<AcsMultiCard_t> multiCards;
};

} // namespace StandIn
