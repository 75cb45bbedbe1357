#pragma once

#include "records/TimeTemplates.h"

#include <QPair>
#include <QTime>
#include <QVector>

/// Begin and end in seconds since midnight. It counts only when it ends after it begins.
using TimeSection = QPair<int, int>;
/// The sections of one day.
using TimeScheme = QVector<TimeSection>;

namespace TimeSections {

inline constexpr int HoursPerDay = 24;
/// 23:59:59. No section ends at 24:00:00.
inline constexpr int LastSecond = HoursPerDay * 3600 - 1;

/// 0 for an invalid time.
int ToSeconds(QTime time);
QTime ToTime(int seconds);

/// Invalid when the fields make no time of day.
QTime BeginOf(const AcsTimeSection_t& record);
QTime EndOf(const AcsTimeSection_t& record);
AcsTimeSection_t ToRecord(QTime begin, QTime end);

/// The record's sections that count, in the record's order.
TimeScheme SchemeOf(const AcsDayTimeSection_t& day);
/// The first four sections that are not empty. The day index is left at 0.
AcsDayTimeSection_t ToDayRecord(const TimeScheme& scheme);

/// Sections that only touch do not overlap.
bool Overlap(TimeSection a, TimeSection b);
/// Both ends belong to a section, so one that begins where it ends stands for that second.
bool Contains(TimeSection outer, TimeSection inner);

/// The union, in ascending order. Sections that touch become one, and empty ones go.
TimeScheme Merge(TimeScheme scheme);
/// What is left of each section outside the range, in the scheme's order.
TimeScheme Erase(const TimeScheme& scheme, TimeSection range);

// A time bar shows the whole day across its width. What lies outside is clamped.

/// A press within this many pixels of an hour's tick is on the tick.
inline constexpr int TickReach = 1;
/// Where the ruler above a bar draws the tick of the hour, 0 to HoursPerDay.
int TickPos(int hour, int width);
/// A point on an hour's tick is that hour.
int PosToTime(int x, int width);
int TimeToPos(int seconds, int width);

enum Rounding { Down = 0, Up = 1 };
/// To a half hour, and never beyond LastSecond.
int AlignTime(int seconds, Rounding rounding);

} // namespace TimeSections
