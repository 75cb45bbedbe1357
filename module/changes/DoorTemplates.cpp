#include "DoorTemplates.h"

#include "changes/Services.h"
#include "changes/TemplatePlaces.h"

#include <algorithm>

using namespace TemplateField;
using VornLogic::AcsDeviceTemplate_t;

namespace {

constexpr std::array<uint32_t AcsDoorCfgData::*, Count> IndexMembers{
    &AcsDoorCfgData::normallyOpenIndex, &AcsDoorCfgData::normallyClosedIndex, &AcsDoorCfgData::remoteCheckIndex,
    &AcsDoorCfgData::memoryModeIndex,   &AcsDoorCfgData::secondaryOpenIndex,
};

bool IsTaken(const TemplatePlaceMap& places, int place)
{
    return std::any_of(places.begin(), places.end(), [place](const auto& entry) { return entry.second == place; });
}

} // namespace

DoorTemplateIds IdsOf(const DoorTemplateChoices& choices)
{
    DoorTemplateIds ids{};
    std::transform(choices.begin(), choices.end(), ids.begin(),
                   [](std::optional<uint32_t> choice) { return choice.value_or(NoTemplateId); });
    return ids;
}

void SetTemplateIndexes(AcsDoorCfgData& record, const DoorTemplateChoices& choices, const TemplatePlaceMap& places,
                        bool timeZoneModeOne)
{
    for (int field = 0; field < Count; ++field) {
        if (const std::optional<uint32_t> id = choices[field]) {
            record.*IndexMembers[field] =
                *id == NoTemplateId ? NoTemplateIndex : DeviceIndexOfPlace(places.at(*id), timeZoneModeOne);
        }
    }
}

TemplatePlaceMap HeldPlaces(const std::list<AcsDeviceTemplate_t>& templates)
{
    TemplatePlaceMap places;
    for (const AcsDeviceTemplate_t& timeTemplate : templates) {
        if (timeTemplate.place != 0)
            places[timeTemplate.id] = timeTemplate.place;
    }
    return places;
}

std::optional<TemplatePlaceMap> ChoosePlaces(TemplatePlaceMap places, const DoorTemplateIds& wanted,
                                             const std::function<int(uint32_t templateId)>& suggest)
{
    for (const uint32_t id : wanted) {
        if (id == NoTemplateId || places.count(id) != 0)
            continue;

        int place = suggest(id);
        while (IsTaken(places, place))
            ++place;
        if (place < 1 || place > AcsDeviceTemplate_t::MaxPlaces)
            return std::nullopt;
        places[id] = place;
    }
    return places;
}

std::optional<TemplatePlaceMap> ChoosePlaces(int64_t deviceId, const DoorTemplateIds& wanted)
{
    const IAcsDataManager& data = Services::Data();
    std::list<AcsDeviceTemplate_t> templates;
    data.GetDeviceTimeTemplates(templates, deviceId);
    return ChoosePlaces(HeldPlaces(templates), wanted, [&](uint32_t id) {
        return data.IsDeviceTemplateFull(id, deviceId) ? 0 : data.GetTemplateIndexOnDevice(id, deviceId);
    });
}

QString DownloadText(const DoorTemplateIds& ids, const TemplatePlaceMap& places)
{
    QString text;
    for (const uint32_t id : ids) {
        if (id != NoTemplateId)
            text += QString("%1,%2;").arg(id).arg(places.at(id));
    }
    return text;
}

DoorTemplateIds StoredDoorTemplates(int64_t doorId)
{
    DoorTemplateIds ids{};
    Services::Data().GetDoorTimeTemplates(doorId, ids[RemoteCheck], ids[NormallyOpen], ids[NormallyClosed],
                                          ids[MemoryMode], ids[SecondaryOpen]);
    return ids;
}

bool StoreDoorTemplates(int64_t doorId, const DoorTemplateIds& ids)
{
    return Services::Data().SetDoorTimeTemplates(doorId, ids[RemoteCheck], ids[NormallyOpen], ids[NormallyClosed],
                                                 ids[MemoryMode], ids[SecondaryOpen])
           == 0;
}
