#pragma once

#include "Database.h"
#include "records/TimeTemplates.h"

#include <set>

namespace StandIn {

using TimeTemplate = VornLogic::AcsPlanTempletInfo_t;

/// Time templates and the holidays that they refer to. Lists come by ascending id.
class TemplateTables
{
public:
    explicit TemplateTables(Database& db)
        : m_db(db)
    {
    }

    std::list<TimeTemplate> All();
    std::optional<TimeTemplate> Find(uint32_t templateId);
    bool IsUsed(uint32_t templateId);
    uint32_t NewTemplateId();

    // Of a template's holidays only the ids are stored; one that is not stored itself makes the write fail.

    bool Add(const TimeTemplate& timeTemplate);
    bool Modify(const TimeTemplate& timeTemplate);
    bool SetUpdateTime(uint32_t templateId, const std::string& time);
    /// Refused while the template is used.
    bool Remove(uint32_t templateId);

    std::vector<AcsHolidayInfo_t> Holidays();
    std::set<uint32_t> TemplatesWithHoliday(uint32_t holidayId);
    uint32_t NewHolidayId();

    bool AddHoliday(const AcsHolidayInfo_t& holiday);
    bool ModifyHoliday(const AcsHolidayInfo_t& holiday);
    /// Takes it out of every template too.
    bool RemoveHoliday(uint32_t holidayId);

private:
    std::list<TimeTemplate> Range(uint32_t firstId, uint32_t lastId);
    bool Update(const TimeTemplate& timeTemplate);

    Database& m_db;
};

} // namespace StandIn
