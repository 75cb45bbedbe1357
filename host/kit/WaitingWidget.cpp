#include "WaitingWidget.h"

#include "Skin.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>

using namespace std::chrono_literals;

namespace {

constexpr auto FrameTime = 30ms;
constexpr qint64 ShortestWaitMilliseconds = 300;
constexpr int TurnMilliseconds = 1000;
constexpr int SpinnerSize = 40;
constexpr int SpinnerPenWidth = 3;
constexpr int FullCircle = 360 * 16;

} // namespace

WaitingWidget::WaitingWidget(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_NoMousePropagation);
    hide();

    m_end.setSingleShot(true);
    connect(&m_end, &QTimer::timeout, this, &QWidget::hide);
    connect(&m_frames, &QTimer::timeout, this, [this] { update(SpinnerRect()); });
}

void WaitingWidget::SetTimeOut(int seconds)
{
    m_timeOut = seconds;
}

void WaitingWidget::SetPressESCToCancel(bool cancel)
{
    m_escapeCancels = cancel;
}

void WaitingWidget::StartWaiting()
{
    m_waited.start();
    if (m_timeOut > 0)
        m_end.start(std::chrono::seconds(m_timeOut));
    else
        m_end.stop();
    raise();
    show();
}

void WaitingWidget::StopWaiting(bool immediately)
{
    if (immediately || isHidden() || m_waited.hasExpired(ShortestWaitMilliseconds)) {
        m_end.stop();
        hide();
    } else {
        m_end.start(int(qMax<qint64>(0, ShortestWaitMilliseconds - m_waited.elapsed())));
    }
}

bool WaitingWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());

    const bool isTyping = event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod;
    const QWidget* covered = parentWidget();
    if (!isTyping || !covered || !covered->isAncestorOf(qobject_cast<QWidget*>(watched)))
        return false;
    if (m_escapeCancels && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        StopWaiting(true);
    return true;
}

void WaitingWidget::showEvent(QShowEvent* /*event*/)
{
    setGeometry(parentWidget()->rect());
    qApp->installEventFilter(this); // The focus may be in any of the covered widgets.
    m_frames.start(FrameTime);
}

void WaitingWidget::hideEvent(QHideEvent* /*event*/)
{
    qApp->removeEventFilter(this);
    m_frames.stop();
}

void WaitingWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), KvGUI::GetSkinColor("veil"));

    const QRect ring = SpinnerRect() - (QMargins() + SpinnerPenWidth);
    const int turned = int(m_waited.elapsed() % TurnMilliseconds) * FullCircle / TurnMilliseconds;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(KvGUI::GetSkinColor("border"), SpinnerPenWidth));
    painter.drawEllipse(ring);
    painter.setPen(QPen(KvGUI::GetSkinColor("accentText"), SpinnerPenWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(ring, -turned, FullCircle / 4);
}

QRect WaitingWidget::SpinnerRect() const
{
    return {(width() - SpinnerSize) / 2, (height() - SpinnerSize) / 2, SpinnerSize, SpinnerSize};
}
