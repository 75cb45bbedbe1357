#pragma once

#include "UnlockMethods.h"

#include <QCoreApplication>

class QCheckBox;

namespace Ui {
class ACSDoorSetParameter;
}

/// The door form's mode list, factor boxes and face-ID-card list, which together show one unlock method.
class UnlockMethodFields
{
    Q_DECLARE_TR_FUNCTIONS(OstrelUI::ACSDoorSetParameter)

public:
    /// The form must be set up.
    explicit UnlockMethodFields(Ui::ACSDoorSetParameter& ui);

    const UnlockSupport& Support() const { return m_support; }
    void SetSupport(const UnlockSupport& support);

    void ShowUnlockMethod(int code);
    /// A method that the form does not offer comes back as it was shown, until the operator picks another.
    int GetUnlockMethodFromForm() const;
    /// False without a factor that counts, and for "or" with a single box checked.
    bool IsValid() const;

    void OnCmbOpenDoorMethodChanged();

private:
    struct FactorBox
    {
        UnlockFactor factor;
        QCheckBox* box;
    };

    bool FillFaceIdCardModes();
    void FillModes();
    void ShowFaceIdCardMethod(int code);
    void ShowFixedMethod(int code);
    /// Nothing while the door has a method that cannot be changed here.
    std::optional<UnlockMode> Mode() const;
    bool HasFactors() const { return Mode() == UnlockMode::And || Mode() == UnlockMode::Or; }
    UnlockFactors CheckedFactors() const;

    Ui::ACSDoorSetParameter& m_ui;
    std::array<FactorBox, 4> m_boxes;
    UnlockSupport m_support;
    int m_storedMethod = UnlockMethod::None;
};
