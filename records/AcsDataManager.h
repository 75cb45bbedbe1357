#pragma once

#include "DeviceWrites.h"
#include "Doors.h"
#include "Events.h"
#include "TimeTemplates.h"

#include <set>

namespace VornLogic {
class IVornLogicObserver;
}

/// The client's access-control data: templates, their places on the controllers, door data and events, and the
/// rule settings that are written straight to a controller. Safe from any thread. Unless noted, an int result is 0
/// once the change is on disk, and every list that is handed in has its content replaced.
///
/// These are the client's operations, in the order of its table of virtual functions; the record of changes under way
/// that a client may offer beside them is IAcsChangeJournal.
class IAcsDataManager
{
public:
    using Template = VornLogic::AcsPlanTempletInfo_t;

    enum IdKind { TemplateId = 0, HolidayId = 1 };
    enum HolidayChange { HolidayAdded = 0, HolidayModified = 1 };
    static constexpr int TemplateModified = 2;
    static constexpr int AllPages = -1;

    virtual ~IAcsDataManager() = default;

    virtual void AddObserver(VornLogic::IVornLogicObserver* observer) = 0;
    /// No notification arrives once this has returned.
    virtual void RemoveObserver(VornLogic::IVornLogicObserver* observer) = 0;

    /// An id that no stored record of the kind uses. Asking stores nothing.
    virtual uint32_t GetNewID(IdKind kind) = 0;

    virtual void QueryTimeTemplates(const std::string& keyword, std::list<Template>& templates) const = 0;
    virtual void GetAllTimeTemplates(std::list<Template>& templates) const = 0;
    /// Leaves the record alone when there is no such template.
    virtual bool GetTimeTemplateByID(uint32_t templateId, Template& timeTemplate) const = 0;
    /// True while a door or a rule refers to the template.
    virtual bool IsTimeTemplateUsed(uint32_t templateId) const = 0;
    virtual int AddTimeTemplate(const Template& timeTemplate) = 0;
    virtual int ModifyTimeTemplate(const Template& timeTemplate) = 0;
    virtual int SetTimeTemplateUpdateTime(uint32_t templateId, const std::string& localTime, int change) = 0;
    virtual int DeleteTimeTemplate(uint32_t templateId) = 0;

    virtual void QueryHolidays(const std::string& keyword, std::list<AcsHolidayInfo_t>& holidays) const = 0;
    virtual bool IsHolidayUsed(uint32_t holidayId, std::set<uint32_t>& templateIds) const = 0;
    virtual int AddHoliday(const AcsHolidayInfo_t& holiday, HolidayChange change) = 0;
    virtual int ModifyHoliday(const AcsHolidayInfo_t& holiday, HolidayChange change) = 0;
    virtual int DeleteHoliday(uint32_t holidayId) = 0;

    // A place is counted per user: it is free again after as many removals as additions. Template 0 takes none.

    /// Every template, with place 0 for those that the controller does not hold.
    virtual void GetDeviceTimeTemplates(std::list<VornLogic::AcsDeviceTemplate_t>& templates,
                                        int64_t deviceId) const = 0;
    /// The template's place; else the first free place, which is not taken; 0 when there is neither.
    virtual int GetTemplateIndexOnDevice(uint32_t templateId, int64_t deviceId) const = 0;
    virtual bool IsDeviceTemplateFull(uint32_t templateId, int64_t deviceId) const = 0;
    /// Place 0 chooses one. Refused when the place belongs to another template.
    virtual int AddTemplateToDevice(uint32_t templateId, int64_t deviceId, int place) = 0;
    /// Succeeds, with nothing to do, when the controller does not hold the template.
    virtual int RemoveTemplateFromDevice(uint32_t templateId, int64_t deviceId) = 0;

    /// 0 stands for no template.
    virtual void GetDoorTimeTemplates(int64_t doorId, uint32_t& remoteCheck, uint32_t& normallyOpen,
                                      uint32_t& normallyClosed, uint32_t& memoryMode,
                                      uint32_t& secondaryOpen) const = 0;
    virtual int SetDoorTimeTemplates(int64_t doorId, uint32_t remoteCheck, uint32_t normallyOpen,
                                     uint32_t normallyClosed, uint32_t memoryMode, uint32_t secondaryOpen) = 0;
    virtual bool GetDoorSuperPassword(int64_t deviceId, int doorNumber, AcsDoorPassword_t& password) const = 0;
    virtual int SaveDoorSuperPassword(const AcsDoorPassword_t& password) = 0;

    // The controller answers each of these writes later, with one notification.

    virtual void SetDoorAntiPassBackEnable(int64_t deviceId, int doorIndex, bool enable) = 0;
    virtual void SetOpenDoorRoute(int64_t deviceId, int routeIndex, const OpenDoorRoute& route) = 0;
    virtual void SetDeviceAntiPassBack(int64_t deviceId, const AntiPassBackDeviceCfg& config) = 0;
    virtual void SetInterDoorLock(int64_t deviceId, const AcsAbLockCfg_t& config) = 0;

    // A start answers 0 when no stage was started. The batches follow as notifications, the first of them perhaps
    // before the start has returned. Times are milliseconds since the epoch.

    virtual int StartDrawCardRec(int64_t deviceId, int64_t startMs, int64_t endMs) = 0;
    virtual int StartDrawLog(int64_t deviceId, int64_t startMs, int64_t endMs) = 0;
    virtual int StartDrawLogWyv(int64_t deviceId) = 0;
    virtual void StopDrawCardRec(int64_t deviceId) = 0;
    virtual void StopDrawLog(int64_t deviceId) = 0;
    virtual void StopDrawLogWyv(int64_t deviceId) = 0;
    /// Stores a batch for the controller whose notification is being delivered. A record is stored only once.
    virtual int AddAccessRecords(const std::vector<DrawRecordInfo_t>* records) = 0;

    /// One page of the matching events, newest first; the page index counts from 0, and AllPages with 0 rows gives
    /// all of them. The count, which may be null, is written only when the condition asks for it.
    virtual int QueryAccessRecords(const EventLogQueryCond_t& condition, int32_t* count, int pageIndex, int rowsPerPage,
                                   std::vector<EventLogInfo_t>& events, int cardShowType) const = 0;
};
