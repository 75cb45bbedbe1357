/*
 * Stores time templates and holidays, with the days of a template packed as JSON number arrays
 * into text columns. Reading goes through Range, which joins the holidays to their templates, and
 * both All and Find are ranges of it. Adding and modifying share Update, which must run inside a
 * caller's write transaction. Rules and doors refer to templates without foreign keys, so removal
 * first asks the template_use view whether the id still occurs.
 */
#include "TemplateTables.h"

#include "NumberLists.h"
#include "records/Rules.h"

namespace StandIn {

namespace {

/// The numbers of a day in their stored order.
template<class Day>
auto FieldsOf(Day& day)
{
    // Pointers let one list serve both EncodeDay and DecodeDay, and a const day yields const
    // pointers. The order is the stored format: three numbers, then six for each section, so index
    // 3 is the first section's begin hour and index 9 the second's. Moving or inserting a field
    // would misread the days already stored. The pointers are good only while the day lives.
    std::vector fields{&day.dayIndex, &day.leading, &day.constant};
    for (auto& section : day.sections) {
        fields.insert(fields.end(), {&section.beginHour, &section.beginMinute, &section.beginSecond, &section.endHour,
                                     &section.endMinute, &section.endSecond});
    }
    return fields;
}

std::string EncodeDay(const AcsDayTimeSection_t& day)
{
    Numbers numbers;
    for (const uint32_t* field : FieldsOf(day))
        numbers.push_back(*field);
    return EncodeNumbers(numbers);
}

AcsDayTimeSection_t DecodeDay(const Numbers& numbers)
{
    AcsDayTimeSection_t day;
    const auto fields = FieldsOf(day);
    // A shorter list leaves the remaining fields as a new day has them, and surplus numbers are
    // ignored. Five numbers set the three leading fields and the first section's begin hour and
    // minute.
    for (size_t i = 0; i < std::min(fields.size(), numbers.size()); ++i)
        *fields[i] = static_cast<uint32_t>(numbers[i]);
    return day;
}

std::string EncodeWeek(const std::vector<AcsDayTimeSection_t>& week)
{
    std::vector<std::string> days(week.size());
    std::transform(week.begin(), week.end(), days.begin(), EncodeDay);
    return JoinAsArray(days);
}

TimeTemplate ReadTemplate(Row row)
{
    TimeTemplate timeTemplate;
    AcsHolidayPlan_t& plan = timeTemplate.holidayPlan;
    // The reads follow the column order of time_template, because the query selects *. The last
    // column, updated, is left unread, and the plan's holidays are filled in by Range.
    row.Read(timeTemplate.id, timeTemplate.name, timeTemplate.description);
    for (const Numbers& day : DecodeNumberLists(row.Next<std::string>()))
        timeTemplate.week.push_back(DecodeDay(day));
    row.Read(plan.planId, plan.name, plan.description);
    plan.holidayDay = DecodeDay(DecodeNumbers(row.Next<std::string>()));
    return timeTemplate;
}

AcsHolidayInfo_t ReadHoliday(Row row)
{
    AcsHolidayInfo_t holiday;
    row.Read(holiday.id, holiday.name, holiday.startDate, holiday.endDate);
    return holiday;
}

} // namespace

std::list<TimeTemplate> TemplateTables::All()
{
    return Range(0, std::numeric_limits<uint32_t>::max());
}

std::optional<TimeTemplate> TemplateTables::Find(uint32_t templateId)
{
    // The id is the primary key, so a range with equal ends holds one template at most.
    const std::list<TimeTemplate> found = Range(templateId, templateId);
    return found.empty() ? std::nullopt : std::optional(found.front());
}

std::list<TimeTemplate> TemplateTables::Range(uint32_t firstId, uint32_t lastId)
{
    // Both queries run under one hold, so that no write from another thread can come between them
    // and pair templates with holidays of another state.
    const Database::Lock lock = m_db.Hold();
    std::map<uint32_t, std::list<AcsHolidayInfo_t>> holidays;
    // One query fetches the holidays of the whole range, grouped by template, instead of one query
    // per template.
    m_db.ForEach(
        "SELECT template_id, holiday.* FROM template_holiday JOIN holiday ON id = holiday_id "
        "WHERE template_id BETWEEN ? AND ? ORDER BY template_id, position",
        [&](Row row) {
            const auto templateId = row.Next<uint32_t>();
            // The template id has been consumed, so ReadHoliday starts at the first column of
            // holiday.
            holidays[templateId].push_back(ReadHoliday(row));
        },
        firstId, lastId);

    std::list<TimeTemplate> templates;
    m_db.ForEach(
        "SELECT * FROM time_template WHERE id BETWEEN ? AND ? ORDER BY id",
        [&](Row row) {
            TimeTemplate& timeTemplate = templates.emplace_back(ReadTemplate(row));
            // For a template without holidays the lookup creates an empty list, which is the right
            // answer.
            timeTemplate.holidayPlan.holidays = std::move(holidays[timeTemplate.id]);
        },
        firstId, lastId);
    return templates;
}

bool TemplateTables::IsUsed(uint32_t templateId)
{
    // When the store cannot tell, the template must not be taken for unused.
    return templateId != 0 && m_db.Number("SELECT ? IN template_use", templateId).value_or(1) != 0;
}

uint32_t TemplateTables::NewTemplateId()
{
    // One above the highest id, so gaps stay: ids 1, 2 and 5 give 6. Nothing is reserved, and the
    // same id comes back until a template is added under it.
    const auto next = static_cast<uint32_t>(m_db.Number("SELECT max(id) FROM time_template").value_or(0) + 1);
    // A first-card rule could not tell this id from no template.
    return next == AcsFirstEnterCard_t::NoTemplate ? next + 1 : next;
}

bool TemplateTables::Add(const TimeTemplate& timeTemplate)
{
    return m_db.Write([&] {
        // A bare row comes first, for Update to fill. An id that is taken breaks the primary key
        // here, so adding cannot overwrite a stored template.
        m_db.Execute("INSERT INTO time_template (id) VALUES (?)", timeTemplate.id);
        return Update(timeTemplate);
    });
}

bool TemplateTables::Modify(const TimeTemplate& timeTemplate)
{
    return m_db.Write([&] { return Update(timeTemplate); });
}

bool TemplateTables::Update(const TimeTemplate& timeTemplate)
{
    const auto& [id, name, description, week, plan] = timeTemplate;
    const int updated = m_db.Execute(
        "UPDATE time_template SET (name, description, week, plan_id, plan_name, plan_description, holiday_day) "
        "= (?, ?, ?, ?, ?, ?, ?) WHERE id = ?",
        name, description, EncodeWeek(week), plan.planId, plan.name, plan.description, EncodeDay(plan.holidayDay), id);

    // The old rows must go first, both to drop holidays that left the plan and to free the
    // positions, which are part of the key. Holidays 7 and 3 are then stored at positions 0 and 1,
    // and Range reads them back in that order.
    m_db.Execute("DELETE FROM template_holiday WHERE template_id = ?", id);
    int position = 0;
    for (const AcsHolidayInfo_t& holiday : plan.holidays)
        m_db.Execute("INSERT INTO template_holiday VALUES (?, ?, ?)", id, position++, holiday.id);
    // No updated row means that the id is unknown, which the caller's transaction reports as
    // false.
    return updated > 0;
}

bool TemplateTables::SetUpdateTime(uint32_t templateId, const std::string& time)
{
    return m_db.Write(
        [&] { return m_db.Execute("UPDATE time_template SET updated = ? WHERE id = ?", time, templateId) > 0; });
}

bool TemplateTables::Remove(uint32_t templateId)
{
    // The hold spans the question and the deletion, so that no other thread can start using the
    // template in between.
    const Database::Lock lock = m_db.Hold();
    return !IsUsed(templateId) && m_db.WriteOne("DELETE FROM time_template WHERE id = ?", templateId);
}

std::vector<AcsHolidayInfo_t> TemplateTables::Holidays()
{
    return m_db.Select("SELECT * FROM holiday ORDER BY id", ReadHoliday);
}

std::set<uint32_t> TemplateTables::TemplatesWithHoliday(uint32_t holidayId)
{
    // A template may list the same holiday at two positions, and the set merges the repeats.
    const Numbers ids = m_db.Numbers("SELECT template_id FROM template_holiday WHERE holiday_id = ?", holidayId);
    return {ids.begin(), ids.end()};
}

uint32_t TemplateTables::NewHolidayId()
{
    return static_cast<uint32_t>(m_db.Number("SELECT max(id) FROM holiday").value_or(0) + 1);
}

bool TemplateTables::AddHoliday(const AcsHolidayInfo_t& holiday)
{
    return m_db.WriteOne("INSERT INTO holiday VALUES (?, ?, ?, ?)", holiday.id, holiday.name, holiday.startDate,
                         holiday.endDate);
}

bool TemplateTables::ModifyHoliday(const AcsHolidayInfo_t& holiday)
{
    // Templates refer to a holiday by id, so they show the new name and dates at their next read.
    return m_db.Write([&] {
        return m_db.Execute("UPDATE holiday SET name = ?, start_date = ?, end_date = ? WHERE id = ?", holiday.name,
                            holiday.startDate, holiday.endDate, holiday.id)
               > 0;
    });
}

bool TemplateTables::RemoveHoliday(uint32_t holidayId)
{
    // The cascade leaves gaps in the positions of the templates concerned, which does not disturb
    // their order.
    return m_db.WriteOne("DELETE FROM holiday WHERE id = ?", holidayId);
}

} // namespace StandIn
