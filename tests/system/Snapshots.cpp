#include "Snapshots.h"

#include "changes/Lookups.h"
#include "changes/Services.h"
#include "common/ACSTableOperateItemWidget.h"
#include "controllers/ControllerFiles.h"
#include "support/HostFixture.h"

#include <QAbstractButton>
#include <QTreeView>

namespace {

constexpr int EveryRule = 1000;

// Each field goes through a QDebug of its own, which leaves a space after it, so "place", 2, 7 and
// "Shifts" become "place 2 7 Shifts " with a space at the end too. Code that splits a line at
// spaces relies on this.
template<class... Fields>
QString Line(const Fields&... fields)
{
    QString line;
    ((QDebug(&line).noquote() << fields), ...);
    return line;
}

QString Describe(const std::vector<AcsDoorGroup_t>& groups)
{
    QString text;
    for (const AcsDoorGroup_t& group : groups)
        text += Line(group.numbers);
    return text;
}

template<class User>
QStringList PersonIds(const std::vector<User>& users)
{
    QStringList ids;
    for (const User& user : users)
        ids << user.personId;
    return ids;
}

void AddTemplates(QStringList& lines)
{
    // A day is shown by the hours of its first section and the holiday plan by its size, so a
    // change in a later section does not alter the line.
    for (const auto& stored : AllTemplates()) {
        QString week;
        for (const AcsDayTimeSection_t& day : stored.week)
            week += Line(day.sections[0].beginHour, day.sections[0].endHour);
        lines << Line("template", stored.name.c_str(), week, stored.holidayPlan.holidays.size());
    }
    std::list<AcsHolidayInfo_t> holidays;
    Services::Data().QueryHolidays({}, holidays);
    for (const AcsHolidayInfo_t& holiday : holidays)
        lines << Line("holiday", holiday.name.c_str(), holiday.startDate.c_str(), holiday.endDate.c_str());
}

void AddTemplateUses(QStringList& lines, const IAcsDataManager& data, int64_t deviceId)
{
    std::list<VornLogic::AcsDeviceTemplate_t> templates;
    data.GetDeviceTimeTemplates(templates, deviceId);
    for (const auto& held : templates) {
        if (held.place != 0)
            lines << Line("place", deviceId, held.place, held.name.c_str());
    }

    for (const ChannelInfo& door : DoorsOf(deviceId)) {
        std::vector<uint32_t> ids(5);
        data.GetDoorTimeTemplates(door.id, ids[0], ids[1], ids[2], ids[3], ids[4]);
        lines << Line("door", door.id, ids);
    }
}

void AddGroupRules(QStringList& lines, const Tolvane::RightManagerAnalyse& rules)
{
    std::vector<AcsAntiPassBack_t> antiPassBack;
    rules.QueryAntiPassBackInfo(EveryRule, 1, {}, antiPassBack);
    for (const auto& rule : antiPassBack)
        lines << Line("anti-passback", rule.strName, rule.bEnable, rule.nTimeTemplateID, Describe(rule.vecDoorGroup));

    std::vector<AcsMultiDoorLock_t> locks;
    rules.QueryMultiDoorLockInfo(EveryRule, 1, {}, locks);
    for (const auto& rule : locks)
        lines << Line("inter-door lock", rule.name, rule.enabled, rule.periodId, Describe(rule.groups));
}

void AddPersonRules(QStringList& lines, const Tolvane::RightManagerAnalyse& rules)
{
    std::vector<AcsFirstEnterCard_t> firstCard;
    rules.QueryFirstEnterInfo(EveryRule, 1, {}, firstCard);
    for (const auto& rule : firstCard) {
        std::vector<Tolvane::AcsFirstEnterCardUser> users;
        rules.QueryUsersFromFirstEnter(rule.id, users);
        lines << Line("first-card", rule.doorId, rule.enabled, rule.templateId, rule.status, PersonIds(users));
    }

    std::vector<AcsMultiCard_t> multiCard;
    rules.QueryMultiCardInfo(EveryRule, 1, {}, multiCard);
    for (const auto& rule : multiCard)
        lines << Line("multi-card", rule.key, rule.enabled, std::vector(rule.groupIds.begin(), rule.groupIds.end()));

    std::vector<AcsMultiCardOpenDoorUserGroup_t> groups;
    rules.GetMultiCardUserGroup(groups);
    for (auto& group : groups) {
        // Fills the group's own member list, so it has to come before the line that reads it, and
        // the loop needs a group it can alter.
        rules.QueryUsersFromMultiCardUserGroup(group.id, group.members);
        lines << Line("user group", group.name, PersonIds(group.members));
    }
}

template<class Key, class Setting, class Unused>
void EraseIf(std::map<Key, Setting>& settings, Unused unused)
{
    // erase() returns the element after the erased one; stepping on from an erased iterator would
    // be undefined, so the loop advances in one of two ways.
    for (auto setting = settings.begin(); setting != settings.end();)
        setting = unused(*setting) ? settings.erase(setting) : std::next(setting);
}

// Nothing can take a setting off a controller, only overwrite it, so a setting that is off stands for one never made.
// A template at a place that the store holds to be free, and the routes while no door keeps to them, do nothing.
void LeaveWhatTheDoorsUse(StandIn::ControllerState& state, const std::set<int>& heldPlaces)
{
    EraseIf(state.templates, [&](const auto& setting) { return heldPlaces.count(setting.first) == 0; });

    // This has to come before the test for emptiness: with door 1 alone stored as false the map
    // empties and the routes go, while with door 2 stored as true as well the routes stay.
    EraseIf(state.doorAntiPassBack, [](const auto& setting) { return !setting.second; });
    if (state.doorAntiPassBack.empty())
        state.routes.clear();
    EraseIf(state.deviceAntiPassBack, [](const auto& setting) { return !setting.second.enable; });
    EraseIf(state.abLocks, [](const auto& setting) { return !setting.second.enable; });
    // A cleared pass counter is a command carried out, not a setting that a list shows.
    state.passCounterClears = 0;
}

QByteArray MemoryAtPlaces(HostFixture& host, int64_t deviceId, const std::set<int>& heldPlaces)
{
    // A copy, so that leaving settings out does not touch the controller itself.
    StandIn::ControllerState state = host->ControllerOf(deviceId).State();
    LeaveWhatTheDoorsUse(state, heldPlaces);
    // The state is compared as the bytes that SaveFile writes. The path is the same for each call,
    // so the bytes are read into memory before a later call writes there again.
    QFile file(host.Path("controller-memory"));
    if (!StandIn::SaveFile(file.fileName(), state) || !file.open(QIODevice::ReadOnly))
        Fail("The controller's memory cannot be read");
    return file.readAll();
}

QString ShownCell(const QTreeView* view, const QModelIndex& index)
{
    // A switch is a widget laid over its cell, so its position is read from the button. The cast
    // gives null for a cell without such a widget, and the model's text is used then.
    const auto* controls = qobject_cast<ACSTableOperateItemWidget*>(view->indexWidget(index));
    if (controls && controls->GetSwitch())
        return controls->GetSwitch()->isChecked() ? "on" : "off";
    return index.data().toString();
}

} // namespace

QStringList StoredSettings(HostFixture& host)
{
    QStringList lines;
    AddTemplates(lines);
    // Visits every id from Main Gate to Annex, both included; a device numbered outside that range
    // would not be listed.
    for (int64_t deviceId = TestSite::MainGate; deviceId <= TestSite::Annex; ++deviceId)
        AddTemplateUses(lines, host->Data(), deviceId);
    AddGroupRules(lines, host->Rules());
    AddPersonRules(lines, host->Rules());
    return lines;
}

QStringList WithoutPlaces(QStringList settings)
{
    settings.erase(
        std::remove_if(settings.begin(), settings.end(), [](const QString& line) { return line.startsWith("place "); }),
        settings.end());
    return settings;
}

int StoredEventCount(HostFixture& host)
{
    std::vector<EventLogInfo_t> events;
    host->Data().QueryAccessRecords({}, nullptr, IAcsDataManager::AllPages, 0, events, 0);
    return static_cast<int>(events.size());
}

// Compares by presence alone, so order and repeats do not count. From a, a, b to a, b, c the
// result is the single line "+c", and an empty result does not prove that the lists are equal.
QStringList Difference(const QStringList& from, const QStringList& to)
{
    QStringList lines;
    for (const QString& line : from) {
        if (!to.contains(line))
            lines << '-' + line;
    }
    for (const QString& line : to) {
        if (!from.contains(line))
            lines << '+' + line;
    }
    return lines;
}

QString DeviceName(HostFixture& host, int64_t deviceId)
{
    DeviceInfo device;
    if (host->Devices().GetDeviceInfo(deviceId, device) != 0)
        Fail("The site has no such device");
    return QString::fromStdString(device.name);
}

QByteArray ControllerMemory(HostFixture& host, int64_t deviceId)
{
    std::list<VornLogic::AcsDeviceTemplate_t> templates;
    host->Data().GetDeviceTimeTemplates(templates, deviceId);
    std::set<int> heldPlaces;
    for (const auto& held : templates)
        heldPlaces.insert(held.place);
    return MemoryAtPlaces(host, deviceId, heldPlaces);
}

QByteArray ControllerMemory(HostFixture& host, int64_t deviceId, const QStringList& settings)
{
    std::set<int> heldPlaces;
    // For device 2 the line is cut to its first two words, "place 2", and the space put back keeps
    // the lines of device 21 from matching.
    const QString prefix = Line("place", deviceId, 0, "").section(' ', 0, 1) + ' ';
    for (const QString& line : settings) {
        // In "place 2 7 Shifts " the third word is the place, 7. The name comes last, so spaces in
        // it do not shift the number.
        if (line.startsWith(prefix))
            heldPlaces.insert(line.section(' ', 2, 2).toInt());
    }
    return MemoryAtPlaces(host, deviceId, heldPlaces);
}

QStringList ShownRows(const QWidget* page)
{
    QStringList rows;
    // The search also finds lists nested deeper in the page. A hidden list gives no rows, so the
    // page has to be shown first.
    for (const QTreeView* view : page->findChildren<QTreeView*>()) {
        const QAbstractItemModel* model = view->model();
        for (int row = 0; view->isVisible() && row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells << ShownCell(view, model->index(row, column));
            rows << cells.join('|');
        }
    }
    return rows;
}
