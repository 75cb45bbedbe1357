/*
 * Walks through two names in step, one run of digits or of other characters at a time, until a
 * pair of runs differs.
 */
#include "NaturalOrder.h"

namespace {

/// The run of digits or of other characters that starts at `from`.
QStringView RunAt(const QString& text, int from)
{
    const bool digits = text.at(from).isDigit();
    int end = from;
    while (end < text.size() && text.at(end).isDigit() == digits)
        ++end;
    return QStringView(text).mid(from, end - from);
}

int CompareNumbers(QStringView left, QStringView right)
{
    // The last digit always stays, so "000" becomes "0" and not an empty run.
    const auto withoutZeros = [](QStringView digits) {
        int first = 0;
        while (first + 1 < digits.size() && digits.at(first) == QLatin1Char('0'))
            ++first;
        return digits.mid(first);
    };
    const QStringView a = withoutZeros(left);
    const QStringView b = withoutZeros(right);
    // Without leading zeros, the longer number is the larger: "10" beats "9" by length. Nothing is
    // converted, so no number can overflow.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

} // namespace

int CompareNaturally(const QString& left, const QString& right)
{
    int i = 0;
    int j = 0;
    while (i < left.size() && j < right.size()) {
        const QStringView a = RunAt(left, i);
        const QStringView b = RunAt(right, j);
        const bool numbers = a.at(0).isDigit() && b.at(0).isDigit();
        const int order = numbers ? CompareNumbers(a, b) : a.compare(b, Qt::CaseInsensitive);
        if (order != 0)
            return order;
        // Equal runs may differ in length, as "01" and "1" do, so each index moves by its own run.
        i += a.size();
        j += b.size();
    }
    if (i < left.size() || j < right.size())
        return i < left.size() ? 1 : -1;
    // Names that read alike still get one order: "North 01" after "North 1", "north" after "North".
    return left.compare(right);
}
