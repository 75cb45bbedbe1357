#pragma once

#include "Extraction.h"
#include "records/AcsDataManager.h"
#include "records/ChangeJournal.h"
#include "store/Store.h"

#include <atomic>

namespace Tolvane {
class RightManagerAnalyse;
}

namespace StandIn {

/// The client's access-control data, and beside it the record of changes under way, kept in the same store so that it
/// goes with the data folder that it belongs to.
class DataManager final : public IAcsDataManager, public IAcsChangeJournal
{
public:
    /// The rule service announces changed templates.
    DataManager(Store& store, Fleet& fleet, Tolvane::RightManagerAnalyse& rules)
        : m_store(store)
        , m_fleet(fleet)
        , m_rules(rules)
    {
    }

    void AddObserver(VornLogic::IVornLogicObserver* observer) override { m_observers.Add(observer); }
    void RemoveObserver(VornLogic::IVornLogicObserver* observer) override { m_observers.Remove(observer); }
    void RemoveAllObservers() { m_observers.Clear(); }
    /// Delivers the answer of the n-th write from now twice, as a client may; 0 calls that off.
    void RepeatAnswer(int n) { m_repeatedAnswer = n; }

    uint32_t GetNewID(IdKind kind) override;

    void QueryTimeTemplates(const std::string& keyword, std::list<Template>& templates) const override;
    void GetAllTimeTemplates(std::list<Template>& templates) const override;
    bool GetTimeTemplateByID(uint32_t templateId, Template& timeTemplate) const override;
    bool IsTimeTemplateUsed(uint32_t templateId) const override;
    int AddTimeTemplate(const Template& timeTemplate) override;
    int ModifyTimeTemplate(const Template& timeTemplate) override;
    int SetTimeTemplateUpdateTime(uint32_t templateId, const std::string& localTime, int change) override;
    int DeleteTimeTemplate(uint32_t templateId) override;

    void QueryHolidays(const std::string& keyword, std::list<AcsHolidayInfo_t>& holidays) const override;
    bool IsHolidayUsed(uint32_t holidayId, std::set<uint32_t>& templateIds) const override;
    int AddHoliday(const AcsHolidayInfo_t& holiday, HolidayChange change) override;
    int ModifyHoliday(const AcsHolidayInfo_t& holiday, HolidayChange change) override;
    int DeleteHoliday(uint32_t holidayId) override;

    void GetDeviceTimeTemplates(std::list<VornLogic::AcsDeviceTemplate_t>& templates, int64_t deviceId) const override;
    int GetTemplateIndexOnDevice(uint32_t templateId, int64_t deviceId) const override;
    bool IsDeviceTemplateFull(uint32_t templateId, int64_t deviceId) const override;
    int AddTemplateToDevice(uint32_t templateId, int64_t deviceId, int place) override;
    int RemoveTemplateFromDevice(uint32_t templateId, int64_t deviceId) override;

    void GetDoorTimeTemplates(int64_t doorId, uint32_t& remoteCheck, uint32_t& normallyOpen, uint32_t& normallyClosed,
                              uint32_t& memoryMode, uint32_t& secondaryOpen) const override;
    int SetDoorTimeTemplates(int64_t doorId, uint32_t remoteCheck, uint32_t normallyOpen, uint32_t normallyClosed,
                             uint32_t memoryMode, uint32_t secondaryOpen) override;
    bool GetDoorSuperPassword(int64_t deviceId, int doorNumber, AcsDoorPassword_t& password) const override;
    int SaveDoorSuperPassword(const AcsDoorPassword_t& password) override;

    void SetDoorAntiPassBackEnable(int64_t deviceId, int doorIndex, bool enable) override;
    void SetOpenDoorRoute(int64_t deviceId, int routeIndex, const OpenDoorRoute& route) override;
    void SetDeviceAntiPassBack(int64_t deviceId, const AntiPassBackDeviceCfg& config) override;
    void SetInterDoorLock(int64_t deviceId, const AcsAbLockCfg_t& config) override;

    int StartDrawCardRec(int64_t deviceId, int64_t startMs, int64_t endMs) override;
    int StartDrawLog(int64_t deviceId, int64_t startMs, int64_t endMs) override;
    int StartDrawLogWyv(int64_t deviceId) override;
    void StopDrawCardRec(int64_t deviceId) override { m_extraction.Stop(deviceId, Extraction::Cards); }
    void StopDrawLog(int64_t deviceId) override { m_extraction.Stop(deviceId, Extraction::Logs); }
    void StopDrawLogWyv(int64_t deviceId) override { m_extraction.Stop(deviceId, Extraction::WyvLogs); }
    int AddAccessRecords(const std::vector<DrawRecordInfo_t>* records) override;

    bool AddEvents(std::vector<EventLogInfo_t> events);
    int QueryAccessRecords(const EventLogQueryCond_t& condition, int32_t* count, int pageIndex, int rowsPerPage,
                           std::vector<EventLogInfo_t>& events, int cardShowType) const override;

    int SettleTemplatePlace(uint32_t templateId, int64_t deviceId, int place) override;
    int64_t BeginChange(int64_t deviceId, const std::string& kind, const QByteArray& record) override;
    int EndChange(int64_t changeId) override;
    void GetChangesUnderWay(std::vector<ChangeUnderWay>& changes) const override;

private:
    /// The answer is the notification given, with the controller's result.
    void Write(LogicNotifyInfo answer, Controller::Change change);

    Store& m_store;
    Fleet& m_fleet;
    Tolvane::RightManagerAnalyse& m_rules;
    Observers m_observers;
    std::atomic<int> m_repeatedAnswer{0};
    Extraction m_extraction{m_store.devices, m_fleet, m_observers};
};

} // namespace StandIn
