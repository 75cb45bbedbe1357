// The client and its plugins are built apart and read these records at fixed offsets.

#include "DeviceState.h"
#include "Events.h"
#include "MessageBus.h"
#include "ModuleCustomEvent.h"

#include <cstddef>

// None of the records has a virtual base, so their offsets are well defined.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

static_assert(offsetof(ModuleCustomEvent, command) == 24);
static_assert(offsetof(ModuleCustomEvent, windowNumber) == 32);
static_assert(offsetof(ModuleCustomEvent, subWindow) == 40);

static_assert(offsetof(HostBusMessage, type) == 8);
static_assert(offsetof(HostBusMessage, result) == 20);
static_assert(offsetof(HostBusMessage, deviceId) == 24);
static_assert(offsetof(HostBusMessage, subject.channel) == 32);
static_assert(offsetof(HostBusMessage, subject.configKind) == 36);
// The object starts at the same byte as subject.channel, so the two overlay each other and writing
// one overwrites the other.
static_assert(offsetof(HostBusMessage, object) == 32);
static_assert(offsetof(HostBusMessage, config) == 40);

// The door numbers end the object: 240 + 64 * 4 = 496, so a change of MaxDoors changes the layout.
static_assert(sizeof(RbSdk::DevSetACSHolidayPlan) == 496);
static_assert(offsetof(RbSdk::DevSetACSHolidayPlan, templateId) == 20);
static_assert(offsetof(RbSdk::DevSetACSHolidayPlan, templateName) == 24);
// The name before it is a std::string of 32 bytes, as in libstdc++ on 64-bit platforms: 24 + 32 =
// 56. A library with another string size fails here.
static_assert(offsetof(RbSdk::DevSetACSHolidayPlan, enable) == 56);
static_assert(offsetof(RbSdk::DevSetACSHolidayPlan, planIndex) == 60);
static_assert(offsetof(RbSdk::DevSetACSHolidayPlan, count) == 64);
static_assert(offsetof(RbSdk::DevSetACSHolidayPlan, sections) == 68);
// Four sections of 28 bytes run from 68 to 180, and 56 reserved bytes follow: 180 + 56 = 236.
static_assert(offsetof(RbSdk::DevSetACSHolidayPlan, doorCount) == 236);
static_assert(offsetof(RbSdk::DevSetACSHolidayPlan, doorNumbers) == 240);

// 24 bytes of time and 4 of unlock method; the offsets behind unlockByPeriod depend on this size.
static_assert(sizeof(AcsDoorTimeSection_t) == 28);

static_assert(sizeof(AcsDoorCfgData) == 1056);
// The base class occupies 16 bytes with its padding, but its data end at 12 and the derived
// class's fields start right there. HeaderSize in DeviceConfig.cpp counts on this: with a gap,
// ToBytes() would start in the padding.
static_assert(offsetof(AcsDoorCfgData, reserved12) == 12);
static_assert(offsetof(AcsDoorCfgData, normallyOpenSupported) == 19);
static_assert(offsetof(AcsDoorCfgData, normallyClosedSupported) == 20);
// The number in a reserved field's name is its own offset: reserved21 has 51 bytes, and 21 + 51 =
// 72. A field carved out of such a range has to shorten the array by as much.
static_assert(offsetof(AcsDoorCfgData, state) == 72);
static_assert(offsetof(AcsDoorCfgData, unlockMethod) == 96);
static_assert(offsetof(AcsDoorCfgData, remoteCheckAlways) == 100);
static_assert(offsetof(AcsDoorCfgData, normallyOpenIndex) == 120);
static_assert(offsetof(AcsDoorCfgData, normallyClosedIndex) == 124);
static_assert(offsetof(AcsDoorCfgData, holdTimeMs) == 132);
static_assert(offsetof(AcsDoorCfgData, closeTimeoutSeconds) == 176);
static_assert(offsetof(AcsDoorCfgData, breakInAlarm) == 188);
static_assert(offsetof(AcsDoorCfgData, timeoutAlarm) == 190);
static_assert(offsetof(AcsDoorCfgData, duressAlarm) == 191);
// Seven days of four periods take 7 * 4 * 28 = 784 bytes, up to 976; 8 reserved bytes then lead to
// doorSensor at 984.
static_assert(offsetof(AcsDoorCfgData, unlockByPeriod) == 192);
static_assert(offsetof(AcsDoorCfgData, doorSensor) == 984);
static_assert(offsetof(AcsDoorCfgData, remoteCheckByPeriod) == 1000);
static_assert(offsetof(AcsDoorCfgData, remoteCheckIndex) == 1004);
static_assert(offsetof(AcsDoorCfgData, lockTongue) == 1008);
static_assert(offsetof(AcsDoorCfgData, interDoorLock) == 1012);
static_assert(offsetof(AcsDoorCfgData, superPassword) == 1016);
static_assert(offsetof(AcsDoorCfgData, hasQrvFields) == 1019);
static_assert(offsetof(AcsDoorCfgData, memoryMode) == 1020);
// A one-byte switch and 3 reserved bytes precede the index, which keeps it on a 4-byte boundary:
// 1020 + 1 + 3 = 1024.
static_assert(offsetof(AcsDoorCfgData, memoryModeIndex) == 1024);
static_assert(offsetof(AcsDoorCfgData, secondaryOpen) == 1028);
static_assert(offsetof(AcsDoorCfgData, secondaryOpenIndex) == 1032);
static_assert(offsetof(AcsDoorCfgData, clearPassCount) == 1036);
static_assert(offsetof(AcsDoorCfgData, volume) == 1040);
static_assert(offsetof(AcsDoorCfgData, enterVoice) == 1044);
static_assert(offsetof(AcsDoorCfgData, exitVoice) == 1048);

// The methods end at 196 + 128 * 4 = 708, and 2368 reserved bytes make up the rest. The
// structure's size field starts out with this value.
static_assert(sizeof(NetSdk::UnlockCapabilities) == 3076);
static_assert(offsetof(NetSdk::UnlockCapabilities, fingerprint) == 16);
static_assert(offsetof(NetSdk::UnlockCapabilities, card) == 20);
static_assert(offsetof(NetSdk::UnlockCapabilities, face) == 24);
static_assert(offsetof(NetSdk::UnlockCapabilities, methodCount) == 192);
static_assert(offsetof(NetSdk::UnlockCapabilities, methods) == 196);

static_assert(sizeof(DevCardRecItem_t) == 152);
static_assert(offsetof(DevCardRecItem_t, userId) == 32);
static_assert(offsetof(DevCardRecItem_t, cardType) == 64);
static_assert(offsetof(DevCardRecItem_t, doorNumber) == 68);
static_assert(offsetof(DevCardRecItem_t, timeMs) == 72);
static_assert(offsetof(DevCardRecItem_t, success) == 80);
// The flag at 80 takes one byte; the compiler adds three of padding so that the number after it is
// aligned.
static_assert(offsetof(DevCardRecItem_t, errorCode) == 84);
static_assert(offsetof(DevCardRecItem_t, openMethod) == 92);
static_assert(offsetof(DevCardRecItem_t, readerNumber) == 96);
static_assert(offsetof(DevCardRecItem_t, picturePath) == 104);
static_assert(offsetof(DevCardRecItem_t, temperature) == 136);
static_assert(offsetof(DevCardRecItem_t, temperatureUnit) == 140);

static_assert(sizeof(DevLogItem_t) == 40);
static_assert(offsetof(DevLogItem_t, text) == 8);

// The alarm type ends at 52, and the 8-byte alignment of timeMs rounds the size up to 56.
static_assert(sizeof(DevAlarmItem_t) == 56);
static_assert(offsetof(DevAlarmItem_t, channelNumber) == 36);
static_assert(offsetof(DevAlarmItem_t, timeMs) == 40);
static_assert(offsetof(DevAlarmItem_t, alarmType) == 48);

static_assert(sizeof(DrawRecordInfo_t) == 288);
static_assert(offsetof(DrawRecordInfo_t, channelNumber) == 16);
// The channel number ends at 20, and the text after it has to start on a multiple of 8. The same
// gap lies between userType, which ends at 236, and temperatureText at 240.
static_assert(offsetof(DrawRecordInfo_t, personId) == 24);
static_assert(offsetof(DrawRecordInfo_t, cardNumber) == 56);
static_assert(offsetof(DrawRecordInfo_t, pictureName) == 88);
static_assert(offsetof(DrawRecordInfo_t, eventCode) == 124);
static_assert(offsetof(DrawRecordInfo_t, time) == 128);
static_assert(offsetof(DrawRecordInfo_t, timeEx) == 160);
static_assert(offsetof(DrawRecordInfo_t, personName) == 192);
static_assert(offsetof(DrawRecordInfo_t, verifyStyle) == 224);
static_assert(offsetof(DrawRecordInfo_t, inOut) == 228);
static_assert(offsetof(DrawRecordInfo_t, userType) == 232);
static_assert(offsetof(DrawRecordInfo_t, temperatureText) == 240);
static_assert(offsetof(DrawRecordInfo_t, temperature) == 272);
static_assert(offsetof(DrawRecordInfo_t, temperatureUnit) == 276);
