#include "CDayItem.h"

#include "CDayEdit.h"
#include "common/Styling.h"

#include <QPainter>

using TimeSections::HoursPerDay;

namespace {

constexpr int Height = 23;
constexpr int GapToBar = 1;
constexpr int CrampedSpan = 200;
constexpr int HoursPerLabel = 2;
constexpr int LongTick = 6;
constexpr int ShortTick = 4;
constexpr int LabelPointSize = 9;
constexpr int LabelBaseline = 10;

} // namespace

CDayItem::CDayItem(QWidget* parent)
    : QWidget(parent)
{
    ApplyStyleSheet(this, "CDayItem.css", SkinFolder::TimeTemplate);
    setObjectName("CDayItem");
    setFixedHeight(Height);
}

void CDayItem::PlaceAbove(const CDayEdit* bar)
{
    const QWidget* display = bar->GetDisplay();
    const QPoint corner = display->mapTo(parentWidget(), QPoint(0, 0));
    setGeometry(corner.x() - m_nMargin / 2, corner.y() - Height - GapToBar, display->width() + m_nMargin, Height);
}

void CDayItem::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    const int span = width() - m_nMargin;
    if (span <= CrampedSpan)
        return;

    QPainter painter(this);
    PaintTicks(painter, span);
    PaintLabels(painter, span);
}

void CDayItem::PaintTicks(QPainter& painter, int span) const
{
    painter.setPen(m_clrLine);
    for (int hour = 0; hour <= HoursPerDay; ++hour) {
        const int x = TimeSections::TickPos(hour, span) + m_nMargin / 2;
        painter.drawLine(x, height() - (hour % HoursPerLabel == 0 ? LongTick : ShortTick), x, height() - 1);
    }
}

void CDayItem::PaintLabels(QPainter& painter, int span) const
{
    QFont labelFont = font();
    labelFont.setPointSize(LabelPointSize);
    painter.setFont(labelFont);
    painter.setPen(isEnabled() ? m_clrFontEnable : m_clrFontDisable);

    for (int hour = 0; hour <= HoursPerDay; hour += HoursPerLabel) {
        const QString text = QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0'));
        const int textWidth = painter.fontMetrics().horizontalAdvance(text);
        const int centred = hour * span / HoursPerDay + m_nMargin / 2 - textWidth / 2;
        painter.drawText(qBound(0, centred, width() - textWidth), LabelBaseline, text);
    }
}
