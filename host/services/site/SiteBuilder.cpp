#include "SiteBuilder.h"

#include "History.h"
#include "Pictures.h"
#include "StartingRules.h"
#include "services/ServiceSet.h"

namespace StandIn {

namespace {

constexpr std::chrono::minutes DownloadTimeout{1};

/// As the store's error handler it ends the building at the first write that fails, so no result needs reading.
[[noreturn]] void GiveUp(const char* reason)
{
    throw std::runtime_error(std::string("Cannot set up the site: ") + reason);
}

void FillStore(const Site& site, Store& store)
{
    store.devices.Add(site.devices);
    store.persons.AddDepartments(site.departments);
    store.persons.AddPersons(site.persons);
    for (const AcsHolidayInfo_t& holiday : site.holidays)
        store.templates.AddHoliday(holiday);
    for (const TimeTemplate& timeTemplate : site.templates)
        store.templates.Add(timeTemplate);
    InventEvents(site, [&](const std::vector<EventLogInfo_t>& events) { store.events.Add(events); });
}

void FillControllers(const Site& site, Store& store, const QString& folder)
{
    ServiceSet services(store, folder, DownloadTimeout);
    InstallRules(site, *store.devices.List(), services);
    for (const DeviceRecord& device : site.devices) {
        if (const Site::Waiting* waiting = Lookup(site.waiting, device.id))
            services.fleet.Find(device.id)->AddRecords(InventRecords(site, device, *waiting));
    }
}

} // namespace

void BuildSite(const Site& site, const QString& folder)
{
    Store store(folder, {}, Database::Create, GiveUp);
    FillStore(site, store);
    FillControllers(site, store, folder);
    if (site.pictures && !WritePictures(folder))
        GiveUp("its pictures cannot be written");
    store.db.MakeDurable();
}

} // namespace StandIn
