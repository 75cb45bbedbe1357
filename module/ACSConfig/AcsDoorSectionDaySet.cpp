/*
 * Shows the periods of one weekday as rows of widgets and reads them back into records. SetSection
 * fills a row, and GetSection writes it out over the record it is given. A row's enable box
 * decides whether its period counts: CheckSections skips a row that is off, and GetSection stores
 * zero times for it. A change of any box goes through OnStateChanged to FollowEnableBoxes, which
 * brings the fields and the "All" box into line.
 */
#include "AcsDoorSectionDaySet.h"
#include "ui_AcsDoorSectionDaySet.h"

#include "ComboValues.h"
#include "UnlockMethods.h"
#include "common/Prompts.h"

#include <algorithm>

using namespace TimeSections;

namespace {

/// The seconds do not count.
bool IsSwitchedOn(const AcsTimeSection_t& time)
{
    // All zeros is what GetSection stores for a row that is off, so a period from 00:00 to 00:00
    // reads back as off.
    return time.beginHour != 0 || time.beginMinute != 0 || time.endHour != 0 || time.endMinute != 0;
}

/// Midnight stands in for what is no time of day, so that the field does not keep another door's time.
void ShowTime(QTimeEdit* field, QTime time)
{
    field->setTime(ToTime(ToSeconds(time)));
}

} // namespace

AcsDoorSectionDaySet::AcsDoorSectionDaySet(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::AcsDoorSectionDaySet>())
{
    m_ui->setupUi(this);
    m_rows = {{{m_ui->chkEnable_1, m_ui->tmBegin_1, m_ui->tmEnd_1, m_ui->cmbDoorOpenStyle_1},
               {m_ui->chkEnable_2, m_ui->tmBegin_2, m_ui->tmEnd_2, m_ui->cmbDoorOpenStyle_2},
               {m_ui->chkEnable_3, m_ui->tmBegin_3, m_ui->tmEnd_3, m_ui->cmbDoorOpenStyle_3},
               {m_ui->chkEnable_4, m_ui->tmBegin_4, m_ui->tmEnd_4, m_ui->cmbDoorOpenStyle_4}}};
    InitUnlockModes(true);
    // The boxes report only changes, so a row that starts unchecked needs this call to have its
    // fields disabled.
    FollowEnableBoxes();

    for (const Row& row : m_rows)
        connect(row.enable, &QCheckBox::stateChanged, this, &AcsDoorSectionDaySet::OnStateChanged);
    connect(m_ui->chkAll, &QCheckBox::stateChanged, this, &AcsDoorSectionDaySet::OnStateChanged);
}

AcsDoorSectionDaySet::~AcsDoorSectionDaySet() = default;

// Clearing the lists drops each row's selected method, so SetSection has to follow for every row.
void AcsDoorSectionDaySet::InitUnlockModes(bool withFace)
{
    for (const Row& row : m_rows) {
        QComboBox* list = row.method;
        list->clear();
        list->addItem(tr("Password"), int(UnlockMethod::Password));
        list->addItem(QObject::tr("Swipe Card"), int(UnlockMethod::Card));
        list->addItem(tr("FingerPrint"), int(UnlockMethod::Fingerprint));
        list->addItem(tr("Password or Card or FingerPrint"), int(UnlockMethod::CardOrFingerprintOrPassword));
        if (withFace) {
            list->addItem(tr("Face"), int(UnlockMethod::Face));
            list->addItem(QObject::tr("Card / FingerPrint / Face / Password"), int(UnlockMethod::AnyFactor));
        }
    }
}

// An index outside the rows throws, through at().
void AcsDoorSectionDaySet::SetSection(const AcsDoorTimeSection_t& section, int index)
{
    const Row& row = m_rows.at(index);
    const int stored = int(section.unlockMethod);
    // CardOrPassword has no entry in the list, so the one that also takes a fingerprint is
    // selected for it.
    const int code = stored == UnlockMethod::CardOrPassword ? UnlockMethod::CardOrFingerprintOrPassword : stored;
    // findData gives -1 for a code that is not listed, and only the text is then shown. A stored
    // Face in a list built without face reads "Unknown", and GetSection leaves that code as it
    // was.
    SelectOrShow(row.method, row.method->findData(code),
                 code == UnlockMethod::MultiCard ? tr("Multi Card") : tr("Unknown"));
    ShowTime(row.begin, BeginOf(section.time));
    ShowTime(row.end, EndOf(section.time));
    row.enable->setChecked(IsSwitchedOn(section.time));
}

void AcsDoorSectionDaySet::GetSection(AcsDoorTimeSection_t& section, int index) const
{
    const Row& row = m_rows.at(index);
    section.unlockMethod = CurrentCode(row.method, section.unlockMethod);
    // The method of a row that is off is still stored; only its times are zeroed.
    section.time = row.enable->isChecked() ? ToRecord(row.begin->time(), row.end->time()) : AcsTimeSection_t{};
}

// Equal times pass the first test: 08:00 to 08:00 is 28800 > 28800, which is false.
QString AcsDoorSectionDaySet::FaultOf(TimeSection section, const TimeScheme& earlier)
{
    if (section.first > section.second)
        return tr("The start can't later than the end time");
    if (std::any_of(earlier.begin(), earlier.end(), [section](TimeSection other) { return Overlap(section, other); }))
        return tr("The period range overlap");
    return {};
}

// Each enabled row is compared with the enabled rows above it, so every pair is tested once. With
// 08:00 to 12:00 (28800 to 43200) in the first row and 11:00 to 13:00 (39600 to 46800) in the
// second, the second is at fault and gets the focus. With no row enabled, the error text is left
// untouched.
bool AcsDoorSectionDaySet::CheckSections(QString& error)
{
    TimeScheme earlier;
    for (const Row& row : m_rows) {
        if (!row.enable->isChecked())
            continue;

        const TimeSection section(ToSeconds(row.begin->time()), ToSeconds(row.end->time()));
        error = FaultOf(section, earlier);
        if (!error.isEmpty()) {
            row.begin->setFocus();
            return false;
        }
        earlier.append(section);
    }
    return true;
}

bool AcsDoorSectionDaySet::CheckSectionsWithPrompt()
{
    QString error;
    if (CheckSections(error))
        return true;
    ShowNotice(this, error);
    return false;
}

void AcsDoorSectionDaySet::OnStateChanged(int state)
{
    // A click takes "All" to unchecked only from checked.
    if (sender() == m_ui->chkAll) {
        // Each box that changes here enters this slot again as the sender and updates "All" on the
        // way. The loop therefore goes by the state it was passed, not by what "All" shows
        // meanwhile. A partial state counts as on.
        for (const Row& row : m_rows)
            row.enable->setChecked(state != Qt::Unchecked);
    }
    FollowEnableBoxes();
}

void AcsDoorSectionDaySet::FollowEnableBoxes()
{
    int onCount = 0;
    for (const Row& row : m_rows) {
        const bool on = row.enable->isChecked();
        row.begin->setEnabled(on);
        row.end->setEnabled(on);
        row.method->setEnabled(on);
        onCount += on;
    }

    // Unblocked, this update would come back to OnStateChanged as if "All" had been clicked:
    // ticking one row of four would set "All" to partial, and that would tick the other three.
    const QSignalBlocker blocker(m_ui->chkAll);
    m_ui->chkAll->setCheckState(onCount == 0              ? Qt::Unchecked
                                : onCount == SectionCount ? Qt::Checked
                                                          : Qt::PartiallyChecked);
}
