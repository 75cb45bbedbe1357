#include "DefaultTemplates.h"

#include <QObject>

namespace StandIn {

namespace {

struct DefaultTemplate
{
    const char* name;
    bool workDays;
    bool weekend; ///< Holidays count as weekend.
};

constexpr std::array<DefaultTemplate, 4> Defaults{{
    {"AllDayTimeTemplate", true, true},
    {"WorkDayTimeTemplate", true, false},
    {"WenkendTimeTemplate", false, true},
    {"NoValidTimeTemplate", false, false},
}};

constexpr uint32_t Saturday = 6;

AcsDayTimeSection_t Day(uint32_t dayIndex, bool allowed)
{
    AcsDayTimeSection_t day = AcsDayTimeSection_t::AllDay(dayIndex);
    if (!allowed)
        day.sections = {};
    return day;
}

} // namespace

std::vector<TimeTemplate> DefaultTemplates()
{
    std::vector<TimeTemplate> templates;
    for (const auto& [name, workDays, weekend] : Defaults) {
        TimeTemplate& timeTemplate = templates.emplace_back();
        timeTemplate.id = static_cast<uint32_t>(templates.size());
        timeTemplate.name = name;
        for (uint32_t day = 0; day < AcsDayTimeSection_t::DaysPerWeek; ++day) {
            const bool isWeekend = day == AcsDayTimeSection_t::Sunday || day == Saturday;
            timeTemplate.week.push_back(Day(day, isWeekend ? weekend : workDays));
        }
        timeTemplate.holidayPlan.holidayDay = Day(AcsDayTimeSection_t::HolidayDay, weekend);
    }
    return templates;
}

std::string TemplateDisplayName(uint32_t templateId, const std::string& storedName)
{
    const bool isDefault = templateId >= 1 && templateId <= Defaults.size();
    return isDefault ? QObject::tr(storedName.c_str()).toStdString() : storedName;
}

} // namespace StandIn
