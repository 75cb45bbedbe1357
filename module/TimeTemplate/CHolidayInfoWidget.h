#pragma once

#include "HolidayNames.h"
#include "kit/CFloatDialog.h"
#include "kit/KvDialog.h"
#include "records/Rules.h"
#include "records/TimeTemplates.h"

#include <QPointer>

#include <memory>

class HolidayPlanWidget;

namespace Ui {
class HolidayInfoWidget;
}

/// Views, adds or edits one holiday, and stores nothing. Its own window is never shown: the form lies in a panel that
/// slides in over the parent.
class CHolidayInfoWidget : public KvGUI::KvDialog
{
    Q_OBJECT

public:
    static constexpr auto DateFormat = "yyyy-MM-dd";

    explicit CHolidayInfoWidget(QWidget* parent);
    ~CHolidayInfoWidget() override;

    /// The mode is a Tolvane::OperatorRight_e.
    void SetHolidayInfo(const AcsHolidayInfo_t& holiday, int nMode);
    void GetHolidayInfo(AcsHolidayInfo_t& holiday, int& nMode);
    /// Who knows which names are taken. Defined with HolidayPlanWidget: the panel sees no more of it than HolidayNames.
    void SetOwner(HolidayPlanWidget* owner);

    /// Returns when the panel has slid out again.
    int exec() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    /// False when the panel opens, true when it has closed.
    void signalEnableControl(bool enable);

private slots:
    void OnBtnOkClicked();
    void OnBtnCancelClicked();
    void OnHolidayNameTextChanged();
    void OnAnimationFinished();

private:
    static constexpr int Open = -1;

    std::string EnteredName() const;
    QWidget* PromptOwner();
    void TellLeastDays();
    /// Only the first result of a run counts.
    void SlideOut(DialogCode result);

    std::unique_ptr<Ui::HolidayInfoWidget> m_ui;
    AcsHolidayInfo_t m_stuHolidayInfo;
    QPointer<Plumwick::CFloatDialog> m_pFloatDlg; ///< Ours, but a sibling: the common parent may delete it first.
    int m_nResult = Rejected;                     ///< Open, or a DialogCode.
    HolidayNames* m_pOwner = nullptr;
    int m_nMode = Tolvane::OperatorNone;
};
