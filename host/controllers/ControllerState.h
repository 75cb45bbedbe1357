#pragma once

#include "records/DeviceConfig.h"
#include "records/DeviceWrites.h"
#include "records/Events.h"
#include "records/Rules.h"

#include <QStringList>

#include <map>

namespace StandIn {

/// The records that a controller has collected, each list oldest first.
struct StoredRecords
{
    std::vector<DevCardRecItem_t> cards;
    std::vector<DevLogItem_t> logs;
    std::vector<DevAlarmItem_t> alarms;
};

/// The settings that a controller holds, which is what its doors will do.
struct ControllerState
{
    struct FirstCardRule
    {
        AcsFirstEnterCard_t rule;
        QStringList personIds;
    };

    std::map<int, AcsDoorCfgData> doors;                      ///< By door index.
    std::map<int, VornLogic::AcsPlanTempletInfo_t> templates; ///< By place.
    std::map<int, RbSdk::DevSetACSHolidayPlan> holidayPlans;  ///< By plan index; a disabled plan stays, disabled.
    std::map<int, bool> doorAntiPassBack;                     ///< By door index.
    std::map<int, OpenDoorRoute> routes;                      ///< By route index.
    std::map<int, AntiPassBackDeviceCfg> deviceAntiPassBack;  ///< By its index.
    std::map<int, AcsAbLockCfg_t> abLocks;                    ///< By lock index.
    std::map<uint32_t, AcsMultiDoorLock_t> interDoorLocks;    ///< By rule id.
    std::map<int, FirstCardRule> firstCardRules;              ///< By door index.
    std::map<int, AcsMultiCard_t> multiCardRules;             ///< By door index, with groups and members.
    int passCounterClears = 0;
};

} // namespace StandIn
