#pragma once

#include "records/DeviceConfig.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>

// The five time templates of a door. The client knows them by id; the door's record names the places that they have
// on the controller.

namespace TemplateField {
enum Field { NormallyOpen, NormallyClosed, RemoteCheck, MemoryMode, SecondaryOpen, Count };
}

inline constexpr uint32_t NoTemplateId = 0;

using DoorTemplateIds = std::array<uint32_t, TemplateField::Count>;
/// A field without a value keeps the index that the record has, and counts as using no template.
using DoorTemplateChoices = std::array<std::optional<uint32_t>, TemplateField::Count>;
/// From template id to place.
using TemplatePlaceMap = std::map<uint32_t, int>;

DoorTemplateIds IdsOf(const DoorTemplateChoices& choices);
void SetTemplateIndexes(AcsDoorCfgData& record, const DoorTemplateChoices& choices, const TemplatePlaceMap& places,
                        bool timeZoneModeOne);

/// Leaves out the templates that the controller does not hold.
TemplatePlaceMap HeldPlaces(const std::list<VornLogic::AcsDeviceTemplate_t>& templates);

/// Adds the wanted templates to `places`. A new one gets the place that is suggested for it, or the next one that is
/// free; a suggestion of 0 means that there is none. Nothing when there is no room for all of them.
std::optional<TemplatePlaceMap> ChoosePlaces(TemplatePlaceMap places, const DoorTemplateIds& wanted,
                                             const std::function<int(uint32_t templateId)>& suggest);
/// The same on a controller as it is now. It takes none of the places.
std::optional<TemplatePlaceMap> ChoosePlaces(int64_t deviceId, const DoorTemplateIds& wanted);

/// "<template id>,<place>;" for each field that uses a template.
QString DownloadText(const DoorTemplateIds& ids, const TemplatePlaceMap& places);

DoorTemplateIds StoredDoorTemplates(int64_t doorId);
[[nodiscard]] bool StoreDoorTemplates(int64_t doorId, const DoorTemplateIds& ids);
