/*
 * Filters the events of a combo box and, while it has no items, paints it in the box's stead:
 * first the frame and arrow from the style, then the text. Once there is an item, the box paints
 * itself again.
 */
#include "ComboPlaceholder.h"

#include <QComboBox>
#include <QEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {

/// Between the text and the edges of the field, as the box keeps it for an item.
constexpr int TextInset = 2;

} // namespace

ComboPlaceholder::ComboPlaceholder(QComboBox* combo, const QString& text)
    : QObject(combo)
    , m_combo(combo)
    , m_text(text)
{
    combo->installEventFilter(this);
    combo->update();
}

bool ComboPlaceholder::eventFilter(QObject* /*watched*/, QEvent* event)
{
    // The count is read at each paint, so items that come or go later need no call here.
    if (event->type() != QEvent::Paint || m_combo->count() > 0)
        return false;

    QStylePainter painter(m_combo);
    QStyleOptionComboBox option;
    option.initFrom(m_combo);
    option.frame = m_combo->hasFrame();
    option.subControls = QStyle::SC_All;
    painter.drawComplexControl(QStyle::CC_ComboBox, option);

    // A field 100 pixels wide leaves 96 for the text.
    const QRect field = m_combo->style()
                            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, m_combo)
                            .adjusted(TextInset, 0, -TextInset, 0);
    painter.setPen(option.palette.color(QPalette::PlaceholderText));
    painter.drawText(field, Qt::AlignVCenter | Qt::AlignLeft,
                     option.fontMetrics.elidedText(m_text, Qt::ElideRight, field.width()));
    // Keeps the event from the box, whose own painting would cover the text.
    return true;
}
