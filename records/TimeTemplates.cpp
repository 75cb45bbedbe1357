/*
 * Builds the all-day section and compares the records by value, each larger record relying on the
 * comparison of those it contains.
 */
#include "TimeTemplates.h"

#include <tuple>

AcsDayTimeSection_t AcsDayTimeSection_t::AllDay(uint32_t dayIndex)
{
    AcsDayTimeSection_t day;
    // The remaining sections keep their zeros and so count as empty.
    day.sections[0] = {0, 0, 0, 23, 59, 59};
    day.dayIndex = dayIndex;
    return day;
}

bool operator==(const AcsTimeSection_t& a, const AcsTimeSection_t& b)
{
    return std::tie(a.beginHour, a.beginMinute, a.beginSecond, a.endHour, a.endMinute, a.endSecond)
           == std::tie(b.beginHour, b.beginMinute, b.beginSecond, b.endHour, b.endMinute, b.endSecond);
}

bool operator==(const AcsDayTimeSection_t& a, const AcsDayTimeSection_t& b)
{
    // The members leading and constant take no part: two days that differ only there are equal.
    return a.dayIndex == b.dayIndex && a.sections == b.sections;
}

bool operator==(const AcsHolidayInfo_t& a, const AcsHolidayInfo_t& b)
{
    return std::tie(a.id, a.name, a.startDate, a.endDate) == std::tie(b.id, b.name, b.startDate, b.endDate);
}

bool operator==(const AcsHolidayPlan_t& a, const AcsHolidayPlan_t& b)
{
    return std::tie(a.planId, a.name, a.description, a.holidays, a.holidayDay)
           == std::tie(b.planId, b.name, b.description, b.holidays, b.holidayDay);
}

bool VornLogic::operator==(const AcsPlanTempletInfo_t& a, const AcsPlanTempletInfo_t& b)
{
    // The week compares as a vector, so the same days in another order make a different template.
    return std::tie(a.id, a.name, a.description, a.week, a.holidayPlan)
           == std::tie(b.id, b.name, b.description, b.week, b.holidayPlan);
}
