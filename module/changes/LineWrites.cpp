/*
 * Carries the writes to controllers over to the client's services and its message bus, announcing
 * them to Sending first, which checks the turn and counts them. How the outcome comes back
 * differs. Settings such as anti-pass-back and AB locks are answered by notification, which the
 * caller's series collects. Rule and template downloads answer through their return value, and
 * holiday plans report nothing. Callers must already hold the controller's turn, except for
 * StopEveryExtraction, which queues a job that takes it.
 */
#include "LineWrites.h"

#include "Services.h"
#include "records/AcsDataManager.h"
#include "records/DeviceConfig.h"
#include "records/MessageBus.h"

#include <QCoreApplication>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>

namespace ControllerLine {
namespace {

using Tolvane::RightManagerAnalyse;

// The service is handed an address and a type, not a typed rule, so the type passed must match the
// rule's class. The SendRule overloads make that pairing.
template<class Rule>
bool Download(const Rule& rule, Tolvane::AcsRightDownType_e type)
{
    Sending(int64_t(rule.deviceId));
    return Services::Rules().RightDataDownData(nullptr, Tolvane::AddressOf(rule), type, RightManagerAnalyse::AllPersons)
           != 0;
}

} // namespace

void SetDoorAntiPassBack(Writes& series, int64_t deviceId, int doorIndex, bool enable)
{
    Sending(deviceId);
    // Expected before the write goes out, so that an answer that comes at once is not missed. The
    // other writes with a series keep the same order.
    series.Expect(deviceId, Notification::DoorAntiPassBackWritten);
    Services::Data().SetDoorAntiPassBackEnable(deviceId, doorIndex, enable);
}

void SetOpenDoorRoute(Writes& series, int64_t deviceId, int routeIndex, const OpenDoorRoute& route)
{
    Sending(deviceId);
    series.Expect(deviceId, Notification::OpenDoorRouteWritten);
    Services::Data().SetOpenDoorRoute(deviceId, routeIndex, route);
}

void SetDeviceAntiPassBack(Writes& series, int64_t deviceId, const AntiPassBackDeviceCfg& config)
{
    Sending(deviceId);
    series.Expect(deviceId, Notification::DeviceAntiPassBackWritten);
    Services::Data().SetDeviceAntiPassBack(deviceId, config);
}

void SetAbLock(Writes& series, int64_t deviceId, const AcsAbLockCfg_t& config)
{
    Sending(deviceId);
    // The lock index goes into the expectation too, because one series can have several locks
    // under way.
    series.Expect(deviceId, Notification::InterDoorLockWritten, int(config.lockIndex));
    Services::Data().SetInterDoorLock(deviceId, config);
}

bool SendRule(const AcsFirstEnterCard_t& rule)
{
    return Download(rule, Tolvane::FirstEnterDown);
}

bool SendRule(const AcsMultiCard_t& rule)
{
    return Download(rule, Tolvane::MultiCardDown);
}

bool SendRule(const AcsMultiDoorLock_t& rule)
{
    return Download(rule, Tolvane::MultiDoorLockDown);
}

bool SendRules(const std::vector<AcsMultiDoorLock_t>& rules)
{
    // These addresses point into the caller's vector, which must stay unchanged during the
    // download. Sending is called per rule: three rules for one controller count as three writes,
    // though they leave in one call.
    std::vector<int64_t> addresses;
    for (const AcsMultiDoorLock_t& rule : rules) {
        Sending(int64_t(rule.deviceId));
        addresses.push_back(Tolvane::AddressOf(rule));
    }
    return Services::Rules().RightDataDownData(nullptr, addresses, Tolvane::MultiDoorLockDown,
                                               RightManagerAnalyse::AllPersons)
           != 0;
}

bool SendFirstCardRule(const AcsFirstEnterCard_t& rule)
{
    Sending(int64_t(rule.deviceId));
    return Services::Rules().RightDataDownFirstEnterCard(nullptr, rule);
}

bool SendTemplate(int64_t deviceId, uint32_t templateId)
{
    Sending(deviceId);
    return Services::Rules().RightDataDownDeviceAntiPass(deviceId, templateId) != 0;
}

bool SendDoorTemplates(int64_t deviceId, int doorNumber, const QString& templatePlaces)
{
    Sending(deviceId);
    return Services::Rules().RightDataDownDeviceDoorSet(uint32_t(deviceId), doorNumber, templatePlaces) != 0;
}

bool SendTemplateToHolders(const VornLogic::AcsPlanTempletInfo_t& timeTemplate, const std::vector<int64_t>& holders)
{
    // The service call names no controllers. The holders serve the turn check and the count alone,
    // so the caller has to pass those that the template really goes to.
    for (const int64_t deviceId : holders)
        Sending(deviceId);
    return Services::Rules().RightDataDownDeviceUpdateTimeTemp(timeTemplate) != 0;
}

void SendHolidayPlan(int64_t deviceId, const RbSdk::DevSetACSHolidayPlan& request)
{
    Sending(deviceId);
    if (IHostMessageBus* bus = g_HostServiceTable.m_pMessageBus)
        bus->SendDeviceConfigDirect(int(deviceId), &request);
}

void SendHolidayPlanDisable(int64_t deviceId, const RbSdk::DevSetACSHolidayPlan& request)
{
    Sending(deviceId);
    if (IHostMessageBus* bus = g_HostServiceTable.m_pMessageBus)
        bus->SendDeviceConfig(int(deviceId), &request);
}

void SendDoorRecordNow(int64_t deviceId, int doorNumber, const AcsDoorCfgData& record)
{
    Sending(deviceId);
    if (IHostMessageBus* bus = g_HostServiceTable.m_pMessageBus)
        bus->SetDeviceConfig(int(deviceId), doorNumber, &record);
}

bool WriteDoorRecord(int64_t deviceId, int doorNumber, const AcsDoorCfgData& record)
{
    // Checked before an answer is expected: without a bus nothing would be sent, and the wait
    // would be for an answer that cannot come.
    if (!g_HostServiceTable.m_pMessageBus)
        return false;
    Writes writes;
    writes.ExpectDoorRecord(deviceId, doorNumber, record);
    SendDoorRecordNow(deviceId, doorNumber, record);
    return writes.Wait();
}

// Asks for a record and changes nothing on the controller, so it does not pass through Sending and
// needs no turn.
void RequestDoorRecord(int64_t deviceId, int doorNumber)
{
    if (IHostMessageBus* bus = g_HostServiceTable.m_pMessageBus)
        bus->RequestDeviceConfig(int(deviceId), doorNumber, RbSdk::DoorConfigKind);
}

// The time range applies to cards and logs; the WyvLogs kind is started without it.
int StartExtraction(int64_t deviceId, Extraction kind, int64_t startMs, int64_t endMs)
{
    Sending(deviceId);
    IAcsDataManager& data = Services::Data();
    switch (kind) {
    case Extraction::Cards:
        return data.StartDrawCardRec(deviceId, startMs, endMs);
    case Extraction::Logs:
        return data.StartDrawLog(deviceId, startMs, endMs);
    case Extraction::WyvLogs:
        return data.StartDrawLogWyv(deviceId);
    }
    return 0;
}

// A stop counts as a write like any other, so it too belongs inside a turn of its controller.
void StopExtraction(int64_t deviceId, Extraction kind)
{
    Sending(deviceId);
    IAcsDataManager& data = Services::Data();
    switch (kind) {
    case Extraction::Cards:
        return data.StopDrawCardRec(deviceId);
    case Extraction::Logs:
        return data.StopDrawLog(deviceId);
    case Extraction::WyvLogs:
        return data.StopDrawLogWyv(deviceId);
    }
}

namespace {

class StopJob final : public QRunnable
{
public:
    explicit StopJob(int64_t deviceId)
        : m_deviceId(deviceId)
    {
    }

    // One job around all three stops keeps other jobs on this controller from coming in between. A
    // kind that was never started is told to stop as well.
    void run() override
    {
        RunJob({m_deviceId}, [this] {
            // In the order that the client has always been told, the card stage first.
            StopExtraction(m_deviceId, Extraction::Cards);
            StopExtraction(m_deviceId, Extraction::WyvLogs);
            StopExtraction(m_deviceId, Extraction::Logs);
        });
    }

private:
    int64_t m_deviceId;
};

} // namespace

void StopEveryExtraction(int64_t deviceId)
{
    // Returns at once, while a pool thread waits for the turn, so a call from the window's thread
    // does not block it. The pool deletes the job after its run, as QRunnable is auto-deleted by
    // default.
    QThreadPool::globalInstance()->start(new StopJob(deviceId));
}

} // namespace ControllerLine
