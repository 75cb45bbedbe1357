#pragma once

#include "ControllerLine.h"
#include "records/Rules.h"

#include <cstdint>
#include <vector>

struct AcsAbLockCfg_t;
struct AcsDoorCfgData;
struct AntiPassBackDeviceCfg;
struct OpenDoorRoute;
namespace RbSdk {
struct DevSetACSHolidayPlan;
}
namespace VornLogic {
struct AcsPlanTempletInfo_t;
}

/// The line's typed writes: each records the write on its controller's line and sends it in one call, and they are
/// the only callers of the client's write operations in the module. Each must run in a job that holds the turn of
/// its controller (LineTurns.h).
///
/// The answered settings are part of a series of writes, which is waited for with Writes::Wait(). The downloads wait
/// for the controller themselves and answer whether it took them. The holiday plan requests and an extraction's
/// stop are not answered.
namespace ControllerLine {

void SetDoorAntiPassBack(Writes& series, int64_t deviceId, int doorIndex, bool enable);
void SetOpenDoorRoute(Writes& series, int64_t deviceId, int routeIndex, const OpenDoorRoute& route);
void SetDeviceAntiPassBack(Writes& series, int64_t deviceId, const AntiPassBackDeviceCfg& config);
void SetAbLock(Writes& series, int64_t deviceId, const AcsAbLockCfg_t& config);

/// With every person of the rule.
bool SendRule(const AcsFirstEnterCard_t& rule);
bool SendRule(const AcsMultiCard_t& rule);
bool SendRule(const AcsMultiDoorLock_t& rule);
/// Stops at the first that is refused.
bool SendRules(const std::vector<AcsMultiDoorLock_t>& rules);
/// With its stored persons, reporting the download's progress as the client's rule service does.
bool SendFirstCardRule(const AcsFirstEnterCard_t& rule);
/// The template to the place that it has on the controller.
bool SendTemplate(int64_t deviceId, uint32_t templateId);
/// The templates that a door uses, in the client's text of "<template id>,<place>;" pairs.
bool SendDoorTemplates(int64_t deviceId, int doorNumber, const QString& templatePlaces);
/// The template to each controller that has a place for it, which `holders` names.
bool SendTemplateToHolders(const VornLogic::AcsPlanTempletInfo_t& timeTemplate, const std::vector<int64_t>& holders);
void SendHolidayPlan(int64_t deviceId, const RbSdk::DevSetACSHolidayPlan& request);
/// The disable request of a deleted template's holiday plan.
void SendHolidayPlanDisable(int64_t deviceId, const RbSdk::DevSetACSHolidayPlan& request);
/// A door's record without a wait, for a writer that hears its answer itself.
void SendDoorRecordNow(int64_t deviceId, int doorNumber, const AcsDoorCfgData& record);
/// Writes a door's record and waits for its answer: the one way in which the module writes a door, Clear pass count
/// included, which travels in a whole record. True when the controller took it; a write that is not answered in time
/// counts as reached, as in Writes.
bool WriteDoorRecord(int64_t deviceId, int doorNumber, const AcsDoorCfgData& record);
/// Asks the controller for a door's record without waiting. The answer comes on the message bus to its subscribers.
/// Safe from any thread.
void RequestDoorRecord(int64_t deviceId, int doorNumber);

enum class Extraction { Cards, Logs, WyvLogs };
/// The stage's handle, or 0 where no stage started. The range is in milliseconds since the epoch, unused by WyvLogs.
int StartExtraction(int64_t deviceId, Extraction kind, int64_t startMs, int64_t endMs);
void StopExtraction(int64_t deviceId, Extraction kind);
/// Stops the stages of every kind at the controller, as a job of its own on a pool thread that holds the controller's
/// turn, for a caller on the window's thread that must not wait: a page that goes while it may still be delivering.
void StopEveryExtraction(int64_t deviceId);

} // namespace ControllerLine
