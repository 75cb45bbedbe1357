#include "DataManager.h"

#include "DefaultTemplates.h"
#include "EventRecords.h"
#include "records/RuleService.h"
#include "store/Texts.h"

namespace StandIn {

namespace {

constexpr uint32_t NoTemplate = 0;

/// The change that puts a value into one of a controller's tables.
template<class T>
Controller::Change Setting(std::map<int, T> ControllerState::*table, int index, const T& value)
{
    return [=](ControllerState& state) {
        (state.*table)[index] = value;
        return true;
    };
}

} // namespace

uint32_t DataManager::GetNewID(IdKind kind)
{
    return kind == HolidayId ? m_store.templates.NewHolidayId() : m_store.templates.NewTemplateId();
}

void DataManager::QueryTimeTemplates(const std::string& keyword, std::list<Template>& templates) const
{
    GetAllTimeTemplates(templates);
    templates.remove_if(
        [&](const Template& each) { return !ContainsKeyword(TemplateDisplayName(each.id, each.name), keyword); });
}

void DataManager::GetAllTimeTemplates(std::list<Template>& templates) const
{
    templates = m_store.templates.All();
}

bool DataManager::GetTimeTemplateByID(uint32_t templateId, Template& timeTemplate) const
{
    const auto stored = m_store.templates.Find(templateId);
    if (stored)
        timeTemplate = *stored;
    return stored.has_value();
}

bool DataManager::IsTimeTemplateUsed(uint32_t templateId) const
{
    return m_store.templates.IsUsed(templateId);
}

int DataManager::AddTimeTemplate(const Template& timeTemplate)
{
    return ResultOf(m_store.templates.Add(timeTemplate));
}

int DataManager::ModifyTimeTemplate(const Template& timeTemplate)
{
    const bool modified = m_store.templates.Modify(timeTemplate);
    if (modified)
        emit m_rules.SignalTimeZoneChange(timeTemplate.id, QString::fromStdString(timeTemplate.name));
    return ResultOf(modified);
}

int DataManager::SetTimeTemplateUpdateTime(uint32_t templateId, const std::string& localTime, int /*change*/)
{
    return ResultOf(m_store.templates.SetUpdateTime(templateId, localTime));
}

int DataManager::DeleteTimeTemplate(uint32_t templateId)
{
    return ResultOf(m_store.templates.Remove(templateId));
}

void DataManager::QueryHolidays(const std::string& keyword, std::list<AcsHolidayInfo_t>& holidays) const
{
    const std::vector<AcsHolidayInfo_t> all = m_store.templates.Holidays();
    holidays.assign(all.begin(), all.end());
    holidays.remove_if([&](const AcsHolidayInfo_t& each) { return !ContainsKeyword(each.name, keyword); });
}

bool DataManager::IsHolidayUsed(uint32_t holidayId, std::set<uint32_t>& templateIds) const
{
    templateIds = m_store.templates.TemplatesWithHoliday(holidayId);
    return !templateIds.empty();
}

int DataManager::AddHoliday(const AcsHolidayInfo_t& holiday, HolidayChange /*change*/)
{
    return ResultOf(m_store.templates.AddHoliday(holiday));
}

int DataManager::ModifyHoliday(const AcsHolidayInfo_t& holiday, HolidayChange /*change*/)
{
    return ResultOf(m_store.templates.ModifyHoliday(holiday));
}

int DataManager::DeleteHoliday(uint32_t holidayId)
{
    return ResultOf(m_store.templates.RemoveHoliday(holidayId));
}

void DataManager::GetDeviceTimeTemplates(std::list<VornLogic::AcsDeviceTemplate_t>& templates, int64_t deviceId) const
{
    const auto all = m_store.places.Templates(deviceId);
    templates.assign(all.begin(), all.end());
}

int DataManager::GetTemplateIndexOnDevice(uint32_t templateId, int64_t deviceId) const
{
    return templateId == NoTemplate ? 0 : m_store.places.PlaceFor(templateId, deviceId);
}

bool DataManager::IsDeviceTemplateFull(uint32_t templateId, int64_t deviceId) const
{
    return templateId != NoTemplate && m_store.places.PlaceFor(templateId, deviceId) == 0;
}

int DataManager::AddTemplateToDevice(uint32_t templateId, int64_t deviceId, int place)
{
    return ResultOf(templateId == NoTemplate || m_store.places.Take(templateId, deviceId, place));
}

int DataManager::RemoveTemplateFromDevice(uint32_t templateId, int64_t deviceId)
{
    return ResultOf(m_store.places.GiveBack(templateId, deviceId));
}

int DataManager::SettleTemplatePlace(uint32_t templateId, int64_t deviceId, int place)
{
    return ResultOf(m_store.places.Settle(templateId, deviceId, place));
}

int64_t DataManager::BeginChange(int64_t deviceId, const std::string& kind, const QByteArray& record)
{
    return m_store.changes.Begin(deviceId, kind, record);
}

int DataManager::EndChange(int64_t changeId)
{
    return ResultOf(m_store.changes.End(changeId));
}

void DataManager::GetChangesUnderWay(std::vector<ChangeUnderWay>& changes) const
{
    changes = m_store.changes.UnderWay();
}

void DataManager::GetDoorTimeTemplates(int64_t doorId, uint32_t& remoteCheck, uint32_t& normallyOpen,
                                       uint32_t& normallyClosed, uint32_t& memoryMode, uint32_t& secondaryOpen) const
{
    const DoorTemplates ids = m_store.doors.Templates(doorId);
    remoteCheck = ids.remoteCheck;
    normallyOpen = ids.normallyOpen;
    normallyClosed = ids.normallyClosed;
    memoryMode = ids.memoryMode;
    secondaryOpen = ids.secondaryOpen;
}

int DataManager::SetDoorTimeTemplates(int64_t doorId, uint32_t remoteCheck, uint32_t normallyOpen,
                                      uint32_t normallyClosed, uint32_t memoryMode, uint32_t secondaryOpen)
{
    return ResultOf(
        m_store.doors.SetTemplates(doorId, {remoteCheck, normallyOpen, normallyClosed, memoryMode, secondaryOpen}));
}

bool DataManager::GetDoorSuperPassword(int64_t deviceId, int doorNumber, AcsDoorPassword_t& password) const
{
    return m_store.doors.GetPassword(deviceId, doorNumber, password);
}

int DataManager::SaveDoorSuperPassword(const AcsDoorPassword_t& password)
{
    return ResultOf(m_store.doors.SetPassword(password));
}

void DataManager::Write(LogicNotifyInfo answer, Controller::Change change)
{
    const int64_t deviceId = answer.id;
    const bool repeated = m_repeatedAnswer > 0 && --m_repeatedAnswer == 0;
    m_fleet.Write(deviceId, std::move(change), [this, repeated, answer = std::move(answer)](bool succeeded) {
        for (int delivery = repeated ? 2 : 1; delivery > 0; --delivery)
            m_observers.Deliver({answer.code, ResultOf(succeeded), answer.id, answer.payload});
    });
}

void DataManager::SetDoorAntiPassBackEnable(int64_t deviceId, int doorIndex, bool enable)
{
    Write({Notification::DoorAntiPassBackWritten, 0, deviceId}, [=](ControllerState& state) {
        state.doorAntiPassBack[doorIndex] = enable;
        return state.doors.count(doorIndex) != 0;
    });
}

void DataManager::SetOpenDoorRoute(int64_t deviceId, int routeIndex, const OpenDoorRoute& route)
{
    Write({Notification::OpenDoorRouteWritten, 0, deviceId}, Setting(&ControllerState::routes, routeIndex, route));
}

void DataManager::SetDeviceAntiPassBack(int64_t deviceId, const AntiPassBackDeviceCfg& config)
{
    Write({Notification::DeviceAntiPassBackWritten, 0, deviceId},
          Setting(&ControllerState::deviceAntiPassBack, config.index, config));
}

void DataManager::SetInterDoorLock(int64_t deviceId, const AcsAbLockCfg_t& config)
{
    const auto lockIndex = static_cast<int32_t>(config.lockIndex);
    Write({Notification::InterDoorLockWritten, 0, deviceId, lockIndex},
          Setting(&ControllerState::abLocks, lockIndex, config));
}

int DataManager::StartDrawCardRec(int64_t deviceId, int64_t startMs, int64_t endMs)
{
    return m_extraction.Start(deviceId, Extraction::Cards, {startMs, endMs});
}

int DataManager::StartDrawLog(int64_t deviceId, int64_t startMs, int64_t endMs)
{
    return m_extraction.Start(deviceId, Extraction::Logs, {startMs, endMs});
}

int DataManager::StartDrawLogWyv(int64_t deviceId)
{
    return m_extraction.Start(deviceId, Extraction::WyvLogs, {});
}

int DataManager::AddAccessRecords(const std::vector<DrawRecordInfo_t>* records)
{
    if (!records)
        return ResultOf(false);

    const auto devices = m_store.devices.List();
    std::vector<EventLogInfo_t> events;
    events.reserve(records->size());
    for (const DrawRecordInfo_t& record : *records) {
        const ChannelInfo* channel = devices->Channel(record.channelId);
        const int64_t deviceId = channel ? channel->deviceId : m_extraction.DeliveringFor();
        if (deviceId == 0)
            return ResultOf(false);
        events.push_back(EventOf(record, deviceId));
    }
    return ResultOf(AddEvents(std::move(events)));
}

bool DataManager::AddEvents(std::vector<EventLogInfo_t> events)
{
    const auto devices = m_store.devices.List();
    for (EventLogInfo_t& event : events)
        GivePresentNames(event, *devices);
    return m_store.events.Add(events);
}

int DataManager::QueryAccessRecords(const EventLogQueryCond_t& condition, int32_t* count, int pageIndex,
                                    int rowsPerPage, std::vector<EventLogInfo_t>& events, int cardShowType) const
{
    const auto devices = m_store.devices.List();
    const EventFilter filter = FilterOf(condition, *devices, cardShowType);
    const int64_t rows = std::max(rowsPerPage, 0);

    const Database::Lock lock = m_store.db.Hold();
    bool read = pageIndex == AllPages ? m_store.events.Read(filter, 0, EventTable::NoLimit, events)
                                      : m_store.events.Read(filter, pageIndex * rows, rows, events);
    for (EventLogInfo_t& event : events)
        GivePresentNames(event, *devices);

    if (count && condition.nQueryFlag == EventLogQueryCond_t::CountMatches) {
        // A first page that is not full has counted them already.
        const auto found = static_cast<int64_t>(events.size());
        const bool hasAll = pageIndex == AllPages || (pageIndex == 0 && found < rows);
        const auto matches = hasAll ? found : m_store.events.Count(filter);
        *count = static_cast<int32_t>(matches.value_or(0));
        read = read && matches;
    }
    return ResultOf(read);
}

} // namespace StandIn
