#pragma once

#include "changes/DoorTemplates.h"

#include <QCoreApplication>

class QComboBox;

namespace Ui {
class ACSDoorSetParameter;
}

/// The door form's five lists of time templates.
class TemplateLists
{
    Q_DECLARE_TR_FUNCTIONS(OstrelUI::ACSDoorSetParameter)

public:
    /// The form must be set up.
    explicit TemplateLists(Ui::ACSDoorSetParameter& ui);

    void FillTemplateLists(int64_t deviceId);
    void Show(const AcsDoorCfgData& record);
    /// A door that is kept open or closed follows neither of its two schedules.
    void SetSchedulesEnabled(bool enabled);
    /// A list that is disabled chooses no template, unless the controller lacks its field altogether.
    DoorTemplateChoices Choices(bool withQrvFields) const;

private:
    void Select(TemplateField::Field field, uint32_t templateIndex);

    std::array<QComboBox*, TemplateField::Count> m_lists;
    std::array<bool, TemplateField::Count> m_supported{};
    std::map<uint32_t, uint32_t> m_idOfIndex;
};
