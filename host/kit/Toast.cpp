#include "Toast.h"

#include "Skin.h"

#include <QGridLayout>
#include <QLabel>
#include <QPropertyAnimation>

using namespace std::chrono_literals;

namespace KvGUI {

namespace {

constexpr int TextWidth = 280;
constexpr auto TextLife = 4s;
constexpr auto FileLife = 10s;
constexpr int FadeMilliseconds = 300;

QLabel* MakeLabel(const QString& text, const char* name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFixedWidth(TextWidth);
    label->setText(text);
    return label;
}

} // namespace

Toast::Toast(QString text, QString path)
    : QFrame(nullptr, Qt::ToolTip | Qt::WindowTransparentForInput)
    , m_text(std::move(text))
    , m_path(std::move(path))
    , m_fade(new QPropertyAnimation(this, "windowOpacity", this))
{
    setAttribute(Qt::WA_ShowWithoutActivating);

    auto* icon = new QLabel;
    icon->setPixmap(GetKitPixmap(m_path.isEmpty() ? "toast-text.png" : "toast-file.png"));
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setContentsMargins(14, 12, 14, 12);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(2);
    grid->addWidget(icon, 0, 0, Qt::AlignTop);
    grid->addWidget(MakeLabel(m_text, "lblToastText"), 0, 1);
    if (!m_path.isEmpty())
        grid->addWidget(MakeLabel(m_path, "lblToastPath"), 1, 1);
    adjustSize();

    m_life.setSingleShot(true);
    m_life.setInterval(m_path.isEmpty() ? TextLife : FileLife);
    m_fade->setDuration(FadeMilliseconds);
    m_fade->setEndValue(0.0);
    connect(&m_life, &QTimer::timeout, m_fade, [this] { m_fade->start(); });
    connect(m_fade, &QPropertyAnimation::finished, this, [this] {
        hide();
        deleteLater();
    });
}

void Toast::Present()
{
    m_fade->stop();
    if (windowOpacity() < 1)
        setWindowOpacity(1);
    m_life.start();
    show();
}

} // namespace KvGUI
