#include "SiteBuilder.h"

#include "store/Store.h"

namespace StandIn {

void BuildSite(const Site& site, const QString& folder)
{
    // Any write that fails ends the building.
    const auto giveUp = [](const char* reason) {
        throw std::runtime_error(std::string("Cannot store the site: ") + reason);
    };
    Store store(folder, {}, Database::Create, giveUp);
    store.devices.Add(site.devices);
    store.persons.AddDepartments(site.departments);
    store.persons.AddPersons(site.persons);
    for (const TimeTemplate& timeTemplate : site.templates)
        store.templates.Add(timeTemplate);
    store.db.MakeDurable();
}

} // namespace StandIn
