#pragma once

#include <QFontMetrics>

/// Breaks the text into lines of about `limit` pixels: at a space that follows Latin letters where there is one,
/// otherwise after the character that reaches the limit. A text that fits comes back unchanged.
QString WrapText(const QFontMetrics& metrics, const QString& text, int limit);
