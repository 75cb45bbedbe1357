#pragma once

#include <QProxyStyle>

namespace KvGUI {

/// What lies below the skin's style sheets, for what a sheet cannot say.
class SkinStyle : public QProxyStyle
{
    Q_OBJECT

public:
    SkinStyle();

    using QProxyStyle::polish;
    void polish(QWidget* widget) override;
    QPalette standardPalette() const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    /// In a mirrored layout a text that is not written right to left, as a time or an English title, still reads
    /// from left to right, where the mirrored alignment puts it.
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
};

} // namespace KvGUI
