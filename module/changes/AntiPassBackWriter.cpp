#include "AntiPassBackWriter.h"

#include "LineWrites.h"
#include "RulePutBack.h"
#include "changes/ControllerReplies.h"
#include "changes/Lookups.h"
#include "changes/TemplatePlaces.h"

namespace {

int DoorCount(const BorrowedDevice& device)
{
    return device->GetChannelCount(ChannelType::Door);
}

bool MoveTemplatePlace(TemplatePlaceChange& places, AcsAntiPassBack_t& rule,
                       const std::optional<AcsAntiPassBack_t>& replaced)
{
    if (replaced && !places.GiveBack(replaced->nTimeTemplateID, replaced->nDeviceID))
        return false;

    const int place = Services::Data().GetTemplateIndexOnDevice(rule.nTimeTemplateID, rule.nDeviceID);
    rule.nTimeTemplateIndex = DeviceIndexOfPlace(place, IsTimeZoneModeOne(rule.nDeviceID));
    return places.Take(rule.nTimeTemplateID, rule.nDeviceID, place);
}

bool Store(const AcsAntiPassBack_t& rule, bool adding)
{
    return (adding ? Services::Rules().AddAntiPassBack(rule) : Services::Rules().EditAntiPassBack(rule))
           == Tolvane::ResultOk;
}

bool RemoveStored(const AcsAntiPassBack_t& rule)
{
    TemplatePlaceChange places;
    if (!places.GiveBack(rule.nTimeTemplateID, rule.nDeviceID)
        || Services::Rules().RemoveAntiPassBack(rule.nID) != Tolvane::ResultOk)
        return false;
    places.Commit();
    return true;
}

} // namespace

bool SendStoredRule(const AcsAntiPassBack_t& rule)
{
    ControllerReplies replies;
    return AntiPassBackWriter(replies).SendStored(rule);
}

bool WithdrawRule(const AcsAntiPassBack_t& rule)
{
    ControllerReplies replies;
    return AntiPassBackWriter(replies).Withdraw(rule);
}

AntiPassBackWriter::AntiPassBackWriter(ControllerReplies& replies)
    : m_replies(replies)
{
}

AntiPassBackWriter::Outcome AntiPassBackWriter::Save(AcsAntiPassBack_t& rule, bool adding)
{
    const BorrowedDevice device = BorrowDevice(rule.nDeviceID);
    if (!device || !device->IsOnline())
        return device ? Offline : Failed;

    const auto replaced = adding ? std::nullopt : FindStoredRule<AcsAntiPassBack_t>(rule.nID);
    if (adding) {
        BuildRuleDescription(rule);
        // Known before the rule is first sent, so that the way back, which a crash may have to take, finds it.
        rule.nID = Services::Rules().GetTableKeyValue(Tolvane::AntiPassBackTable);
    } else if (!replaced) {
        return Failed;
    }

    // Built while the replaced rule still has its template place.
    std::optional<AntiPassBackDeviceCfg> retired;
    if (replaced && replaced->nDeviceLevel != 0)
        retired = BuildDeviceConfig(Switched(*replaced, false));

    return OutcomeOf(CarryChange([&](ControllerRollback& rollback) {
        // Given back as the change ends, before the controller is.
        TemplatePlaceChange places;
        if (!MoveTemplatePlace(places, rule, replaced))
            return false;
        TouchRule(rollback, rule);
        if (!ControllerLine::SendTemplate(rule.nDeviceID, rule.nTimeTemplateID))
            return false;
        SendRoutes(rule, DoorCount(device));
        SendDoorSwitches(rule, DoorCount(device));
        if (!m_replies.Wait() || (retired && !SendDeviceConfig(rule.nDeviceID, *retired)))
            return false;
        if (!FindDevice(rule.nDeviceID) || !Store(rule, adding))
            return false;
        places.Commit();
        return true;
    }));
}

AntiPassBackWriter::Outcome AntiPassBackWriter::Switch(int64_t deviceId, uint32_t ruleId, bool on)
{
    const BorrowedDevice device = BorrowDevice(deviceId);
    if (!device || !device->IsOnline())
        return device ? Offline : Failed;

    const auto stored = FindStoredRule<AcsAntiPassBack_t>(ruleId);
    if (!stored || device->GetType() != DeviceType::AccessController || DoorCount(device) == 0)
        return Failed;

    const AcsAntiPassBack_t rule = Switched(*stored, on);
    return OutcomeOf(CarryChange([&](ControllerRollback& rollback) {
        TouchRule(rollback, rule);
        return SendState(rule, DoorCount(device)) && Store(rule, false);
    }));
}

AntiPassBackWriter::Outcome AntiPassBackWriter::Delete(int64_t deviceId, uint32_t ruleId)
{
    Outcome outcome = Failed;
    const ChangeResult result = CarryChange([&](ControllerRollback& rollback) {
        outcome = DeleteStored(deviceId, ruleId, rollback);
        return outcome == Done;
    });
    return result.done || !result.differing.empty() ? OutcomeOf(result) : outcome;
}

AntiPassBackWriter::Outcome AntiPassBackWriter::DeleteStored(int64_t deviceId, uint32_t ruleId,
                                                             ControllerRollback& rollback)
{
    const BorrowedDevice device = BorrowDevice(deviceId);
    if (!device || !device->IsOnline())
        return device ? Offline : Failed;

    const auto rule = FindStoredRule<AcsAntiPassBack_t>(ruleId);
    if (!rule)
        return Failed;

    if (device->GetType() == DeviceType::AccessController) {
        TouchRule(rollback, *rule);
        if (!SendState(Switched(*rule, false), DoorCount(device)))
            return Failed;
    }
    return RemoveStored(*rule) ? Done : Failed;
}

AntiPassBackWriter::Outcome AntiPassBackWriter::OutcomeOf(const ChangeResult& result)
{
    if (result.done)
        return Done;
    return result.differing.empty() ? Failed : Differs;
}

bool AntiPassBackWriter::SendStored(const AcsAntiPassBack_t& rule)
{
    const BorrowedDevice device = BorrowDevice(rule.nDeviceID);
    if (!device || !device->IsOnline())
        return !device;

    const int doorCount = DoorCount(device);
    if (rule.nDeviceLevel == 0)
        return SendDoorByDoor(rule, doorCount);
    return SendStoredDoors(rule.nDeviceID, doorCount) && SendState(rule, doorCount);
}

bool AntiPassBackWriter::Withdraw(const AcsAntiPassBack_t& rule)
{
    const BorrowedDevice device = BorrowDevice(rule.nDeviceID);
    if (!device || !device->IsOnline())
        return !device;
    return SendStoredDoors(rule.nDeviceID, DoorCount(device));
}

bool AntiPassBackWriter::SendDoorByDoor(const AcsAntiPassBack_t& rule, int doorCount)
{
    if (!ControllerLine::SendTemplate(rule.nDeviceID, rule.nTimeTemplateID))
        return false;
    SendRoutes(rule, doorCount);
    SendDoorSwitches(rule, doorCount);
    return m_replies.Wait();
}

bool AntiPassBackWriter::SendStoredDoors(int64_t deviceId, int doorCount)
{
    // Door-by-door rules of one controller overwrite each other, so the last one stands for them all.
    const std::vector<AcsAntiPassBack_t> rules = StoredRulesOfDevice(deviceId);
    const auto doorByDoor = std::find_if(rules.rbegin(), rules.rend(),
                                         [](const AcsAntiPassBack_t& rule) { return rule.nDeviceLevel == 0; });
    if (doorByDoor != rules.rend())
        return SendDoorByDoor(*doorByDoor, doorCount);

    AcsAntiPassBack_t none;
    none.nDeviceID = static_cast<uint32_t>(deviceId);
    SendDoorSwitches(none, doorCount);
    return m_replies.Wait();
}

void AntiPassBackWriter::SendRoutes(const AcsAntiPassBack_t& rule, int doorCount)
{
    int index = 0;
    for (const OpenDoorRoute& route : BuildRoutes(rule, doorCount)) {
        ControllerLine::SetOpenDoorRoute(m_replies, rule.nDeviceID, index++, route);
    }
}

void AntiPassBackWriter::SendDoorSwitches(const AcsAntiPassBack_t& rule, int doorCount)
{
    const DoorTable doors = MarkRuleDoors(rule, Services::Expander().IsBidirectionDevice(rule.nDeviceID));
    for (int door = 0; door < doorCount; ++door) {
        const bool marked = door < static_cast<int>(doors.size()) && doors[door];
        ControllerLine::SetDoorAntiPassBack(m_replies, rule.nDeviceID, door, rule.bEnable && marked);
    }
}

bool AntiPassBackWriter::SendState(const AcsAntiPassBack_t& rule, int doorCount)
{
    if (rule.nDeviceLevel != 0) {
        AntiPassBackDeviceCfg config = BuildDeviceConfig(rule);
        config.enable = rule.bEnable;
        return SendDeviceConfig(rule.nDeviceID, config);
    }
    SendDoorSwitches(rule, doorCount);
    return m_replies.Wait();
}

bool AntiPassBackWriter::SendDeviceConfig(int64_t deviceId, const AntiPassBackDeviceCfg& config)
{
    ControllerLine::SetDeviceAntiPassBack(m_replies, deviceId, config);
    return m_replies.Wait();
}
