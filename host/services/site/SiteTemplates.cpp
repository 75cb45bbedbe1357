#include "SiteSections.h"

#include <QDate>

namespace StandIn {

namespace {

constexpr int MaxHolidayDays = 366;
constexpr int MaxHolidaysPerTemplate = 16;

/// So that every template finds a place on any controller.
constexpr int MaxTemplates = 100;

QDate NextOccurrence(const JsonNode& monthAndDay)
{
    const QDate today = QDate::currentDate();
    const QDate date = QDate::fromString(QString::number(today.year()) + '-' + monthAndDay.Text(), "yyyy-MM-dd");
    if (!date.isValid())
        monthAndDay.Fail("expected a month and a day, such as 12-25");
    return date < today ? date.addYears(1) : date;
}

AcsTimeSection_t ReadSection(const JsonNode& node)
{
    const QString text = node.Text();
    const QString endText = text.section('-', 1);
    const QTime begin = QTime::fromString(text.section('-', 0, 0), "HH:mm");
    const QTime end = endText == "24:00" ? QTime(23, 59, 59) : QTime::fromString(endText, "HH:mm");
    if (!begin.isValid() || !end.isValid() || end <= begin)
        node.Fail("expected a stretch of one day, such as 08:00-17:30");

    const auto field = [](int value) { return static_cast<uint32_t>(value); };
    return {field(begin.hour()), field(begin.minute()), 0, field(end.hour()), field(end.minute()), field(end.second())};
}

std::vector<AcsDayTimeSection_t> ReadWeek(const JsonNode& days, const JsonNode& times)
{
    AcsDayTimeSection_t listedDay;
    auto section = listedDay.sections.begin();
    for (const JsonNode& node : times.Elements(1, AcsDayTimeSection_t::MaxSections))
        *section++ = ReadSection(node);

    std::vector<AcsDayTimeSection_t> week(AcsDayTimeSection_t::DaysPerWeek);
    for (const JsonNode& day : days.Elements(1))
        week[day.Choice({"sun", "mon", "tue", "wed", "thu", "fri", "sat"})] = listedDay;
    for (uint32_t dayIndex = 0; dayIndex < week.size(); ++dayIndex)
        week[dayIndex].dayIndex = dayIndex;
    return week;
}

} // namespace

void ReadHolidays(const JsonNode& list, Site& site, SiteTally& tally)
{
    for (const JsonNode& node : list.Elements()) {
        tally.Take(SiteCap::Holidays, 1, node);
        node.AllowOnly({"name", "start", "days"});
        const QDate start = NextOccurrence(node["start"]);
        const QDate end = start.addDays(node["days"].Number(1, MaxHolidayDays, 1) - 1);
        site.holidays.push_back({static_cast<uint32_t>(site.holidays.size()) + 1,
                                 NewName(node["name"], site.holidays).toStdString(),
                                 start.toString(Qt::ISODate).toStdString(), end.toString(Qt::ISODate).toStdString()});
    }
}

void ReadTemplates(const JsonNode& list, Site& site)
{
    for (const JsonNode& node : list.Elements(0, MaxTemplates)) {
        node.AllowOnly({"name", "description", "days", "times", "closedOn"});
        TimeTemplate timeTemplate;
        timeTemplate.id = static_cast<uint32_t>(site.templates.size()) + 1;
        timeTemplate.name = NewName(node["name"], site.templates).toStdString();
        timeTemplate.description = node["description"].Text({}).toStdString();
        timeTemplate.week = ReadWeek(node["days"], node["times"]);
        timeTemplate.holidayPlan.holidayDay.sections = {};
        for (const JsonNode& name : node["closedOn"].Elements(0, MaxHolidaysPerTemplate))
            timeTemplate.holidayPlan.holidays.push_back(Named(name, site.holidays));
        site.templates.push_back(timeTemplate);
    }
}

} // namespace StandIn
