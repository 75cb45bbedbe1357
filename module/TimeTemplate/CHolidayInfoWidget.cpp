#include "CHolidayInfoWidget.h"
#include "ui_HolidayInfoWidget.h"

#include "NamedRecords.h"
#include "common/Prompts.h"
#include "common/Styling.h"
#include "common/TextLimits.h"

#include <QRegExpValidator>
#include <QStyle>

namespace {

constexpr QSize PanelSize(400, 500);
constexpr auto DayCountPattern = "[0-9]{0,3}";

QDate ToDate(const std::string& text)
{
    return QDate::fromString(QString::fromStdString(text), CHolidayInfoWidget::DateFormat);
}

std::string ToText(QDate date)
{
    return date.toString(CHolidayInfoWidget::DateFormat).toStdString();
}

} // namespace

CHolidayInfoWidget::CHolidayInfoWidget(QWidget* parent)
    : KvDialog(parent)
    , m_ui(std::make_unique<Ui::HolidayInfoWidget>())
    , m_pFloatDlg(new Plumwick::CFloatDialog(parent))
{
    ApplyStyleSheet(this, "CHolidayInfoWidget.css", SkinFolder::TimeTemplate);
    setObjectName("CHolidayInfoWidget");
    SetTitle(tr("Add Holiday"));
    setFixedSize(PanelSize);
    SetCloseAnimaEnable(false);

    m_pFloatDlg->SetTitle(tr("Add Holiday"));
    m_pFloatDlg->SetFixWidth(PanelSize.width());
    m_pFloatDlg->SetFitHeight(true);
    m_pFloatDlg->SetCentralWidgetStyle(Plumwick::CommonFun::StyleSheetOf(this));
    m_ui->setupUi(m_pFloatDlg->GetCentralWidget());
    m_ui->lineHolidayName->setValidator(MakeNameValidator(NameRule::NoApostrophe, this));
    m_ui->m_pTimeCalendar->ChangeDisplayType(KvGUI::KvDateCalendar::DateOnly);
    m_ui->lineEditDay->setValidator(new QRegExpValidator(QRegExp(DayCountPattern), this));

    using Panel = Plumwick::CFloatDialog;
    connect(m_ui->m_pBtnOK, &QPushButton::clicked, this, &CHolidayInfoWidget::OnBtnOkClicked);
    connect(m_ui->m_pBtnCancel, &QPushButton::clicked, this, &CHolidayInfoWidget::OnBtnCancelClicked);
    connect(m_ui->lineHolidayName, &QLineEdit::textChanged, this, &CHolidayInfoWidget::OnHolidayNameTextChanged);
    connect(m_pFloatDlg, &Panel::SignalBtnCloseClicked, this, &CHolidayInfoWidget::OnBtnCancelClicked);
    connect(m_pFloatDlg, &Panel::SignalAnimationFinished, this, &CHolidayInfoWidget::OnAnimationFinished);
    if (parent)
        parent->installEventFilter(this);
}

CHolidayInfoWidget::~CHolidayInfoWidget()
{
    delete m_pFloatDlg;
}

void CHolidayInfoWidget::SetHolidayInfo(const AcsHolidayInfo_t& holiday, int nMode)
{
    m_stuHolidayInfo = holiday;
    m_nMode = nMode;

    const QDate start = ToDate(holiday.startDate);
    ShowName(m_ui->lineHolidayName, holiday.name);
    m_ui->m_pTimeCalendar->InitDate(start.startOfDay());
    m_ui->lineEditDay->setText(QString::number(start.daysTo(ToDate(holiday.endDate)) + 1));

    if (nMode < Tolvane::OperatorView || nMode > Tolvane::OperatorEdit)
        return;
    // Shown only, the fields read as text: no frames, no marks of required fields and no calendar button.
    const bool editable = nMode != Tolvane::OperatorView;
    m_ui->lineHolidayName->setReadOnly(!editable);
    m_ui->m_pTimeCalendar->setReadOnly(!editable);
    m_ui->lineEditDay->setReadOnly(!editable);
    for (QWidget* field :
         std::initializer_list<QWidget*>{m_ui->lineHolidayName, m_ui->m_pTimeCalendar, m_ui->lineEditDay}) {
        field->setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
        // The sheet knows no read-only state of a date field.
        field->setProperty("shownOnly", !editable);
        field->style()->unpolish(field);
        field->style()->polish(field);
    }
    m_ui->lineHolidayName->deselect();
    m_ui->m_pBtnOK->setVisible(editable);
    m_ui->m_pBtnCancel->setVisible(editable);
}

void CHolidayInfoWidget::GetHolidayInfo(AcsHolidayInfo_t& holiday, int& nMode)
{
    const QDate start = m_ui->m_pTimeCalendar->GetKvCalendar()->GetDateTime().date();
    const int days = std::max(m_ui->lineEditDay->text().toInt(), 1);
    m_stuHolidayInfo.name = EnteredName();
    m_stuHolidayInfo.startDate = ToText(start);
    m_stuHolidayInfo.endDate = ToText(std::min(start.addDays(days - 1), m_ui->m_pTimeCalendar->maximumDate()));

    holiday = m_stuHolidayInfo;
    nMode = m_nMode;
}

int CHolidayInfoWidget::exec()
{
    m_nResult = Open;
    emit signalEnableControl(false);
    m_pFloatDlg->AnimaShow(true);
    if (!m_ui->lineHolidayName->isReadOnly()) {
        m_ui->lineHolidayName->setFocus();
        m_ui->lineHolidayName->end(false);
    } else {
        m_ui->lineHolidayName->deselect();
    }
    return m_pFloatDlg->exec();
}

bool CHolidayInfoWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != parent())
        return KvDialog::eventFilter(watched, event);
    if (event->type() == QEvent::Hide || event->type() == QEvent::HideToParent)
        SlideOut(Rejected);
    return false;
}

void CHolidayInfoWidget::OnBtnOkClicked()
{
    const std::string name = EnteredName();
    if (name.empty())
        ShowNotice(PromptOwner(), tr("HolidayName name can't be null"));

    else if (m_pOwner && m_pOwner->IsExistHolidayName(name, m_stuHolidayInfo.id))
        ShowNotice(PromptOwner(), tr("HolidayName can not be repeat"));
    else {
        TellLeastDays();
        SlideOut(Accepted);
    }
}

void CHolidayInfoWidget::TellLeastDays()
{
    // A holiday of no days is stored as one of a day, which the operator did not type.
    if (m_ui->lineEditDay->text().toInt() < 1)
        ShowToast(tr("A holiday lasts at least one day, so %1 lasts one.").arg(QString::fromStdString(EnteredName())));
}

void CHolidayInfoWidget::OnBtnCancelClicked()
{
    // Asked in every mode, also of a holiday that is only shown.
    if (m_nResult == Open && Confirm(PromptOwner(), tr("Are you sure to cancel?")))
        SlideOut(Rejected);
}

void CHolidayInfoWidget::OnHolidayNameTextChanged()
{
    CutToBytes(m_ui->lineHolidayName, NamedRecords::MaxNameBytes);
}

void CHolidayInfoWidget::OnAnimationFinished()
{
    if (m_nResult == Open)
        return;
    m_pFloatDlg->done(m_nResult);
    emit signalEnableControl(true);
}

std::string CHolidayInfoWidget::EnteredName() const
{
    return m_ui->lineHolidayName->text().trimmed().toStdString();
}

QWidget* CHolidayInfoWidget::PromptOwner()
{
    return m_pOwner ? m_pOwner->Page() : m_pFloatDlg;
}

void CHolidayInfoWidget::SlideOut(DialogCode result)
{
    if (m_nResult != Open)
        return;
    m_nResult = result;
    m_pFloatDlg->AnimaShow(false);
    done(result);
}
