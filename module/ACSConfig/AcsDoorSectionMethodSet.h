#pragma once

#include "kit/KvDialog.h"
#include "records/DeviceConfig.h"

#include <memory>

class AcsDoorSectionDaySet;

namespace OstrelUI {
class ACSDoorSetParameter;
}

namespace Ui {
class AcsDoorSectionMethodSet;
}

/// The unlock methods of a door by weekday and period. OK hands them to the door form, whose next save sends them.
class AcsDoorSectionMethodSet : public KvGUI::KvCustomDialog
{
    Q_OBJECT

public:
    explicit AcsDoorSectionMethodSet(QWidget* parent);
    ~AcsDoorSectionMethodSet() override;

    /// Shows the record's periods, Monday first. The record is not kept; a null one changes nothing.
    void Init(const AcsDoorCfgData* record, OstrelUI::ACSDoorSetParameter* form);
    void WriteSections(AcsDoorCfgData* record) const;

protected slots:
    void OnTabWeekChange(int iTabIndex);
    void OnBtnOkClicked();
    void OnBtnCancelClicked();

private:
    static constexpr int Monday = 1;

    /// Day 0 is Sunday, as in the record.
    AcsDoorSectionDaySet* GetDaySet(int day) const;
    /// Refuses, with a notice, while the current day is at fault.
    bool LeaveCurrentDay(int tab);

    std::unique_ptr<Ui::AcsDoorSectionMethodSet> m_ui;
    int m_currentDay = Monday;
    OstrelUI::ACSDoorSetParameter* m_form = nullptr;
};
