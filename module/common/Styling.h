#pragma once

#include "kit/Skin.h"

namespace SkinFolder {
inline constexpr auto Module = "OstrelUI";
inline constexpr auto TimeTemplate = "OstrelUI/TimeTemplate";
inline constexpr auto DoorConfig = "OstrelUI/ACSConfig";
inline constexpr auto EventCenter = "OstrelUI/EventCenter";
inline constexpr auto Rules = "OstrelUI/AdvanceFunction";
inline constexpr auto InterDoorLock = "OstrelUI/AdvanceFunction/InterDoorlock";
// The inter-door lock card page alone keeps its sheet here, with a capital L: a host lays out its skin that way.
inline constexpr auto InterDoorLockCards = "OstrelUI/AdvanceFunction/InterDoorLock";
inline constexpr auto FirstCard = "OstrelUI/AdvanceFunction/FirstCardUnlock";
inline constexpr auto MultiCard = "OstrelUI/AdvanceFunction/MultiCardUnlock";
// Borrowed from the client's person module.
inline constexpr auto PersonsModule = "QuenbyUI";
inline constexpr auto Persons = "QuenbyUI/Quenby";
} // namespace SkinFolder

/// A class styles itself with it first thing in its constructor, before it builds what it holds: what Qt polishes
/// early while the page is built, such as the shown page of a stack, then already has the sheet.
inline void ApplyStyleSheet(QWidget* widget, const QString& file, const QString& folder)
{
    Plumwick::CommonFun::SetStyleSheet(widget, {}, file, folder);
}

inline bool IsLightSkin()
{
    return KvGUI::GetSkinVersion() == QLatin1String("White");
}
