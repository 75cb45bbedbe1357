/*
 * Edits a door's unlock periods for the whole week, one tab to a day. Init fills the day widgets
 * from a record, and WriteSections copies them into one. A tab can be left only while its day
 * passes the check, with m_currentDay telling which day that is. OK checks every day before it
 * calls on the form.
 */
#include "AcsDoorSectionMethodSet.h"
#include "ui_AcsDoorSectionMethodSet.h"

#include "ACSDoorSetParameter.h"
#include "common/Prompts.h"
#include "common/Styling.h"

namespace {

constexpr int DayCount = AcsDayTimeSection_t::DaysPerWeek;
constexpr QSize DialogSize(762, 420);

// The tabs start with Monday, the days with Sunday: tab 0 is day 1, and tab 6 is (6 + 1) % 7 = day
// 0.
int DayOfTab(int tab)
{
    return (tab + 1) % DayCount;
}

// Adding DayCount - 1 instead of subtracting 1 keeps Sunday from going negative: (0 + 6) % 7 = 6.
int TabOfDay(int day)
{
    return (day + DayCount - 1) % DayCount;
}

} // namespace

AcsDoorSectionMethodSet::AcsDoorSectionMethodSet(QWidget* parent)
    : KvCustomDialog(Ok | Cancel, parent, CloseButton)
    , m_ui(std::make_unique<Ui::AcsDoorSectionMethodSet>())
{
    ApplyStyleSheet(this, "AcsDoorSectionMethodSet.css", SkinFolder::DoorConfig);
    m_ui->setupUi(GetCentralWidget());
    setFixedSize(DialogSize);
    setWindowFlag(Qt::Dialog);
    SetTitle(tr("Door Section Open Set"));
    SetCloseAnimaEnable(false);

    connect(this, &KvCustomDialog::SignalOkButtonClicked, this, &AcsDoorSectionMethodSet::OnBtnOkClicked);
    connect(this, &KvCustomDialog::SignalCancelButtonClicked, this, &AcsDoorSectionMethodSet::OnBtnCancelClicked);
    connect(m_ui->tabWeek, &QTabWidget::currentChanged, this, &AcsDoorSectionMethodSet::OnTabWeekChange);
}

AcsDoorSectionMethodSet::~AcsDoorSectionMethodSet()
{
    // The tab widget outlives this part of the dialog, and reports each page that goes.
    m_ui->tabWeek->disconnect(this);
}

void AcsDoorSectionMethodSet::Init(const AcsDoorCfgData* record, OstrelUI::ACSDoorSetParameter* form)
{
    if (!record)
        return;

    m_form = form;
    for (int day = 0; day < DayCount; ++day) {
        // This empties the method lists, so it has to come before SetSection selects in them. The
        // form must not be null here.
        GetDaySet(day)->InitUnlockModes(form->SupportsFaceUnlock());
        for (int section = 0; section < AcsDoorSectionDaySet::SectionCount; ++section)
            GetDaySet(day)->SetSection(record->unlockByPeriod[day][section], section);
    }
    // Set before the tab moves, so that OnTabWeekChange finds the tab it expects and does not
    // check the day shown before.
    m_currentDay = Monday;
    m_ui->tabWeek->setCurrentIndex(TabOfDay(Monday));
}

// The record should already hold the door's values, as a method that is not in its list is left as
// it stands there.
void AcsDoorSectionMethodSet::WriteSections(AcsDoorCfgData* record) const
{
    for (int day = 0; day < DayCount; ++day) {
        for (int section = 0; section < AcsDoorSectionDaySet::SectionCount; ++section)
            GetDaySet(day)->GetSection(record->unlockByPeriod[day][section], section);
    }
}

AcsDoorSectionDaySet* AcsDoorSectionMethodSet::GetDaySet(int day) const
{
    const std::array days{m_ui->m_pSundaySet,  m_ui->m_pMondaySet, m_ui->m_pTusesdaySet, m_ui->m_pWednesdaySet,
                          m_ui->m_ThursdaySet, m_ui->m_pFridaySet, m_ui->m_pSaturdaySet};
    return days.at(day);
}

void AcsDoorSectionMethodSet::OnTabWeekChange(int iTabIndex)
{
    if (iTabIndex != TabOfDay(m_currentDay))
        LeaveCurrentDay(iTabIndex);
}

bool AcsDoorSectionMethodSet::LeaveCurrentDay(int tab)
{
    QString error;
    if (GetDaySet(m_currentDay)->CheckSections(error)) {
        m_currentDay = DayOfTab(tab);
        return true;
    }
    // The tab widget has already switched when it reports a change, so refusing means going back.
    // That raises the signal again, but for the current day's tab, which OnTabWeekChange ignores.
    m_ui->tabWeek->setCurrentIndex(TabOfDay(m_currentDay));
    ShowNotice(this, error);
    return false;
}

void AcsDoorSectionMethodSet::OnBtnOkClicked()
{
    // Passing the current day's own tab checks that day without moving on.
    if (!LeaveCurrentDay(TabOfDay(m_currentDay)))
        return;
    // A day whose tab was never opened has not been checked yet, and its periods come straight
    // from the record.
    for (int day = 0; day < DayCount; ++day) {
        if (!GetDaySet(day)->CheckSectionsWithPrompt())
            return;
    }

    if (m_form)
        m_form->ApplyDoorSections();
    close();
}

void AcsDoorSectionMethodSet::OnBtnCancelClicked()
{
    // The form is not called, so it does not take over the edits.
    close();
}
