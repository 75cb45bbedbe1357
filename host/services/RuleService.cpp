/*
 * Answers the questions that pages ask about rules, names and doors, and passes rule and template
 * downloads on to the downloads object. The key and name queries share one path: EntriesOf()
 * reduces a table to id, name and occupied door or device, and the callers search that list. Door
 * queries go to the store's device list, where 0 stands for a door that is not known.
 */
#include "RuleService.h"

#include "DefaultTemplates.h"

using namespace Tolvane;

// Downloads, keys, names and doors. The rules and the user groups themselves are in RuleServiceRecords.cpp.

namespace StandIn {

namespace {

// The address must be that of a live object of exactly this type. Nothing here can check it, so
// the caller's download type decides how the memory is read.
template<class Rule>
const Rule& RuleAt(int64_t address)
{
    return *reinterpret_cast<const Rule*>(address); // NOLINT(performance-no-int-to-ptr): the interface says so.
}

} // namespace

bool RuleService::IsRuningGroupRightDown() const
{
    return m_downloads.IsGroupDownloadRunning();
}

int RuleService::RightDataDownData(QWidget* /*parent*/, int64_t ruleAddress, AcsRightDownType_e type, int /*person*/)
{
    switch (type) {
    case FirstEnterDown:
        return m_downloads.Send(RuleAt<AcsFirstEnterCard_t>(ruleAddress));
    case MultiCardDown:
        return m_downloads.Send(RuleAt<AcsMultiCard_t>(ruleAddress));
    case MultiDoorLockDown:
        return m_downloads.Send(RuleAt<AcsMultiDoorLock_t>(ruleAddress));
    }
    // A type outside the three above sends nothing and counts as a failure, as the list overload
    // reads 0.
    return 0;
}

int RuleService::RightDataDownData(QWidget* parent, const std::vector<int64_t>& ruleAddresses, AcsRightDownType_e type,
                                   int person)
{
    // Rules are sent in order and the first failure ends the run, so later ones are not sent while
    // earlier ones already have been. An empty list gives 1.
    return std::all_of(ruleAddresses.begin(), ruleAddresses.end(),
                       [&](int64_t address) { return RightDataDownData(parent, address, type, person) != 0; });
}

bool RuleService::RightDataDownFirstEnterCard(QWidget* /*parent*/, const AcsFirstEnterCard_t& rule)
{
    return m_downloads.Send(rule, [this](int done, int total) { emit SignalDownloadProgress({done, total}); });
}

int RuleService::RightDataDownDeviceAntiPass(int64_t deviceId, uint32_t templateId)
{
    return m_downloads.SendTemplate(deviceId, templateId);
}

int RuleService::RightDataDownDeviceDoorSet(uint32_t deviceId, int /*doorNumber*/, const QString& templatePlaces)
{
    // The numbers come in pairs of template ID and place: 5, 0, 7, 1 puts template 5 at place 0
    // and template 7 at place 1. If a place is repeated, its last template wins.
    const Numbers numbers = DecodeNumbers(templatePlaces.toStdString());
    std::map<int, uint32_t> templateIdsByPlace;
    for (size_t i = 0; i + 1 < numbers.size(); i += 2)
        templateIdsByPlace[numbers[i + 1]] = numbers[i];
    // An odd count means a broken pair, and then nothing is sent. An empty list is even, so it
    // goes on as an empty map.
    return numbers.size() % 2 == 0 && m_downloads.SendTemplates(deviceId, templateIdsByPlace);
}

int RuleService::RightDataDownDeviceUpdateTimeTemp(const TimeTemplate& timeTemplate)
{
    return m_downloads.SendToAllHolders(timeTemplate);
}

std::vector<RuleService::Entry> RuleService::EntriesOf(Table table) const
{
    std::vector<Entry> entries;
    switch (table) {
    case FirstEnterTable:
        for (const AcsFirstEnterCard_t& rule : m_store.rules.FirstCards())
            entries.push_back({rule.id, {}, GetDoorUnionID(rule.deviceId, rule.doorIndex)});
        break;
    case MultiCardTable:
        // These rules get id 0 here, so GetTableKeyValue() returns 1 for this table whatever it
        // holds.
        for (const AcsMultiCard_t& rule : m_store.rules.MultiCards())
            entries.push_back({0, {}, GetDoorUnionID(rule.deviceId, rule.doorIndex)});
        break;
    case AntiPassBackTable:
        for (const AcsAntiPassBack_t& rule : m_store.rules.AntiPassBacks())
            entries.push_back({rule.nID, rule.strName, rule.nDeviceID});
        break;
    case MultiDoorLockTable:
        for (const AcsMultiDoorLock_t& rule : m_store.rules.InterDoorLocks())
            entries.push_back({rule.id, rule.name, rule.deviceId});
        break;
    case MultiCardUserGroupTable:
        // A group occupies no door or device, and the 0 keeps it out of GetUniqueIDs().
        for (const UserGroup& group : m_store.userGroups.All())
            entries.push_back({group.id, group.name, 0});
        break;
    }
    return entries;
}

uint32_t RuleService::GetTableKeyValue(Table table)
{
    const std::vector<Entry> entries = EntriesOf(table);
    // Takes the last entry, so the result exceeds every id only while the store lists them in
    // ascending order. With ids 1, 2, 5 it is 6; gaps are not filled.
    return entries.empty() ? 1 : entries.back().id + 1;
}

void RuleService::GetUniqueIDs(Table table, QList<int64_t>& ids) const
{
    ids.clear();
    for (const Entry& entry : EntriesOf(table)) {
        // Besides user groups, this skips door rules whose door the site no longer knows. Repeats
        // stay: two interlocks on one device list that device twice.
        if (entry.occupiedId != 0)
            ids << entry.occupiedId;
    }
}

bool RuleService::IsExistRightObjectName(Table table, const QString& name, const QString& key) const
{
    const std::vector<Entry> entries = EntriesOf(table);
    // The key is the id, as text, of the record being edited, which may keep its own name. A key
    // that matches no entry compares against all of them.
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Entry& entry) { return entry.name == name && QString::number(entry.id) != key; });
}

QString RuleService::GetRightObjectNewName(Table table, const QString& prefix, const QString& key) const
{
    std::set<QString> taken;
    for (const Entry& entry : EntriesOf(table)) {
        if (QString::number(entry.id) != key)
            taken.insert(entry.name);
    }

    // Finds the lowest free number: with prefix "Rule " and "Rule 1" and "Rule 3" taken, the
    // result is "Rule 2". The name of the entry under the key counts as free.
    int number = 1;
    while (taken.count(prefix + QString::number(number)) != 0)
        ++number;
    return prefix + QString::number(number);
}

void RuleService::GetDefaultTimeTemplateName(TimeTemplate& timeTemplate) const
{
    timeTemplate.name = TemplateDisplayName(timeTemplate.id, timeTemplate.name);
}

void RuleService::GetDefaultTimeTemplateName(std::list<TimeTemplate>& templates) const
{
    for (TimeTemplate& timeTemplate : templates)
        GetDefaultTimeTemplateName(timeTemplate);
}

void RuleService::GetDefaultTimeTemplateName(std::list<VornLogic::AcsDeviceTemplate_t>& templates) const
{
    for (VornLogic::AcsDeviceTemplate_t& entry : templates)
        entry.name = TemplateDisplayName(entry.id, entry.name);
}

QString RuleService::GetDoorName(int64_t deviceId, int doorIndex, int64_t& doorId) const
{
    // The list is kept in a local for as long as the door pointer into it is used.
    const auto devices = m_store.devices.List();
    const ChannelInfo* door = devices->Door(deviceId, doorIndex);
    doorId = door ? door->id : 0;
    return door ? QString::fromStdString(door->name) : QString();
}

int64_t RuleService::GetDoorUnionID(int64_t deviceId, int doorIndex) const
{
    int64_t doorId = 0;
    GetDoorName(deviceId, doorIndex, doorId);
    return doorId;
}

bool RuleService::GetDeviceUnionIDAndDoorID(int64_t doorId, int64_t& deviceId, int& doorIndex) const
{
    const auto devices = m_store.devices.List();
    const ChannelInfo* door = devices->Channel(doorId);
    // The ID may belong to a channel that is not a door. On false, both output arguments keep
    // their old values.
    if (!door || door->type != ChannelType::Door)
        return false;
    deviceId = door->deviceId;
    doorIndex = door->number;
    return true;
}

bool RuleService::GetDoorReaderByDoorID(int64_t doorId, VornModel::_AcsReaderInfo& readers) const
{
    return m_store.doors.GetReaders(doorId, readers);
}

RuleService::Result RuleService::AddDoorReader(uint32_t doorId, const VornModel::_AcsReaderInfo& readers)
{
    return m_store.doors.SetReaders(doorId, readers) ? ResultOk : ResultFailed;
}

} // namespace StandIn
