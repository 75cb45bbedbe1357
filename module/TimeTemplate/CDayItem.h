#pragma once

#include <QWidget>

class CDayEdit;

/// The hour ruler above a column of day bars. It stands outside the layouts, since it overhangs the bars.
class CDayItem : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor clrLine MEMBER m_clrLine)
    Q_PROPERTY(QColor clrFontEnable MEMBER m_clrFontEnable)
    Q_PROPERTY(QColor clrFontDisable MEMBER m_clrFontDisable)

public:
    explicit CDayItem(QWidget* parent = nullptr);

    /// Lines the ticks up with the hours of the bar, which must be a descendant of the ruler's parent.
    void PlaceAbove(const CDayEdit* bar);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintTicks(QPainter& painter, int span) const;
    void PaintLabels(QPainter& painter, int span) const;

    const int m_nMargin = 24; ///< The overhang of both sides together, which is room for the outer labels.
    QColor m_clrLine;
    QColor m_clrFontEnable;
    QColor m_clrFontDisable;
};
