/*
 * Passes each call on to another data manager with the same arguments and hands back its result.
 * The class derives from IAcsDataManager alone, so a dynamic_cast to an interface that the wrapped
 * manager implements beside it gives null here. It stores nothing but the reference: a test that
 * uses the wrapped manager directly and a module that goes through this one work on the same data.
 * An operation added to IAcsDataManager needs a forwarding method here too.
 */
#pragma once

#include "records/AcsDataManager.h"

/// A client's data manager that offers the operations of IAcsDataManager and nothing beside them, as a client built
/// without the record of changes under way does. Each operation is the stand-in's own.
class DataManagerWithoutJournal final : public IAcsDataManager
{
public:
    // Takes no ownership: the wrapped manager must outlive this object, which is why
    // HostFixture::Stop() resets the wrapper before the host.
    explicit DataManagerWithoutJournal(IAcsDataManager& data)
        : m_data(data)
    {
    }

    // No list of observers is kept here. The pointer goes to the wrapped manager, so an observer
    // added on one route can be removed on the other.
    void AddObserver(VornLogic::IVornLogicObserver* observer) override { m_data.AddObserver(observer); }
    void RemoveObserver(VornLogic::IVornLogicObserver* observer) override { m_data.RemoveObserver(observer); }
    // The wrapped manager gives out the numbers, so IDs asked for on either route come from one
    // source.
    uint32_t GetNewID(IdKind kind) override { return m_data.GetNewID(kind); }

    // The caller's own list is handed on, so whether it is cleared or added to is decided by the
    // wrapped manager.
    void QueryTimeTemplates(const std::string& keyword, std::list<Template>& templates) const override
    {
        m_data.QueryTimeTemplates(keyword, templates);
    }
    void GetAllTimeTemplates(std::list<Template>& templates) const override { m_data.GetAllTimeTemplates(templates); }
    bool GetTimeTemplateByID(uint32_t templateId, Template& timeTemplate) const override
    {
        return m_data.GetTimeTemplateByID(templateId, timeTemplate);
    }
    bool IsTimeTemplateUsed(uint32_t templateId) const override { return m_data.IsTimeTemplateUsed(templateId); }
    int AddTimeTemplate(const Template& timeTemplate) override { return m_data.AddTimeTemplate(timeTemplate); }
    int ModifyTimeTemplate(const Template& timeTemplate) override { return m_data.ModifyTimeTemplate(timeTemplate); }
    int SetTimeTemplateUpdateTime(uint32_t templateId, const std::string& localTime, int change) override
    {
        return m_data.SetTimeTemplateUpdateTime(templateId, localTime, change);
    }
    int DeleteTimeTemplate(uint32_t templateId) override { return m_data.DeleteTimeTemplate(templateId); }

    void QueryHolidays(const std::string& keyword, std::list<AcsHolidayInfo_t>& holidays) const override
    {
        m_data.QueryHolidays(keyword, holidays);
    }
    bool IsHolidayUsed(uint32_t holidayId, std::set<uint32_t>& templateIds) const override
    {
        return m_data.IsHolidayUsed(holidayId, templateIds);
    }
    int AddHoliday(const AcsHolidayInfo_t& holiday, HolidayChange change) override
    {
        return m_data.AddHoliday(holiday, change);
    }
    int ModifyHoliday(const AcsHolidayInfo_t& holiday, HolidayChange change) override
    {
        return m_data.ModifyHoliday(holiday, change);
    }
    int DeleteHoliday(uint32_t holidayId) override { return m_data.DeleteHoliday(holidayId); }

    void GetDeviceTimeTemplates(std::list<VornLogic::AcsDeviceTemplate_t>& templates, int64_t deviceId) const override
    {
        m_data.GetDeviceTimeTemplates(templates, deviceId);
    }
    // The index goes back unadjusted. tests/system/Changes.cpp subtracts one from it to get the
    // controller's index, so a correction here would shift that result.
    int GetTemplateIndexOnDevice(uint32_t templateId, int64_t deviceId) const override
    {
        return m_data.GetTemplateIndexOnDevice(templateId, deviceId);
    }
    bool IsDeviceTemplateFull(uint32_t templateId, int64_t deviceId) const override
    {
        return m_data.IsDeviceTemplateFull(templateId, deviceId);
    }
    // The result must come through as it is, since callers compare it with 0 for success.
    int AddTemplateToDevice(uint32_t templateId, int64_t deviceId, int place) override
    {
        return m_data.AddTemplateToDevice(templateId, deviceId, place);
    }
    int RemoveTemplateFromDevice(uint32_t templateId, int64_t deviceId) override
    {
        return m_data.RemoveTemplateFromDevice(templateId, deviceId);
    }

    // The five templates share one type, so two of them swapped in this call would still compile.
    // Keep the order the same as in the declaration, here and in SetDoorTimeTemplates().
    void GetDoorTimeTemplates(int64_t doorId, uint32_t& remoteCheck, uint32_t& normallyOpen, uint32_t& normallyClosed,
                              uint32_t& memoryMode, uint32_t& secondaryOpen) const override
    {
        m_data.GetDoorTimeTemplates(doorId, remoteCheck, normallyOpen, normallyClosed, memoryMode, secondaryOpen);
    }
    int SetDoorTimeTemplates(int64_t doorId, uint32_t remoteCheck, uint32_t normallyOpen, uint32_t normallyClosed,
                             uint32_t memoryMode, uint32_t secondaryOpen) override
    {
        return m_data.SetDoorTimeTemplates(doorId, remoteCheck, normallyOpen, normallyClosed, memoryMode,
                                           secondaryOpen);
    }
    bool GetDoorSuperPassword(int64_t deviceId, int doorNumber, AcsDoorPassword_t& password) const override
    {
        return m_data.GetDoorSuperPassword(deviceId, doorNumber, password);
    }
    int SaveDoorSuperPassword(const AcsDoorPassword_t& password) override
    {
        return m_data.SaveDoorSuperPassword(password);
    }

    // This setter and the three after it return nothing, so a caller learns of no failure through
    // them.
    void SetDoorAntiPassBackEnable(int64_t deviceId, int doorIndex, bool enable) override
    {
        m_data.SetDoorAntiPassBackEnable(deviceId, doorIndex, enable);
    }
    void SetOpenDoorRoute(int64_t deviceId, int routeIndex, const OpenDoorRoute& route) override
    {
        m_data.SetOpenDoorRoute(deviceId, routeIndex, route);
    }
    void SetDeviceAntiPassBack(int64_t deviceId, const AntiPassBackDeviceCfg& config) override
    {
        m_data.SetDeviceAntiPassBack(deviceId, config);
    }
    void SetInterDoorLock(int64_t deviceId, const AcsAbLockCfg_t& config) override
    {
        m_data.SetInterDoorLock(deviceId, config);
    }

    // Device and both times are all int64_t, so the compiler would not notice if they changed
    // places. The same holds for StartDrawLog().
    int StartDrawCardRec(int64_t deviceId, int64_t startMs, int64_t endMs) override
    {
        return m_data.StartDrawCardRec(deviceId, startMs, endMs);
    }
    int StartDrawLog(int64_t deviceId, int64_t startMs, int64_t endMs) override
    {
        return m_data.StartDrawLog(deviceId, startMs, endMs);
    }
    int StartDrawLogWyv(int64_t deviceId) override { return m_data.StartDrawLogWyv(deviceId); }
    void StopDrawCardRec(int64_t deviceId) override { m_data.StopDrawCardRec(deviceId); }
    void StopDrawLog(int64_t deviceId) override { m_data.StopDrawLog(deviceId); }
    void StopDrawLogWyv(int64_t deviceId) override { m_data.StopDrawLogWyv(deviceId); }
    // The pointer is passed on without being looked at, null included.
    int AddAccessRecords(const std::vector<DrawRecordInfo_t>* records) override
    {
        return m_data.AddAccessRecords(records);
    }

    // Both the count and the events are written by the wrapped manager straight into the caller's
    // variables.
    int QueryAccessRecords(const EventLogQueryCond_t& condition, int32_t* count, int pageIndex, int rowsPerPage,
                           std::vector<EventLogInfo_t>& events, int cardShowType) const override
    {
        return m_data.QueryAccessRecords(condition, count, pageIndex, rowsPerPage, events, cardShowType);
    }

private:
    // A reference cannot be pointed elsewhere, so a restarted host needs a new wrapper, which
    // HostFixture::Start() makes with emplace().
    IAcsDataManager& m_data;
};
