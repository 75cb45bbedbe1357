/*
 * Puts a template page over a test host's data and stores holidays and templates directly, so
 * records a page should list are stored before it is made, and a lookup by name afterwards shows
 * what its gestures left behind.
 */
#pragma once

#include "TemplatePageDriver.h"
#include "changes/Lookups.h"
#include "support/HostFixture.h"

using Template = VornLogic::AcsPlanTempletInfo_t;

/// The page on show, with the gestures that work it. It reads the store when it is made.
struct ShownPage : private std::unique_ptr<PlanTempletListWidget>, TemplatePageDriver
{
    // The widget's owner is the first base, so it is constructed before the driver that takes its
    // pointer, and destroyed after it.
    ShownPage()
        : unique_ptr(new PlanTempletListWidget)
        , TemplatePageDriver(get())
    {
        Show(get());
    }

    using unique_ptr::get;
};

inline AcsHolidayInfo_t StoreHoliday(HostFixture& host, const QString& name)
{
    AcsHolidayInfo_t holiday{host->Data().GetNewID(IAcsDataManager::HolidayId), name.toStdString(), "2030-01-01",
                             "2030-01-03"};
    if (host->Data().AddHoliday(holiday, IAcsDataManager::HolidayAdded) != 0)
        Fail("The holiday was not stored");
    return holiday;
}

inline Template StoreTemplate(HostFixture& host, const QString& name, const std::list<AcsHolidayInfo_t>& holidays = {})
{
    Template stored{host->Data().GetNewID(IAcsDataManager::TemplateId), name.toStdString(), {}, {}, {}};
    stored.holidayPlan.holidays = holidays;
    if (host->Data().AddTimeTemplate(stored) != 0)
        Fail("The template was not stored");
    return stored;
}

/// Its id is 0 when there is none.
inline Template StoredTemplate(const std::string& name)
{
    // Names are compared exactly, so case counts, and the first match wins.
    for (const Template& stored : AllTemplates()) {
        if (stored.name == name)
            return stored;
    }
    return {};
}
