#include "TimeSections.h"

#include <algorithm>
#include <cstdlib>

namespace TimeSections {

namespace {

constexpr int HalfHour = 1800;

bool Counts(TimeSection section)
{
    return section.second > section.first;
}

} // namespace

int ToSeconds(QTime time)
{
    return QTime(0, 0).secsTo(time);
}

QTime ToTime(int seconds)
{
    return QTime(0, 0).addSecs(seconds);
}

QTime BeginOf(const AcsTimeSection_t& record)
{
    return {int(record.beginHour), int(record.beginMinute), int(record.beginSecond)};
}

QTime EndOf(const AcsTimeSection_t& record)
{
    return {int(record.endHour), int(record.endMinute), int(record.endSecond)};
}

AcsTimeSection_t ToRecord(QTime begin, QTime end)
{
    return {uint32_t(begin.hour()), uint32_t(begin.minute()), uint32_t(begin.second()),
            uint32_t(end.hour()),   uint32_t(end.minute()),   uint32_t(end.second())};
}

TimeScheme SchemeOf(const AcsDayTimeSection_t& day)
{
    TimeScheme scheme;
    for (const AcsTimeSection_t& record : day.sections) {
        if (const TimeSection section{ToSeconds(BeginOf(record)), ToSeconds(EndOf(record))}; Counts(section))
            scheme << section;
    }
    return scheme;
}

AcsDayTimeSection_t ToDayRecord(const TimeScheme& scheme)
{
    AcsDayTimeSection_t day;
    size_t count = 0;
    for (const auto& [begin, end] : scheme) {
        if (begin != end && count < day.sections.size())
            day.sections[count++] = ToRecord(ToTime(begin), ToTime(end));
    }
    return day;
}

bool Overlap(TimeSection a, TimeSection b)
{
    return a.first < b.second && b.first < a.second;
}

bool Contains(TimeSection outer, TimeSection inner)
{
    return outer.first <= inner.first && inner.second <= outer.second;
}

TimeScheme Merge(TimeScheme scheme)
{
    std::sort(scheme.begin(), scheme.end());

    TimeScheme merged;
    for (const TimeSection& section : std::as_const(scheme)) {
        if (!Counts(section))
            continue;
        if (merged.isEmpty() || merged.last().second < section.first)
            merged << section;
        else
            merged.last().second = std::max(merged.last().second, section.second);
    }
    return merged;
}

TimeScheme Erase(const TimeScheme& scheme, TimeSection range)
{
    if (!Counts(range))
        return scheme;

    TimeScheme rest;
    for (const auto& [begin, end] : scheme) {
        if (begin < range.first)
            rest.append({begin, std::min(end, range.first)});
        if (end > range.second)
            rest.append({std::max(begin, range.second), end});
    }
    return rest;
}

int TickPos(int hour, int width)
{
    return std::min(hour * width / HoursPerDay, width - 1);
}

int PosToTime(int x, int width)
{
    if (width <= 0)
        return 0;
    x = std::clamp(x, 0, width);
    // The pixel of an hour's second lies a little right of its tick, so a press on the tick would fall into the hour
    // before and round down a half hour.
    const int hour = int((qint64(x) * HoursPerDay + width / 2) / width);
    if (std::abs(x - TickPos(hour, width)) <= TickReach)
        return std::min(hour * 3600, LastSecond);
    return int(qint64(LastSecond) * x / width);
}

int TimeToPos(int seconds, int width)
{
    return width > 0 ? int(qint64(width) * std::clamp(seconds, 0, LastSecond) / LastSecond) : 0;
}

int AlignTime(int seconds, Rounding rounding)
{
    const int halfHours = (rounding == Up ? seconds + HalfHour - 1 : seconds) / HalfHour;
    return std::min(halfHours * HalfHour, LastSecond);
}

} // namespace TimeSections
