#include "Downloads.h"

namespace StandIn {

namespace {

template<class Key, class Held>
Controller::Change SetOrErase(std::map<Key, Held> ControllerState::*table, Key key, const Held& held, int operation)
{
    return [=](ControllerState& state) {
        if (operation == Tolvane::RuleOperation::Delete)
            (state.*table).erase(key);
        else
            (state.*table)[key] = held;
        return true;
    };
}

Controller::Change AtDoor(int doorIndex, const Controller::Change& change)
{
    return [=](ControllerState& state) { return state.doors.count(doorIndex) != 0 && change(state); };
}

} // namespace

bool Downloads::Write(int64_t deviceId, const Templates& templates, const Controller::Change& change)
{
    const auto withTemplates = [=](ControllerState& state) {
        for (const auto& [place, timeTemplate] : templates)
            state.templates[place] = timeTemplate;
        return !change || change(state);
    };
    Controller* controller = m_fleet.Find(deviceId);
    return !m_groupDownloadRunning && controller && controller->WriteAndWait(withTemplates, m_timeout);
}

bool Downloads::Send(const AcsFirstEnterCard_t& rule, const Progress& progress)
{
    ControllerState::FirstCardRule held{rule, {}};
    for (const RulePersons::FirstCardUser& user : m_persons.OfFirstCard(rule.id))
        held.personIds << user.personId;

    Templates templates;
    const int place = m_store.places.HeldPlace(rule.templateId, rule.deviceId);
    const auto timeTemplate = m_store.templates.Find(rule.templateId);
    if (timeTemplate && place != 0 && rule.operation != Tolvane::RuleOperation::Delete)
        templates[place] = *timeTemplate;

    const int total = held.personIds.size();
    const auto doorIndex = static_cast<int>(rule.doorIndex);
    if (progress)
        progress(0, total);
    const bool taken =
        Write(rule.deviceId, templates,
              AtDoor(doorIndex, SetOrErase(&ControllerState::firstCardRules, doorIndex, held, rule.operation)));
    if (progress && taken)
        progress(total, total);
    return taken;
}

bool Downloads::Send(const AcsMultiCard_t& rule)
{
    AcsMultiCard_t held = rule;
    held.groups = m_persons.GroupsOf(rule, true);
    return Write(
        rule.deviceId, {},
        AtDoor(rule.doorIndex, SetOrErase(&ControllerState::multiCardRules, rule.doorIndex, held, rule.operation)));
}

bool Downloads::Send(const AcsMultiDoorLock_t& rule)
{
    return Write(rule.deviceId, {}, SetOrErase(&ControllerState::interDoorLocks, rule.id, rule, rule.operation));
}

bool Downloads::SendTemplate(int64_t deviceId, uint32_t templateId)
{
    return SendTemplates(deviceId, {{m_store.places.HeldPlace(templateId, deviceId), templateId}});
}

bool Downloads::SendTemplates(int64_t deviceId, const std::map<int, uint32_t>& templateIdsByPlace)
{
    Templates templates;
    for (const auto& [place, templateId] : templateIdsByPlace) {
        const auto timeTemplate = m_store.templates.Find(templateId);
        if (!timeTemplate || place < 1 || place > VornLogic::AcsDeviceTemplate_t::MaxPlaces)
            return false;
        templates[place] = *timeTemplate;
    }
    return Write(deviceId, templates);
}

bool Downloads::SendToAllHolders(const TimeTemplate& timeTemplate)
{
    bool allTookIt = true;
    for (const int64_t deviceId : m_store.places.DevicesHolding(timeTemplate.id)) {
        if (const int place = m_store.places.HeldPlace(timeTemplate.id, deviceId))
            allTookIt &= Write(deviceId, {{place, timeTemplate}});
    }
    return allTookIt;
}

} // namespace StandIn
