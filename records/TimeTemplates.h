#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

/// A stretch of one day. It counts only when it ends after it begins; an empty one is all zero.
struct AcsTimeSection_t
{
    uint32_t beginHour = 0;
    uint32_t beginMinute = 0;
    uint32_t beginSecond = 0;
    uint32_t endHour = 0;
    uint32_t endMinute = 0;
    uint32_t endSecond = 0;
};

struct AcsDayTimeSection_t
{
    static constexpr int MaxSections = 4;
    static constexpr uint32_t Sunday = 0;
    static constexpr uint32_t DaysPerWeek = 7;
    static constexpr uint32_t HolidayDay = 8;

    /// The day with the single section 00:00:00 to 23:59:59.
    static AcsDayTimeSection_t AllDay(uint32_t dayIndex);

    uint32_t leading = 0;
    std::array<AcsTimeSection_t, MaxSections> sections{};
    uint32_t dayIndex = Sunday; ///< 0 Sunday to 6 Saturday, or HolidayDay.
    uint32_t constant = 1;
};

struct AcsHolidayInfo_t
{
    uint32_t id = 0;
    std::string name;
    std::string startDate; ///< "yyyy-MM-dd"
    std::string endDate;   ///< The last day of the holiday, in the same form.
};

struct AcsHolidayPlan_t
{
    uint32_t planId = 0;
    std::string name;
    std::string description;
    std::list<AcsHolidayInfo_t> holidays; ///< In the order chosen.
    AcsDayTimeSection_t holidayDay = AcsDayTimeSection_t::AllDay(AcsDayTimeSection_t::HolidayDay);
};

bool operator==(const AcsTimeSection_t& a, const AcsTimeSection_t& b);
bool operator==(const AcsDayTimeSection_t& a, const AcsDayTimeSection_t& b);
bool operator==(const AcsHolidayInfo_t& a, const AcsHolidayInfo_t& b);
bool operator==(const AcsHolidayPlan_t& a, const AcsHolidayPlan_t& b);

namespace VornLogic {

/// A weekly time template. Like every narrow text of the client, its texts are UTF-8.
struct AcsPlanTempletInfo_t
{
    uint32_t id = 0;
    std::string name;
    std::string description;
    std::vector<AcsDayTimeSection_t> week;
    AcsHolidayPlan_t holidayPlan;
};

bool operator==(const AcsPlanTempletInfo_t& a, const AcsPlanTempletInfo_t& b);

/// A template as one controller sees it.
struct AcsDeviceTemplate_t
{
    static constexpr int MaxPlaces = 128;

    uint32_t id = 0;
    int place = 0; ///< 1 to MaxPlaces; 0 while the controller does not hold the template.
    std::string name;
};

} // namespace VornLogic

/// The index that door records and rules carry where no template is set.
inline constexpr uint32_t NoTemplateIndex = 255;
