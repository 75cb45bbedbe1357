#pragma once

#include <QString>

#include <cstdint>

/// What test-site.json holds. It has the four default templates, and no rules, user groups, events or records.
namespace TestSite {

constexpr int64_t MainGate = 1;  ///< Two-way, time-zone mode 1: "Front Door", "Side Door", "Lobby", "Garage".
constexpr int64_t Warehouse = 2; ///< One-way, mode 0, with face capabilities: "Dock A", "Dock B", "Dock C".
constexpr int64_t Tower = 3;     ///< "Floor 1" to "Floor 4" on two two-way sub-controllers, "Lower" and "Upper".
constexpr int64_t Turnstile = 4; ///< QRV, two-way: "Lane 1", "Lane 2".
constexpr int64_t Kiosk = 5;     ///< A single-reader device: "Kiosk Door".
constexpr int64_t Archive = 6;   ///< "Wyv", two-way, its clock offset 3600 s: "Vault", "Reading Room".
constexpr int64_t Depot = 7;     ///< Offline, two-way: "Depot North", "Depot South".
constexpr int64_t Annex = 8;     ///< Named "Büro 北门", two-way, mode 0: "Tür 1", "Tür 2".

constexpr int64_t Door(int64_t deviceId, int doorIndex)
{
    return deviceId * 100 + 1 + doorIndex;
}

constexpr int64_t MainGateAlarmInput = 150; ///< "Fire Input", number 0.

constexpr uint32_t AllDayTemplate = 1;
constexpr uint32_t WorkDayTemplate = 2;
constexpr uint32_t WeekendTemplate = 3;
constexpr uint32_t NoValidTemplate = 4;

constexpr uint32_t Company = 1;     ///< The top. No persons of its own.
constexpr uint32_t Engineering = 2; ///< Persons 1 to 150.
constexpr uint32_t Firmware = 3;    ///< Below Engineering: persons 151 to 200.
constexpr uint32_t Sales = 4;       ///< Persons 201 to 250.
constexpr uint32_t Legal = 5;       ///< Empty.

/// Person n is named "Person n" and has a right on every door, except for the two below.
constexpr int PersonCount = 250;
constexpr int PersonWithoutRights = 249;
constexpr int BlacklistedPerson = 250;

inline QString PersonId(int n)
{
    return QString::number(1000 + n);
}

/// In its stored form.
inline QString CardOf(int n)
{
    return QString::number(0xA0000000U + n, 16).toUpper();
}

} // namespace TestSite
