#include "TemplatePlaces.h"

#include "Lookups.h"
#include "Services.h"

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

void EndChange(int64_t changeId)
{
    if (IAcsChangeJournal* journal = Services::Journal(); journal && changeId != 0)
        static_cast<void>(journal->EndChange(changeId));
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
           || Services::Rules().RightDataDownDeviceAntiPass(deviceId, templateId) != 0;
}

QByteArray TemplateRecord(uint32_t templateId)
{
    return QByteArray::number(templateId);
}

const WayBackKind TemplateWayBack{"template", [](int64_t deviceId, const QByteArray& record) {
                                      bool isNumber = false;
                                      const uint32_t templateId = record.toUInt(&isNumber);
                                      return !isNumber || PutBackTemplate(templateId, deviceId);
                                  }};

const WayBackKind TemplatePlaceWayBack{
    "template place",
    [](int64_t deviceId, const QByteArray& record) {
        const QList<QByteArray> numbers = record.split(' ');
        IAcsChangeJournal* journal = Services::Journal();
        return numbers.size() != 2 || !journal
               || journal->SettleTemplatePlace(numbers[0].toUInt(), deviceId, numbers[1].toInt()) == 0;
    },
    false};

int64_t TemplatePlaceChange::Begin(uint32_t templateId, int64_t deviceId, int place)
{
    IAcsChangeJournal* journal = Services::Journal();
    return journal ? journal->BeginChange(deviceId, TemplatePlaceWayBack.name,
                                          QByteArray::number(templateId) + ' ' + QByteArray::number(place))
                   : 0;
}

bool TemplatePlaceChange::Take(uint32_t templateId, int64_t deviceId, int place)
{
    const int64_t changeId = Begin(templateId, deviceId, place);
    if (Services::Data().AddTemplateToDevice(templateId, deviceId, place) != 0) {
        EndChange(changeId);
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
        EndChange(changeId);
        return false;
    }
    if (place != 0)
        m_steps.push_back({templateId, deviceId, place, changeId});
    return true;
}

void TemplatePlaceChange::Commit()
{
    for (const Step& step : m_steps)
        EndChange(step.changeId);
    m_steps.clear();
}

void TemplatePlaceChange::Undo()
{
    for (; !m_steps.empty(); m_steps.pop_back()) {
        const Step& step = m_steps.back();
        if (step.placeGivenBack != 0)
            Services::Data().AddTemplateToDevice(step.templateId, step.deviceId, step.placeGivenBack);
        else
            Services::Data().RemoveTemplateFromDevice(step.templateId, step.deviceId);
        EndChange(step.changeId);
    }
}
