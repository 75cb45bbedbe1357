#include "TemplateLists.h"
#include "ui_ACSDoorSetParameter.h"

#include "ComboValues.h"
#include "changes/Services.h"
#include "changes/TemplatePlaces.h"

using namespace TemplateField;

TemplateLists::TemplateLists(Ui::ACSDoorSetParameter& ui)
    : m_lists{ui.cmbOpenTimeGroup, ui.cmbCloseTimeGroup, ui.cmbRomateCheck, ui.cmbMemoryTimeGroup,
              ui.cmbSecondaryTimeGroup}
{
    m_supported.fill(true);
}

void TemplateLists::FillTemplateLists(int64_t deviceId)
{
    std::list<VornLogic::AcsDeviceTemplate_t> templates;
    Services::Data().GetDeviceTimeTemplates(templates, deviceId);
    Services::Rules().GetDefaultTimeTemplateName(templates);

    for (QComboBox* list : m_lists) {
        list->clear();
        list->addItem(tr("Unopened"), NoTemplateId);
        for (const VornLogic::AcsDeviceTemplate_t& timeTemplate : templates)
            list->addItem(QString::fromStdString(timeTemplate.name), timeTemplate.id);
    }

    const bool timeZoneModeOne = IsTimeZoneModeOne(deviceId);
    m_idOfIndex = {{NoTemplateIndex, NoTemplateId}};
    for (const auto& [id, place] : HeldPlaces(templates))
        m_idOfIndex.emplace(DeviceIndexOfPlace(place, timeZoneModeOne), id);
}

void TemplateLists::Show(const AcsDoorCfgData& record)
{
    const bool followsSchedules = record.state == AcsDoorCfgData::Normal;
    const bool checksRemotely = record.remoteCheckByPeriod || record.remoteCheckAlways;
    m_supported[NormallyOpen] = record.normallyOpenSupported;
    m_supported[NormallyClosed] = record.normallyClosedSupported;

    Select(NormallyOpen, followsSchedules ? record.normallyOpenIndex : NoTemplateIndex);
    Select(NormallyClosed, followsSchedules ? record.normallyClosedIndex : NoTemplateIndex);
    Select(RemoteCheck, checksRemotely ? record.remoteCheckIndex : NoTemplateIndex);
    Select(MemoryMode, record.memoryModeIndex);
    Select(SecondaryOpen, record.secondaryOpenIndex);
    SetSchedulesEnabled(followsSchedules);
}

void TemplateLists::Select(Field field, uint32_t templateIndex)
{
    QComboBox* list = m_lists[field];
    if (!m_supported[field])
        return SelectOrShow(list, -1, tr("Not Support"));

    const auto known = m_idOfIndex.find(templateIndex);
    SelectOrShow(list, known == m_idOfIndex.end() ? -1 : list->findData(known->second), tr("Unknown"));
}

void TemplateLists::SetSchedulesEnabled(bool enabled)
{
    for (const Field field : {NormallyOpen, NormallyClosed})
        m_lists[field]->setEnabled(enabled && m_supported[field]);
}

DoorTemplateChoices TemplateLists::Choices(bool withQrvFields) const
{
    DoorTemplateChoices choices;
    const int fieldCount = withQrvFields ? Count : MemoryMode;
    for (int field = 0; field < fieldCount; ++field) {
        const QComboBox* list = m_lists[field];
        if (m_supported[field] && !IsEnabledItself(list))
            choices[field] = NoTemplateId;
        else if (list->currentIndex() >= 0)
            choices[field] = list->currentData().toUInt();
    }
    return choices;
}
