#pragma once

#include "AntiPassBackRules.h"
#include "CarryChange.h"
#include "ControllerReplies.h"
class ControllerRollback;

/// Carries a change of an anti-passback rule to its controller, waits for the answers, and only then stores it.
/// After a failure the stored rules are as they were, the template places are given back, and the controller is given
/// back what the store holds; a place that the store refuses to give back is owed (OwedUndos) until a later change
/// settles it. It touches no widget.
class AntiPassBackWriter
{
public:
    /// Differs: failed, and the controller could not be given back what the store holds.
    enum Outcome { Done, Offline, Failed, Differs };

    /// Whoever hears the controllers' answers counts them into `replies`.
    explicit AntiPassBackWriter(ControllerReplies& replies);

    /// Gives the rule its template index, and a new rule its id and its description. It is always sent door by door:
    /// where it replaces a device-level rule, that rule's configuration is switched off once the new one is in force.
    Outcome Save(AcsAntiPassBack_t& rule, bool adding);
    Outcome Switch(int64_t deviceId, uint32_t ruleId, bool on);
    Outcome Delete(int64_t deviceId, uint32_t ruleId);
    /// The body of Delete(), for CarryChange() or DeleteInTurn(): switches the rule off at the controller, naming the
    /// way back in `rollback`, and then drops it from the store with its template place. Done once the store has
    /// dropped it; never Differs, which only the change as a whole can tell.
    Outcome DeleteStored(int64_t deviceId, uint32_t ruleId, ControllerRollback& rollback);

    // These give the controller what the store holds, and wait for the answers.

    /// The rule with its template, routes and door switches, or its device-level configuration.
    bool SendStored(const AcsAntiPassBack_t& rule);
    /// The controller's door switches without the rule, which is not stored.
    bool Withdraw(const AcsAntiPassBack_t& rule);

private:
    static Outcome OutcomeOf(const ChangeResult& result);

    bool SendDoorByDoor(const AcsAntiPassBack_t& rule, int doorCount);
    /// Those of a door-by-door rule that is stored for the controller, or every door switched off.
    bool SendStoredDoors(int64_t deviceId, int doorCount);

    void SendRoutes(const AcsAntiPassBack_t& rule, int doorCount);
    void SendDoorSwitches(const AcsAntiPassBack_t& rule, int doorCount);

    // These wait for the answers.

    /// Sends whether the rule is in force.
    bool SendState(const AcsAntiPassBack_t& rule, int doorCount);
    bool SendDeviceConfig(int64_t deviceId, const AntiPassBackDeviceCfg& config);

    ControllerReplies& m_replies;
};
