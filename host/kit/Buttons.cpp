#include "Buttons.h"

#include <QEvent>
#include <QStylePainter>

QSize KvGUI::KvFormButton::sizeHint() const
{
    constexpr QSize Padding(12, 0);
    constexpr QSize Smallest(76, 0);
    return (QPushButton::sizeHint() + Padding).expandedTo(Smallest);
}

PixmapButtonEx::PixmapButtonEx(QWidget* parent)
    : QPushButton(parent)
{
    setAttribute(Qt::WA_Hover);
    setAutoDefault(false);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void PixmapButtonEx::load(const QPixmap& normal, const QPixmap& hovered, const QPixmap& pressed,
                          const QPixmap& disabled, const QPixmap& checked)
{
    m_normal = normal;
    m_hovered = hovered.isNull() ? normal : hovered;
    m_pressed = pressed.isNull() ? normal : pressed;
    m_disabled = disabled.isNull() ? normal : disabled;
    m_checked = checked.isNull() ? normal : checked;
    updateGeometry();
    update();
}

QSize PixmapButtonEx::sizeHint() const
{
    return m_normal.size();
}

bool PixmapButtonEx::event(QEvent* event)
{
    // No style draws this button, and tables hold hundreds: matching each against the style sheets is wasted time.
    return event->type() == QEvent::Polish || QPushButton::event(event);
}

void PixmapButtonEx::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter(this).drawItemPixmap(rect(), Qt::AlignCenter, CurrentPicture());
}

const QPixmap& PixmapButtonEx::CurrentPicture() const
{
    if (!isEnabled())
        return m_disabled;
    if (isDown())
        return m_pressed;
    if (isChecked())
        return m_checked;
    return underMouse() ? m_hovered : m_normal;
}
