#include "CTimeEdit.h"
#include "ui_CTimeEdit.h"

#include "CDayItem.h"
#include "CTimeTemplateConfigDlg.h"
#include "common/Prompts.h"
#include "common/Styling.h"
#include "records/Rules.h"

namespace {

AcsDayTimeSection_t DayOf(const std::vector<AcsDayTimeSection_t>& week, uint32_t dayIndex)
{
    const auto last =
        std::find_if(week.rbegin(), week.rend(), [=](const auto& day) { return day.dayIndex == dayIndex; });
    return last != week.rend() ? *last : AcsDayTimeSection_t::AllDay(dayIndex);
}

/// Whether a drag that began on the source has come as far as the bar. All three share their coordinates.
bool IsSwept(const QRect& bar, const QRect& source, int pointerY)
{
    if (bar.y() > source.y())
        return pointerY > bar.y();
    return bar.y() == source.y() || pointerY < bar.y() + bar.height();
}

} // namespace

CTimeEdit::CTimeEdit(QWidget* parent, bool bEdit)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::CTimeEdit>())
{
    ApplyStyleSheet(this, "CTimeEdit.css", SkinFolder::TimeTemplate);
    m_ui->setupUi(this);
    m_ruler = new CDayItem(this);
    m_ui->editor1->installEventFilter(this);
    // Right to left, the bars' box moves to the far edge of a growing editor while the bars keep their place in it.
    m_ui->widgetTimeEdit->installEventFilter(this);
    UpdateDayItemPos();

    for (int weekday = Qt::Monday; weekday <= Qt::Sunday; ++weekday)
        m_rows[weekday - 1] = SetUpRow(weekday);
    connect(m_ui->btnAll, &QPushButton::clicked, this, &CTimeEdit::OnBtnLinkAll);
    SetEditEnable(bEdit);
}

CTimeEdit::~CTimeEdit() = default;

CTimeEdit::Row CTimeEdit::SetUpRow(int weekday)
{
    const Row row{weekday, findChild<CDayEdit*>(QString("editor%1").arg(weekday)),
                  findChild<QPushButton*>(QString("btn%1").arg(weekday)),
                  findChild<QPushButton*>(QString("m_pBtnSet%1").arg(weekday))};
    row.bar->SetDayIndex(weekday - 1);
    row.bar->SetMaxSection(AcsDayTimeSection_t::MaxSections);
    connect(row.bar, &CDayEdit::SignalEditStart, this, &CTimeEdit::OnEditStart);
    connect(row.bar, &CDayEdit::SignalEditing, this, &CTimeEdit::OnEditing);
    connect(row.bar, &CDayEdit::SignalEditReady, this, &CTimeEdit::OnEditEnding);
    connect(row.link, &QPushButton::clicked, this, &CTimeEdit::OnBtnLinkSource);
    connect(row.setting, &QPushButton::clicked, this, &CTimeEdit::OnBtnSetting);
    return row;
}

void CTimeEdit::SetWeekScheme(const VornLogic::AcsPlanTempletInfo_t& timeTemplate, int nEditMode)
{
    SetEditEnable(nEditMode != Tolvane::OperatorView);
    for (const Row& row : m_rows)
        row.bar->SetDayTimeSection(DayOf(timeTemplate.week, row.DayIndex()));
}

void CTimeEdit::GetWeekScheme(VornLogic::AcsPlanTempletInfo_t& timeTemplate) const
{
    timeTemplate.week.resize(m_rows.size());
    for (const Row& row : m_rows) {
        AcsDayTimeSection_t& day = timeTemplate.week[row.DayIndex()];
        row.bar->GetDayTimeSection(day);
        day.dayIndex = row.DayIndex();
    }
}

void CTimeEdit::SetEditEnable(bool enable)
{
    m_ui->btnAll->setVisible(enable);
    m_ui->btnAll->setChecked(false);
    OnBtnLinkAll();
    for (const Row& row : m_rows) {
        row.bar->SetEditEnable(enable);
        row.link->setVisible(enable);
        row.setting->setVisible(enable);
    }
}

void CTimeEdit::UpdateDayItemPos()
{
    m_ruler->PlaceAbove(m_ui->editor1);
}

bool CTimeEdit::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        UpdateDayItemPos();
    return false;
}

const CTimeEdit::Row& CTimeEdit::SenderRow() const
{
    return *std::find_if(m_rows.begin(), m_rows.end(),
                         [this](const Row& row) { return row.bar == sender() || row.setting == sender(); });
}

void CTimeEdit::OnEditStart(QPoint point, bool bEraseMode)
{
    const Row& source = SenderRow();
    for (const Row& row : m_rows) {
        const bool active = &row == &source || (source.link->isChecked() && row.link->isChecked());
        row.bar->StartEdit(active, bEraseMode, point.x());
    }
}

void CTimeEdit::OnEditing(QPoint point)
{
    const QRect source = SenderRow().bar->geometry();
    const auto swept = [&](const Row& row) { return IsSwept(row.bar->geometry(), source, source.y() + point.y()); };
    const bool linkedDaysFollow =
        std::any_of(m_rows.begin(), m_rows.end(), [&](const Row& row) { return swept(row) && row.link->isChecked(); });

    for (const Row& row : m_rows)
        row.bar->Editing(swept(row) || (linkedDaysFollow && row.link->isChecked()), point.x());
}

void CTimeEdit::OnEditEnding()
{
    bool allFit = true;
    for (const Row& row : m_rows)
        allFit &= row.bar->EndEdit();
    if (!allFit)
        ShowToast(tr("Time section greater than %1.").arg(AcsDayTimeSection_t::MaxSections));
}

void CTimeEdit::OnEditTimeScheme(const TimeScheme& vecTimeScheme, const QVector<int>& vecDays)
{
    for (const Row& row : m_rows) {
        if (vecDays.contains(row.weekday))
            row.bar->SetTimeScheme(vecTimeScheme);
    }
}

void CTimeEdit::OnBtnLinkAll()
{
    for (const Row& row : m_rows)
        row.link->setChecked(m_ui->btnAll->isChecked());
}

void CTimeEdit::OnBtnLinkSource()
{
    m_ui->btnAll->setChecked(
        std::all_of(m_rows.begin(), m_rows.end(), [](const Row& row) { return row.link->isChecked(); }));
}

void CTimeEdit::OnBtnSetting()
{
    const Row& row = SenderRow();
    if (!row.setting->isVisible())
        return;

    TimeScheme scheme;
    row.bar->GetTimeScheme(scheme);
    CTimeTemplateConfigDlg dialog(row.weekday, this, CTimeTemplateConfigDlg::Weekday);
    dialog.SetTimeScheme(scheme);
    if (dialog.exec() != QDialog::Accepted)
        return;

    QVector<int> days;
    dialog.GetTimeScheme(scheme, days);
    OnEditTimeScheme(scheme, days);
}
