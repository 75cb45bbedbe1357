#pragma once

#include "AntiPassBackRules.h"

class ControllerReplies;

/// Carries a change of an anti-passback rule to its controller, waits for the answers, and only then stores it.
/// After a failure the stored rules and the template places are as they were. It touches no widget.
class AntiPassBackWriter
{
public:
    enum Outcome { Done, Offline, Failed };

    /// Whoever hears the controllers' answers counts them into `replies`.
    explicit AntiPassBackWriter(ControllerReplies& replies);

    /// Gives the rule its template index, and a new rule its id and its description. It is always sent door by door:
    /// where it replaces a device-level rule, that rule's configuration is switched off once the new one is in force.
    Outcome Save(AcsAntiPassBack_t& rule, bool adding);
    Outcome Switch(int64_t deviceId, uint32_t ruleId, bool on);
    Outcome Delete(int64_t deviceId, uint32_t ruleId);

private:
    void SendRoutes(const AcsAntiPassBack_t& rule, int doorCount);
    void SendDoorSwitches(const AcsAntiPassBack_t& rule, int doorCount);

    // These wait for the answers.

    /// Sends whether the rule is in force.
    bool SendState(const AcsAntiPassBack_t& rule, int doorCount);
    bool SendDeviceConfig(int64_t deviceId, const AntiPassBackDeviceCfg& config);

    ControllerReplies& m_replies;
};
