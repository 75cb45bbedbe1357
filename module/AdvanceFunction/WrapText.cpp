#include "WrapText.h"

namespace {

constexpr int NoBreak = -1;

bool IsLatinLetter(QChar character)
{
    return character.unicode() < 0x80 && character.isLetter();
}

struct Line
{
    int end;
    int next; ///< Where the following line starts: a space that a line breaks at is dropped.
};

Line LineFrom(int start, const QFontMetrics& metrics, const QString& text, int limit)
{
    bool afterLetter = false;
    int space = NoBreak;
    for (int i = start; i < text.size(); ++i) {
        if (IsLatinLetter(text[i])) {
            afterLetter = true;
        } else if (text[i] == QLatin1Char(' ') && afterLetter) {
            space = i;
        } else {
            afterLetter = false;
            space = NoBreak;
        }

        if (!text[i].isHighSurrogate() && metrics.horizontalAdvance(text.mid(start, i + 1 - start)) >= limit)
            return space != NoBreak ? Line{space, space + 1} : Line{i + 1, i + 1};
    }
    return {text.size(), text.size()};
}

} // namespace

QString WrapText(const QFontMetrics& metrics, const QString& text, int limit)
{
    if (metrics.horizontalAdvance(text) <= limit)
        return text;

    QStringList lines;
    for (int start = 0; start < text.size();) {
        const Line line = LineFrom(start, metrics, text, limit);
        lines << text.mid(start, line.end - start);
        start = line.next;
    }
    return lines.join(QLatin1Char('\n')).trimmed();
}
