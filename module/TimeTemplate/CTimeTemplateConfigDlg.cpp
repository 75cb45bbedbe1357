#include "CTimeTemplateConfigDlg.h"
#include "ui_CTimeTemplateConfigDlg.h"

#include "common/Prompts.h"
#include "common/Styling.h"

using namespace TimeSections;

namespace {

constexpr int FormRows = 6;
constexpr QSize InitialSize(780, 454);

/// Add and Delete take no focus, so the field may not have taken in a half-typed section yet.
int SecondsIn(QTimeEdit* field)
{
    field->interpretText();
    return ToSeconds(field->time());
}

/// Whether the period lies within an earlier one, or an earlier one within it. A partial overlap is no repetition.
bool IsRepeated(const TimeScheme& periods, int row)
{
    const TimeSection period = periods[row];
    return std::any_of(periods.begin(), periods.begin() + row,
                       [&](TimeSection earlier) { return Contains(earlier, period) || Contains(period, earlier); });
}

} // namespace

CTimeTemplateConfigDlg::CTimeTemplateConfigDlg(int nDay, QWidget* parent, int nMode)
    : KvCustomDialog(Ok | Cancel, parent, CloseButton)
    , m_ui(std::make_unique<Ui::CTimeTemplateConfigDlg>())
{
    ApplyStyleSheet(this, "CTimeTemplateConfigDlg.css", SkinFolder::TimeTemplate);
    m_ui->setupUi(GetCentralWidget());
    setObjectName("CTimeTemplateConfigDlg");
    // Before any child is made visible, which would polish it without the sheet.
    SetTitle(tr("Period Setup"));
    resize(InitialSize);
    connect(this, &KvCustomDialog::SignalOkButtonClicked, this, &CTimeTemplateConfigDlg::OnBtnOkClicked);
    connect(this, &KvCustomDialog::SignalCancelButtonClicked, this, &QDialog::reject);

    m_ui->widgetCheckBox->setVisible(nMode != SingleDay);
    if (nMode != SingleDay)
        SetUpDayBoxes(nDay);
    SetUpRows();
}

CTimeTemplateConfigDlg::~CTimeTemplateConfigDlg() = default;

void CTimeTemplateConfigDlg::SetUpRows()
{
    for (int number = 1; number <= FormRows; ++number) {
        const auto named = [number](const char* pattern) { return QString(pattern).arg(number); };
        m_rows.push_back({findChild<QWidget*>(named("widget%1")), findChild<QTimeEdit*>(named("timeStart%1")),
                          findChild<QTimeEdit*>(named("timeEnd%1"))});
        connect(findChild<QPushButton*>(named("m_pBtnAdd%1")), &QPushButton::clicked, this,
                &CTimeTemplateConfigDlg::OnBtnAdd);
        connect(findChild<QPushButton*>(named("m_pBtnDel%1")), &QPushButton::clicked, this,
                &CTimeTemplateConfigDlg::OnBtnDel);
    }
    ShowPeriods({});
}

void CTimeTemplateConfigDlg::SetUpDayBoxes(int fixedDay)
{
    connect(m_ui->cbAll, &QCheckBox::clicked, this, &CTimeTemplateConfigDlg::OnCheckAllDays);
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        auto* box = findChild<QCheckBox*>(QString("cb%1").arg(day));
        box->setChecked(day == fixedDay || fixedDay == NoDay);
        box->setEnabled(day != fixedDay);
        connect(box, &QCheckBox::clicked, this, &CTimeTemplateConfigDlg::OnUpdateCheckState);
        m_dayBoxes.push_back(box);
    }
    OnUpdateCheckState();
}

void CTimeTemplateConfigDlg::SetTimeScheme(const TimeScheme& scheme)
{
    if (scheme.size() <= FormRows)
        ShowPeriods(scheme);
}

void CTimeTemplateConfigDlg::GetTimeScheme(TimeScheme& scheme, QVector<int>& days) const
{
    scheme = m_result;
    if (!m_dayBoxes.empty())
        days = TickedDays();
}

TimeScheme CTimeTemplateConfigDlg::ShownPeriods() const
{
    TimeScheme periods;
    for (const Row& row : m_rows) {
        if (!row.widget->isHidden())
            periods.append({SecondsIn(row.start), SecondsIn(row.end)});
    }
    return periods;
}

void CTimeTemplateConfigDlg::ShowPeriods(const TimeScheme& periods)
{
    for (int row = 0; row < FormRows; ++row) {
        const auto [start, end] = periods.value(row);
        m_rows[row].start->setTime(ToTime(start));
        m_rows[row].end->setTime(ToTime(end));
        m_rows[row].widget->setVisible(row == 0 || row < periods.size());
    }
}

QVector<int> CTimeTemplateConfigDlg::TickedDays() const
{
    QVector<int> days;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        if (m_dayBoxes[day - 1]->isChecked())
            days << day;
    }
    return days;
}

void CTimeTemplateConfigDlg::OnBtnAdd()
{
    TimeScheme periods = ShownPeriods();
    if (periods.size() >= AcsDayTimeSection_t::MaxSections)
        return ShowToast(tr("Time section greater than %1.").arg(AcsDayTimeSection_t::MaxSections));
    ShowPeriods(periods << TimeSection());
}

void CTimeTemplateConfigDlg::OnBtnDel()
{
    const auto clicked =
        std::find_if(m_rows.begin(), m_rows.end(), [this](const Row& row) { return row.widget == sender()->parent(); });
    TimeScheme periods = ShownPeriods();
    periods.remove(clicked - m_rows.begin());
    ShowPeriods(periods);
}

void CTimeTemplateConfigDlg::OnBtnOkClicked()
{
    const TimeScheme periods = ShownPeriods();
    for (int row = 0; row < periods.size(); ++row) {
        if (periods[row].first > periods[row].second)
            return RefuseRow(row, tr("At %1 row, the end time is earlier than the start time."));
        if (IsRepeated(periods, row))
            return RefuseRow(row, tr("At %1 row, the time section is repeated."));
    }
    m_result = Merge(periods);
    accept();
}

void CTimeTemplateConfigDlg::RefuseRow(int row, const QString& reason)
{
    ShowToast(reason.arg(row + 1));
    m_rows[row].start->setFocus(Qt::OtherFocusReason);
}

void CTimeTemplateConfigDlg::OnCheckAllDays()
{
    for (QCheckBox* box : m_dayBoxes) {
        if (box->isEnabled())
            box->setChecked(m_ui->cbAll->checkState() == Qt::Checked);
    }
    OnUpdateCheckState();
}

void CTimeTemplateConfigDlg::OnUpdateCheckState()
{
    const size_t ticked = TickedDays().size();
    const bool some = ticked > 0 && ticked < m_dayBoxes.size();
    // A box that stayed tristate would go from none to "some" on a click, and could never tick all again.
    m_ui->cbAll->setTristate(some);
    if (some)
        m_ui->cbAll->setCheckState(Qt::PartiallyChecked);
    else
        m_ui->cbAll->setCheckState(ticked > 0 ? Qt::Checked : Qt::Unchecked);
}
