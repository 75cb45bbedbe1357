/*
 * Turns a checked Site into a folder on disk. BuildSite first fills the store, then the
 * controllers through a ServiceSet on that store, then writes the pictures if the site wants them,
 * and makes the database durable at the end. Work counts the units done along the way and reports
 * their share. A failure leaves as an exception, so the later steps do not run.
 */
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

/// The work of a site in rough units, each about as long as storing one event, so that the progress moves evenly.
class Work
{
public:
    static constexpr int64_t PerPerson = 2;
    static constexpr int64_t PerWaitingRecord = 1;
    static constexpr int64_t PerController = 200;

    // Adds up beforehand what the fill functions will report through Done, so both must use the
    // same factors. 100 persons, 1000 events, 50 waiting records and 2 controllers make 200 + 1000
    // + 50 + 400 = 1650 units.
    Work(const Site& site, const SiteProgress& progress)
        : m_progress(progress)
    {
        int64_t waiting = 0;
        for (const auto& [id, records] : site.waiting)
            waiting += records.cards + records.logs + records.alarms;
        // At least 1, so that Done does not divide by zero for a site with nothing in it.
        m_total = std::max<int64_t>(1, PerPerson * static_cast<int64_t>(site.persons.size()) + site.history.count
                                           + PerWaitingRecord * waiting
                                           + PerController * static_cast<int64_t>(site.devices.size()));
    }

    void Done(int64_t units)
    {
        m_done += units;
        if (m_progress)
            m_progress(std::min(1.0, static_cast<double>(m_done) / static_cast<double>(m_total)));
    }

private:
    // Only a reference, so the callback has to outlive this object; in BuildSite it is the
    // caller's argument and does.
    const SiteProgress& m_progress;
    int64_t m_total = 1;
    int64_t m_done = 0;
};

void FillStore(const Site& site, Store& store, Work& work)
{
    store.devices.Add(site.devices);
    store.persons.AddDepartments(site.departments);
    store.persons.AddPersons(site.persons);
    work.Done(Work::PerPerson * static_cast<int64_t>(site.persons.size()));
    for (const AcsHolidayInfo_t& holiday : site.holidays)
        store.templates.AddHoliday(holiday);
    for (const TimeTemplate& timeTemplate : site.templates)
        store.templates.Add(timeTemplate);
    // The events are stored batch by batch as they are invented, so the whole history need not be
    // in memory here, and the progress moves with each batch.
    InventEvents(site, [&](const std::vector<EventLogInfo_t>& events) {
        store.events.Add(events);
        work.Done(static_cast<int64_t>(events.size()));
    });
}

// Needs FillStore to have run, because the rules are installed for the devices that the store
// lists.
void FillControllers(const Site& site, Store& store, const QString& folder, Work& work)
{
    ServiceSet services(store, folder, DownloadTimeout);
    InstallRules(site, *store.devices.List(), services);
    for (const DeviceRecord& device : site.devices) {
        // A controller without an entry has no records waiting and counts only its fixed units.
        if (const Site::Waiting* waiting = Lookup(site.waiting, device.id)) {
            services.fleet.Find(device.id)->AddRecords(InventRecords(site, device, *waiting));
            work.Done(Work::PerWaitingRecord * (waiting->cards + waiting->logs + waiting->alarms));
        }
        work.Done(Work::PerController);
    }
}

} // namespace

void BuildSite(const Site& site, const QString& folder, const SiteProgress& progress)
{
    Work work(site, progress);
    Store store(folder, {}, Database::Create, GiveUp);
    FillStore(site, store, work);
    FillControllers(site, store, folder, work);
    // Persons carry picture names under the same flag, so the files are there whenever the names
    // are.
    if (site.pictures && !WritePictures(folder))
        GiveUp("its pictures cannot be written");
    // Comes last, after every step that can give up. Neither this nor the pictures count as Work,
    // so no progress is told after FillControllers.
    store.db.MakeDurable();
}

} // namespace StandIn
