#include "TemplatePlaces.h"

#include "LineWrites.h"
#include "Lookups.h"
#include "Services.h"
#include "WayBackRecord.h"

namespace {

/// 0 when the controller does not hold the template.
int HeldPlace(uint32_t templateId, int64_t deviceId)
{
    std::list<VornLogic::AcsDeviceTemplate_t> templates;
    Services::Data().GetDeviceTimeTemplates(templates, deviceId);
    for (const VornLogic::AcsDeviceTemplate_t& held : templates) {
        if (held.id == templateId)
            return held.place;
    }
    return 0;
}

} // namespace

bool IsTimeZoneModeOne(int64_t deviceId)
{
    const BorrowedDevice device = g_HostServiceTable.m_pDeviceManager ? BorrowDevice(deviceId) : nullptr;
    return !device || device->GetTimeZoneMode() == 1;
}

std::vector<int64_t> ControllersHolding(uint32_t templateId)
{
    std::vector<int64_t> deviceIds;
    Services::Devices().GetAllDeviceIds(deviceIds);
    deviceIds.erase(std::remove_if(deviceIds.begin(), deviceIds.end(),
                                   [&](int64_t deviceId) { return HeldPlace(templateId, deviceId) == 0; }),
                    deviceIds.end());
    return deviceIds;
}

bool PutBackTemplate(uint32_t templateId, int64_t deviceId)
{
    return !FindDevice(deviceId) || HeldPlace(templateId, deviceId) == 0
           || ControllerLine::SendTemplate(deviceId, templateId);
}

int StoreTemplateEdit(const VornLogic::AcsPlanTempletInfo_t& edited, std::vector<int64_t>& missed)
{
    const bool isUsed = Services::Data().IsTimeTemplateUsed(edited.id);
    ControllerRollback rollback;
    const std::vector<int64_t> holders = isUsed ? ControllersHolding(edited.id) : std::vector<int64_t>();
    for (const int64_t deviceId : holders)
        rollback.Touch(deviceId, TemplateWayBack, TemplateRecord(edited.id));

    // A controller that is out of reach must not keep the others, or the store, from getting the change.
    const bool delivered = !isUsed || ControllerLine::SendTemplateToHolders(edited, holders);
    if (const int result = Services::Data().ModifyTimeTemplate(edited)) {
        missed = rollback.PutBack();
        return result;
    }
    // One answer for all the holders tells nothing of each, so each is given what the store now holds.
    if (delivered)
        rollback.Commit();
    else
        missed = rollback.PutBack();
    return 0;
}

QByteArray TemplateRecord(uint32_t templateId)
{
    return WriteRecord(templateId);
}

namespace {

std::optional<uint32_t> ReadTemplateRecord(const QByteArray& record)
{
    uint32_t templateId = 0;
    bool isWhole = false;
    // The unmarked format holds the id as decimal text.
    if (IsOfEarlierProgram(record))
        templateId = record.toUInt(&isWhole);
    else
        isWhole = ReadRecord(record, templateId);
    return isWhole ? std::optional(templateId) : std::nullopt;
}

struct RecordedPlace
{
    uint32_t templateId = 0;
    qint32 place = 0;
};

std::optional<RecordedPlace> ReadTemplatePlaceRecord(const QByteArray& record)
{
    RecordedPlace recorded;
    if (!IsOfEarlierProgram(record))
        return ReadRecord(record, recorded.templateId, recorded.place) ? std::optional(recorded) : std::nullopt;
    // The unmarked format holds the id and the place as decimal text: "id place".
    const QList<QByteArray> numbers = record.split(' ');
    bool isId = false;
    bool isPlace = false;
    if (numbers.size() == 2) {
        recorded.templateId = numbers[0].toUInt(&isId);
        recorded.place = numbers[1].toInt(&isPlace);
    }
    return isId && isPlace ? std::optional(recorded) : std::nullopt;
}

} // namespace

// A template's holder is owed what the store holds even while it is offline: the store changes without it.
const WayBackKind TemplateWayBack{"template", WayBackKind::Templates,
                                  [](int64_t deviceId, const QByteArray& record) {
                                      const std::optional<uint32_t> templateId = ReadTemplateRecord(record);
                                      return !templateId || PutBackTemplate(*templateId, deviceId);
                                  },
                                  WayBackKind::Controller, true};

// Before the ways back that send what uses the place.
const WayBackKind TemplatePlaceWayBack{
    "template place", WayBackKind::Places,
    [](int64_t deviceId, const QByteArray& record) {
        const std::optional<RecordedPlace> recorded = ReadTemplatePlaceRecord(record);
        IAcsChangeJournal* journal = Services::Journal();
        return !recorded || !journal
               || journal->SettleTemplatePlace(recorded->templateId, deviceId, recorded->place) == 0;
    },
    WayBackKind::StoreOnly};

int64_t TemplatePlaceChange::Begin(uint32_t templateId, int64_t deviceId, int place)
{
    return BeginChangeRecord(deviceId, TemplatePlaceWayBack, WriteRecord(templateId, qint32(place)));
}

bool TemplatePlaceChange::Take(uint32_t templateId, int64_t deviceId, int place)
{
    const int64_t changeId = Begin(templateId, deviceId, place);
    if (Services::Data().AddTemplateToDevice(templateId, deviceId, place) != 0) {
        EndChangeRecord(changeId);
        return false;
    }
    m_steps.push_back({templateId, deviceId, 0, changeId});
    return true;
}

bool TemplatePlaceChange::GiveBack(uint32_t templateId, int64_t deviceId)
{
    const int place = HeldPlace(templateId, deviceId);
    const int64_t changeId = place != 0 ? Begin(templateId, deviceId, place) : 0;
    if (Services::Data().RemoveTemplateFromDevice(templateId, deviceId) != 0) {
        EndChangeRecord(changeId);
        return false;
    }
    if (place != 0)
        m_steps.push_back({templateId, deviceId, place, changeId});
    return true;
}

void TemplatePlaceChange::Commit()
{
    for (const Step& step : m_steps)
        EndChangeRecord(step.changeId);
    m_steps.clear();
}

void TemplatePlaceChange::Undo()
{
    UndoTo(0);
}

bool TemplatePlaceChange::Revert(const Step& step)
{
    const int undone = step.placeGivenBack != 0
                           ? Services::Data().AddTemplateToDevice(step.templateId, step.deviceId, step.placeGivenBack)
                           : Services::Data().RemoveTemplateFromDevice(step.templateId, step.deviceId);
    if (undone != 0)
        return false;
    EndChangeRecord(step.changeId);
    return true;
}

void TemplatePlaceChange::UndoTo(size_t mark)
{
    for (; m_steps.size() > mark; m_steps.pop_back()) {
        const Step step = m_steps.back();
        if (Revert(step))
            continue;
        // Its record stays too, for the next start, should the program end before a change settles it.
        OwedUndos::Settled settled;
        if (step.placeGivenBack != 0) {
            // Its way back went out while the place held another template, or none.
            settled = [step] { static_cast<void>(PutBackTemplate(step.templateId, step.deviceId)); };
        }
        OwedUndos::Owe(
            step.deviceId, [step] { return Revert(step); }, settled);
    }
}
