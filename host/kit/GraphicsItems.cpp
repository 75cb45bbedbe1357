/*
 * Draws buttons, check boxes and short texts as items of a graphics scene. A clickable item turns
 * mouse events into a state, asks its subclass through Picture() what to draw for it, and calls
 * OnClicked() when a press ends within the item. The text item breaks and shortens its text with
 * Lines(), which also tells IsCut() whether anything was left out.
 */
#include "GraphicsItems.h"

#include "Skin.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTextLayout>

namespace KvGUI {

namespace {

QStringList WrapLines(QString text, const QFont& font, qreal width)
{
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // QTextLayout breaks at a line separator, not at a newline. One character replaces one, so the
    // positions of the lines still hold for text.
    QTextLayout layout(text.replace('\n', QChar::LineSeparator), font);
    layout.setTextOption(wrapping);

    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

} // namespace

KvClickableItem::KvClickableItem(QGraphicsItem* parent)
    : QGraphicsObject(parent)
{
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

QRectF KvClickableItem::boundingRect() const
{
    // The pictures of the other states are drawn from the same corner, so they must not be larger
    // than this one.
    return Picture(State::Normal).rect();
}

void KvClickableItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* /*widget*/)
{
    State state = option->state.testFlag(QStyle::State_MouseOver) ? State::Hovered : State::Normal;
    if (!isEnabled())
        state = State::Disabled;
    else if (m_pressed)
        state = State::Pressed;
    painter->drawPixmap(0, 0, Picture(state));
}

void KvClickableItem::mousePressEvent(QGraphicsSceneMouseEvent* /*event*/)
{
    // The base handler would ignore the press of an item that is neither selectable nor movable,
    // and the release would then not arrive here.
    m_pressed = true;
    update();
}

void KvClickableItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    m_pressed = false;
    update();
    if (contains(event->pos()))
        OnClicked();
}

KvCheckBoxItem::KvCheckBoxItem(QGraphicsItem* parent)
    : KvClickableItem(parent)
{
}

bool KvCheckBoxItem::IsChecked() const
{
    return m_checked;
}

void KvCheckBoxItem::SetChecked(bool checked)
{
    m_checked = checked;
    update();
}

QPixmap KvCheckBoxItem::Picture(State state) const
{
    const char* suffix = state == State::Normal ? "n" : state == State::Disabled ? "d" : "h";
    return GetKitPixmap(QString("check-%1-%2.png").arg(m_checked ? "on" : "off", suffix));
}

void KvCheckBoxItem::OnClicked()
{
    SetChecked(!m_checked);
    emit SignalCheckStateChanged(m_checked);
}

KvIconButtonItem::KvIconButtonItem(const QPixmap& normal, const QPixmap& hovered, const QPixmap& pressed,
                                   const QPixmap& disabled, QGraphicsItem* parent)
    : KvClickableItem(parent)
    , m_pictures{normal, hovered, pressed, disabled}
{
}

QPixmap KvIconButtonItem::Picture(State state) const
{
    // The constructor fills the array in the order of State, so both must change together.
    return m_pictures[static_cast<size_t>(state)];
}

void KvIconButtonItem::OnClicked()
{
    emit SignalClicked();
}

KvSimpleTextItem::KvSimpleTextItem(const QString& text, QGraphicsItem* parent)
    : QGraphicsItem(parent)
    , m_text(text)
    , m_pen(GetSkinColor("text"))
{
}

QString KvSimpleTextItem::GetText() const
{
    return m_text;
}

// The setters repaint only on a change, because cards call them from paint().

void KvSimpleTextItem::SetText(const QString& text)
{
    if (std::exchange(m_text, text) != text)
        update();
}

void KvSimpleTextItem::SetTextPen(const QPen& pen)
{
    if (std::exchange(m_pen, pen) != pen)
        update();
}

void KvSimpleTextItem::SetFont(const QFont& font)
{
    if (std::exchange(m_font, font) != font)
        update();
}

void KvSimpleTextItem::SetRect(const QRectF& rect)
{
    if (rect != m_rect) {
        // The scene must hear of the change while boundingRect() still gives the old rectangle.
        // This also repaints, so no update() is needed.
        prepareGeometryChange();
        m_rect = rect;
    }
}

void KvSimpleTextItem::SetWordWrap(bool wrap)
{
    if (std::exchange(m_wordWrap, wrap) != wrap)
        update();
}

bool KvSimpleTextItem::IsCut() const
{
    const QStringList lines = Lines(m_font);
    // Lines() ends what it cuts in an ellipsis; one that the text brought along is no sign of a
    // cut.
    return !lines.isEmpty() && lines.constLast().endsWith(QChar(0x2026)) && !m_text.endsWith(QChar(0x2026));
}

QRectF KvSimpleTextItem::boundingRect() const
{
    return m_rect;
}

void KvSimpleTextItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/)
{
    painter->setPen(m_pen);
    painter->setFont(m_font);
    // The painter's copy of the font has the resolution of the device.
    const QString shown = Lines(painter->font()).join('\n');
    painter->drawText(m_rect, Qt::AlignLeft | (m_wordWrap ? Qt::AlignTop : Qt::AlignVCenter), shown);
}

QStringList KvSimpleTextItem::Lines(const QFont& font) const
{
    const QFontMetricsF metrics(font);
    if (!m_wordWrap)
        return {metrics.elidedText(QString(m_text).replace('\n', ' '), Qt::ElideRight, m_rect.width())};

    const QStringList lines = WrapLines(m_text, font, m_rect.width());
    // A height of 50 with lines of 16 gives room for 3. Even a rectangle lower than a line shows
    // one.
    const int room = qMax(1, int(m_rect.height() / metrics.lineSpacing()));
    if (lines.size() <= room)
        return lines;
    // Of 5 lines with room for 3, two stay whole and the third gets the ellipsis. If that makes it
    // too wide, elidedText() cuts it further and puts its own ellipsis at the end.
    const QString last = lines[room - 1] + QStringLiteral(u"\u2026");
    return lines.mid(0, room - 1) << metrics.elidedText(last, Qt::ElideRight, m_rect.width());
}

} // namespace KvGUI
