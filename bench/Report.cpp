/*
 * Prints one line per figure as it is added, and a closing count. A figure is met, missed but
 * tolerated, or missed beyond that; Add counts and words the result from IsMet and IsTolerated,
 * which share IsWithin.
 */
#include "Report.h"

#include <cstdio>

namespace {

void PrintLine(const QString& name, const QString& ours, const QString& floor, const QString& ratio,
               const QString& target, const char* verdict)
{
    std::printf("%-50s %11s %11s %6s %16s  %s\n", qPrintable(name), qPrintable(ours), qPrintable(floor),
                qPrintable(ratio), qPrintable(target), verdict);
    // Shows each line as soon as it is measured, and keeps it if a later measurement aborts the
    // program.
    std::fflush(stdout);
}

QString Amount(double value, const QString& unit)
{
    // 12.345 ms prints with two decimals, 1234.6 ms as 1235 ms.
    return QString::number(value, 'f', value < 100 ? 2 : 0) + ' ' + unit;
}

QString TargetText(const Figure& figure)
{
    const QString value = QString::number(figure.target.value);
    const QString tolerated = figure.target.tolerated > 0 ? QString(", %1").arg(figure.target.tolerated) : QString();
    if (figure.target.kind == Target::TimesFloor)
        return value + tolerated + " x floor";
    return (figure.target.kind == Target::AboveFloor ? "floor + " : "") + value + tolerated + ' ' + figure.unit;
}

bool IsWithin(const Figure& figure, double limit)
{
    const Target::Kind kind = figure.target.kind;
    if (kind == Target::TimesFloor)
        return figure.reading.ours <= figure.reading.floor * limit;
    // For an absolute target the floor is only printed. Reaching the limit exactly still meets it.
    return figure.reading.ours <= (kind == Target::AboveFloor ? figure.reading.floor : 0) + limit;
}

} // namespace

bool Figure::IsMet() const
{
    return IsWithin(*this, target.value);
}

bool Figure::IsTolerated() const
{
    // A tolerated value of 0 means that there is none, so then only a met target passes.
    return IsMet() || (target.tolerated > 0 && IsWithin(*this, target.tolerated));
}

void Report::Add(const Figure& figure)
{
    if (m_count++ == 0)
        PrintLine("figure", "ours", "floor", "ratio", "target", "result");
    if (!figure.IsMet())
        ++m_missed;
    if (!figure.IsTolerated())
        ++m_failed;

    const auto [ours, floor] = figure.reading;
    const char* verdict = figure.IsMet() ? "met" : figure.IsTolerated() ? "missed" : "MISSED";
    PrintLine(figure.name, Amount(ours, figure.unit), Amount(floor, figure.unit), QString::number(ours / floor, 'f', 2),
              TargetText(figure), verdict);
}

void Report::PrintSummary() const
{
    // Tolerated misses count as not met.
    std::printf("\n%d of %d targets met\n", m_count - m_missed, m_count);
}
