#include "EventDetailsDlg.h"
#include "ui_EventDetailsDlg.h"

#include "common/Styling.h"

#include <QEvent>

using Plumwick::CFloatDialog;

namespace {

constexpr int PanelWidth = 500;

} // namespace

EventDetailsDlg::EventDetailsDlg(QWidget* page)
    : KvDialog(page, CloseButton)
    , m_pFloatDlg(new CFloatDialog(page))
    , m_ui(std::make_unique<Ui::EventDetailsDlg>())
{
    ApplyStyleSheet(this, "EventDetailsDlg.css", SkinFolder::EventCenter);
    m_ui->setupUi(m_pFloatDlg->GetCentralWidget());
    setObjectName("EventDetailsDlg");
    m_pFloatDlg->SetTitle(tr("Event Details"));
    m_pFloatDlg->SetFixWidth(PanelWidth);
    m_pFloatDlg->SetCentralWidgetStyle(Plumwick::CommonFun::StyleSheetOf(this));

    connect(m_pFloatDlg, &CFloatDialog::SignalAnimationFinished, this, &EventDetailsDlg::OnAnimationFinished);
    connect(m_pFloatDlg, &CFloatDialog::SignalBtnCloseClicked, this, &EventDetailsDlg::OnBtnCancelClicked);
    SetCloseAnimaEnable(false);
    page->installEventFilter(this);
}

EventDetailsDlg::~EventDetailsDlg()
{
    delete m_pFloatDlg;
}

void EventDetailsDlg::SetInfo(const EventDetailInfo_t& detail)
{
    m_ui->tabEventInfoWidget->SetInfo(detail);
    m_ui->tabEventCaptureWidget->SetInfo(detail);
}

int EventDetailsDlg::exec()
{
    if (!m_pFloatDlg)
        return -1;

    m_nResult = Open;
    emit signalEnableControl(false);
    m_pFloatDlg->AnimaShow(true);
    return m_pFloatDlg->exec();
}

bool EventDetailsDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && (event->type() == QEvent::Hide || event->type() == QEvent::HideToParent))
        OnBtnCancelClicked();
    return false;
}

void EventDetailsDlg::OnAnimationFinished()
{
    if (m_nResult == Closed) {
        m_pFloatDlg->reject();
        emit signalEnableControl(true);
    }
}

void EventDetailsDlg::OnBtnCancelClicked()
{
    if (m_pFloatDlg && std::exchange(m_nResult, Closed) == Open)
        m_pFloatDlg->AnimaShow(false);
    reject();
}
