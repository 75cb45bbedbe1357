#include "CFloatDialog.h"

#include "TitleBar.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace Plumwick {

namespace {
constexpr int SlideMilliseconds = 160;
}

// The panel is a window, so that it can be modal. It slides by growing leftwards around a body of the full width,
// and so never reaches beyond its parent.
CFloatDialog::CFloatDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_body(new QWidget(this))
    , m_titleBar(new KvGUI::TitleBar(KvGUI::TitleBar::Closable, m_body))
    , m_central(new QWidget(m_body))
{
    setModal(true);

    auto* layout = new QVBoxLayout(m_body);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->setContentsMargins(1, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_titleBar);
    layout->addWidget(m_central, 1);

    m_slide.setDuration(SlideMilliseconds);
    m_slide.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant& part) {
        if (m_slide.state() == QAbstractAnimation::Running) {
            m_shownPart = part.toReal();
            Place();
        }
    });
    connect(&m_slide, &QVariantAnimation::finished, this, &CFloatDialog::SignalAnimationFinished);
    connect(m_titleBar, &KvGUI::TitleBar::SignalCloseClicked, this, &CFloatDialog::RequestClose);
}

QWidget* CFloatDialog::GetCentralWidget() const
{
    return m_central;
}

void CFloatDialog::SetCentralWidgetStyle(const QString& styleSheet)
{
    m_central->setStyleSheet(styleSheet);
}

void CFloatDialog::SetTitle(const QString& title)
{
    setWindowTitle(title);
    m_titleBar->SetTitle(title);
}

void CFloatDialog::SetFixWidth(int width)
{
    m_width = width;
    Place();
}

void CFloatDialog::SetFitHeight(bool fit)
{
    m_fitHeight = fit;
    Place();
}

void CFloatDialog::AnimaShow(bool show)
{
    m_slide.stop();
    m_slidingOut = !show;
    m_body->setAttribute(Qt::WA_TransparentForMouseEvents, m_slidingOut);

    if (show && isHidden()) {
        if (QWidget* page = parentWidget()) {
            page->installEventFilter(this);
            page->window()->installEventFilter(this);
        }
        m_shownPart = 0;
        Place();
        setVisible(true);
    }
    m_slide.setStartValue(m_shownPart);
    m_slide.setEndValue(show ? 1.0 : 0.0);
    m_slide.start();
}

bool CFloatDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (isVisible() && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        Place();
    return QDialog::eventFilter(watched, event);
}

void CFloatDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel))
        RequestClose();
    else if (!m_slidingOut)
        QDialog::keyPressEvent(event);
}

void CFloatDialog::closeEvent(QCloseEvent* event)
{
    event->setAccepted(isHidden());
    if (!isHidden())
        RequestClose();
}

void CFloatDialog::RequestClose()
{
    if (!m_slidingOut)
        emit SignalBtnCloseClicked();
}

void CFloatDialog::Place()
{
    const QWidget* page = parentWidget();
    QRect area = page ? QRect(page->mapToGlobal(QPoint(0, 0)), page->size()) : geometry();
    // The panel slides in from the page's far edge, which is its left one in a mirrored layout.
    const int shown = qMax(1, qRound(m_width * m_shownPart));
    if (isRightToLeft())
        area.setWidth(shown);
    else
        area.setLeft(area.right() + 1 - shown);
    // At the foot of the page, so that the fields at its top, which it is about, stay in sight.
    if (m_fitHeight)
        area.setTop(area.bottom() + 1 - qMin(area.height(), m_body->layout()->sizeHint().height()));
    m_body->setGeometry(isRightToLeft() ? shown - m_width : 0, 0, m_width, area.height());
    setGeometry(area);
}

} // namespace Plumwick
