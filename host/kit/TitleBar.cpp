#include "TitleBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

namespace KvGUI {

namespace {
constexpr int BarHeight = 30;
}

TitleBar::TitleBar(Options options, QWidget* parent)
    : QFrame(parent)
    , m_options(options)
    , m_title(new QLabel(this))
{
    setFixedHeight(BarHeight);
    m_title->setObjectName("lblDialogTitle");
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    // On the side where the title begins, also in a mirrored layout.
    m_title->setIndent(12);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_title, 1);
    if (!options.testFlag(Closable))
        return;

    auto* close = new QToolButton(this);
    close->setObjectName("btnDialogClose");
    close->setAccessibleName(tr("Close"));
    close->setFixedSize(BarHeight + 6, BarHeight);
    close->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(close);
    connect(close, &QToolButton::clicked, this, &TitleBar::SignalCloseClicked);
}

void TitleBar::SetTitle(const QString& title)
{
    m_title->setText(title);
}

void TitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_options.testFlag(MovesWindow))
        m_grip = event->globalPos() - window()->pos();
    event->ignore(); // A dialog closes its popups on a press anywhere.
}

void TitleBar::mouseMoveEvent(QMouseEvent* event)
{
    if (m_grip)
        window()->move(event->globalPos() - *m_grip);
}

void TitleBar::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    m_grip.reset();
}

} // namespace KvGUI
