#include "UnlockMethodFields.h"
#include "ui_ACSDoorSetParameter.h"

#include "ComboValues.h"

UnlockMethodFields::UnlockMethodFields(Ui::ACSDoorSetParameter& ui)
    : m_ui(ui)
    , m_boxes{{{CardFactor, ui.m_chCard},
               {PasswordFactor, ui.m_chPassword},
               {FingerprintFactor, ui.m_chFingerprint},
               {FaceFactor, ui.m_chFace}}}
{
}

void UnlockMethodFields::SetSupport(const UnlockSupport& support)
{
    m_support = support;
    FillModes();
}

bool UnlockMethodFields::FillFaceIdCardModes()
{
    m_ui.cmdCardIDMode->clear();
    for (const int code : UnlockMethod::FaceIdCardMethods) {
        if (m_support.methods.count(code) != 0)
            m_ui.cmdCardIDMode->addItem(GetUnlockMethodName(code), code);
    }
    return m_ui.cmdCardIDMode->count() > 0;
}

void UnlockMethodFields::FillModes()
{
    m_ui.m_cmdOpenMode->clear();
    m_ui.m_cmdOpenMode->addItems({tr("and"), tr("or"), tr("Unlock by period")});
    if (FillFaceIdCardModes())
        m_ui.m_cmdOpenMode->addItem(tr("FaceIDCardMode"));
}

void UnlockMethodFields::ShowUnlockMethod(int code)
{
    const std::optional<UnlockChoice> choice = ChoiceOfUnlockMethod(code);
    m_storedMethod = code;
    FillModes();
    m_ui.m_cmdOpenMode->setEnabled(choice.has_value());
    for (const auto& [factor, box] : m_boxes)
        box->setChecked(choice && choice->factors.testFlag(factor));

    if (!choice)
        ShowFixedMethod(code);
    else if (choice->mode == UnlockMode::FaceIdCard)
        ShowFaceIdCardMethod(code);
    else
        m_ui.m_cmdOpenMode->setCurrentIndex(int(choice->mode));
    OnCmbOpenDoorMethodChanged();
}

void UnlockMethodFields::ShowFaceIdCardMethod(int code)
{
    const QString mode = tr("FaceIDCardMode");
    SelectOrShow(m_ui.m_cmdOpenMode, m_ui.m_cmdOpenMode->findText(mode), mode);
    SelectOrShow(m_ui.cmdCardIDMode, m_ui.cmdCardIDMode->findData(code), GetUnlockMethodName(code));
}

void UnlockMethodFields::ShowFixedMethod(int code)
{
    if (code == UnlockMethod::MultiCard) {
        m_ui.m_cmdOpenMode->clear();
        m_ui.m_cmdOpenMode->addItem(tr("Multi-Card Unlock"));
    }
}

void UnlockMethodFields::OnCmbOpenDoorMethodChanged()
{
    for (const auto& [factor, box] : m_boxes) {
        const bool supported = m_support.factors.testFlag(factor);
        box->setEnabled(HasFactors() && supported);
        box->setToolTip(!supported      ? tr("This controller cannot unlock its doors this way.")
                        : !HasFactors() ? tr("The unlock method chosen above fixes how the door unlocks.")
                                        : QString());
    }
    m_ui.btnOpenModeCheck->setVisible(Mode() == UnlockMode::ByPeriod);
    m_ui.cmdCardIDMode->setVisible(Mode() == UnlockMode::FaceIdCard);
}

std::optional<UnlockMode> UnlockMethodFields::Mode() const
{
    if (!IsEnabledItself(m_ui.m_cmdOpenMode))
        return std::nullopt;
    // The face-ID-card mode is the only one that the list can lack.
    const int index = m_ui.m_cmdOpenMode->currentIndex();
    return index < 0 ? UnlockMode::FaceIdCard : UnlockMode(index);
}

UnlockFactors UnlockMethodFields::CheckedFactors() const
{
    UnlockFactors factors;
    for (const auto& [factor, box] : m_boxes)
        factors.setFlag(factor, box->isChecked());
    return factors;
}

int UnlockMethodFields::GetUnlockMethodFromForm() const
{
    const std::optional<UnlockMode> mode = Mode();
    if (!mode)
        return m_storedMethod;
    if (mode == UnlockMode::ByPeriod)
        return UnlockMethod::ByPeriod;
    if (mode == UnlockMode::FaceIdCard)
        return int(CurrentCode(m_ui.cmdCardIDMode, m_storedMethod));
    return CombineUnlockFactors(*mode, CheckedFactors() & m_support.factors);
}

bool UnlockMethodFields::IsValid() const
{
    if (Mode() == UnlockMode::Or && qPopulationCount(uint(CheckedFactors())) == 1)
        return false;
    return !HasFactors() || GetUnlockMethodFromForm() != UnlockMethod::None;
}
