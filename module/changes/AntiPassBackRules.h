#pragma once

#include "records/DeviceWrites.h"
#include "records/Rules.h"

#include <QList>

#include <bitset>

/// A flag for each door index.
using DoorTable = std::bitset<32>;

/// The doors that the rule's readers belong to. A reader beyond the table ends the scan of its group.
DoorTable MarkRuleDoors(const AcsAntiPassBack_t& rule, bool twoWay);

/// By route index: one for each pair of groups, and the last again for each further door of the controller.
std::vector<OpenDoorRoute> BuildRoutes(const AcsAntiPassBack_t& rule, int doorCount);

/// What a device-level rule is sent as.
AntiPassBackDeviceCfg BuildDeviceConfig(const AcsAntiPassBack_t& rule);

/// Gives a new door-by-door rule without a remark one that names its readers. Without groups it is switched off.
void BuildRuleDescription(AcsAntiPassBack_t& rule);

/// The controllers that take no further rule: one with sub-controllers has room for three, any other for one.
QList<int64_t> FullControllers();

std::vector<AcsAntiPassBack_t> StoredRulesOfDevice(int64_t deviceId);
