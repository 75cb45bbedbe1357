#include "Report.h"

#include <cstdio>

namespace {

void PrintLine(const QString& name, const QString& ours, const QString& floor, const QString& ratio,
               const QString& target, const char* verdict)
{
    std::printf("%-50s %11s %11s %6s %16s  %s\n", qPrintable(name), qPrintable(ours), qPrintable(floor),
                qPrintable(ratio), qPrintable(target), verdict);
    std::fflush(stdout);
}

QString Amount(double value, const QString& unit)
{
    return QString::number(value, 'f', value < 100 ? 2 : 0) + ' ' + unit;
}

QString TargetText(const Figure& figure)
{
    const QString value = QString::number(figure.target.value);
    if (figure.target.kind == Target::TimesFloor)
        return value + " x floor";
    return (figure.target.kind == Target::AboveFloor ? "floor + " : "") + value + ' ' + figure.unit;
}

} // namespace

bool Figure::IsMet() const
{
    if (target.kind == Target::TimesFloor)
        return reading.ours <= reading.floor * target.value;
    return reading.ours <= (target.kind == Target::AboveFloor ? reading.floor : 0) + target.value;
}

void Report::Add(const Figure& figure)
{
    if (m_count++ == 0)
        PrintLine("figure", "ours", "floor", "ratio", "target", "result");
    if (!figure.IsMet())
        ++m_missed;

    const auto [ours, floor] = figure.reading;
    PrintLine(figure.name, Amount(ours, figure.unit), Amount(floor, figure.unit), QString::number(ours / floor, 'f', 2),
              TargetText(figure), figure.IsMet() ? "met" : "MISSED");
}

void Report::PrintSummary() const
{
    std::printf("\n%d of %d targets met\n", m_count - m_missed, m_count);
}
