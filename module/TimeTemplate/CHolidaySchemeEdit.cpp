#include "CHolidaySchemeEdit.h"
#include "ui_CHolidaySchemeEdit.h"

#include "CDayItem.h"
#include "CTimeTemplateConfigDlg.h"
#include "common/Prompts.h"
#include "common/Styling.h"

CHolidaySchemeEdit::CHolidaySchemeEdit(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::CHolidaySchemeEdit>())
{
    ApplyStyleSheet(this, "CHolidaySchemeEdit.css", SkinFolder::TimeTemplate);
    m_ui->setupUi(this);
    m_ruler = new CDayItem(this);
    m_ui->m_pDayEdit->SetMaxSection(AcsDayTimeSection_t::MaxSections);
    m_ui->m_pDayEdit->installEventFilter(this);
    // Right to left, the bar's box moves to the far edge of a growing editor while the bar keeps its place in it.
    m_ui->widgetTimeEdit->installEventFilter(this);
    UpdateDayItemPos();

    connect(m_ui->m_pDayEdit, &CDayEdit::SignalEditStart, this, &CHolidaySchemeEdit::OnEditStart);
    connect(m_ui->m_pDayEdit, &CDayEdit::SignalEditing, this, &CHolidaySchemeEdit::OnEditing);
    connect(m_ui->m_pDayEdit, &CDayEdit::SignalEditReady, this, &CHolidaySchemeEdit::OnEditEnding);
    connect(m_ui->m_pBtnSet, &QPushButton::clicked, this, &CHolidaySchemeEdit::OnBtnSetting);
}

CHolidaySchemeEdit::~CHolidaySchemeEdit() = default;

void CHolidaySchemeEdit::SetDayTimeSection(const AcsDayTimeSection_t& day)
{
    m_ui->m_pDayEdit->SetDayTimeSection(day);
}

void CHolidaySchemeEdit::GetDayTimeSection(AcsDayTimeSection_t& day) const
{
    m_ui->m_pDayEdit->GetDayTimeSection(day);
}

void CHolidaySchemeEdit::SetEditEnable(bool enable)
{
    m_ui->m_pDayEdit->SetEditEnable(enable);
    m_ui->m_pBtnSet->setVisible(enable);
}

bool CHolidaySchemeEdit::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        UpdateDayItemPos();
    return false;
}

void CHolidaySchemeEdit::UpdateDayItemPos()
{
    m_ruler->PlaceAbove(m_ui->m_pDayEdit);
}

void CHolidaySchemeEdit::OnEditStart(QPoint point, bool bEraseMode)
{
    m_ui->m_pDayEdit->StartEdit(true, bEraseMode, point.x());
}

void CHolidaySchemeEdit::OnEditing(QPoint point)
{
    m_ui->m_pDayEdit->Editing(true, point.x());
}

void CHolidaySchemeEdit::OnEditEnding()
{
    if (!m_ui->m_pDayEdit->EndEdit())
        ShowToast(tr("Time section greater than %1.").arg(m_ui->m_pDayEdit->GetMaxSection()));
}

void CHolidaySchemeEdit::OnBtnSetting()
{
    if (!m_ui->m_pBtnSet->isVisible())
        return;

    TimeScheme scheme;
    m_ui->m_pDayEdit->GetTimeScheme(scheme);
    CTimeTemplateConfigDlg dialog(CTimeTemplateConfigDlg::NoDay, this, CTimeTemplateConfigDlg::SingleDay);
    dialog.SetTimeScheme(scheme);
    if (dialog.exec() != QDialog::Accepted)
        return;

    QVector<int> days;
    dialog.GetTimeScheme(scheme, days);
    m_ui->m_pDayEdit->SetTimeScheme(scheme);
}
