#include "SiteFile.h"

#include "SiteSections.h"
#include "services/DefaultTemplates.h"

namespace StandIn {

namespace {

constexpr int MaxEvents = 10000000;
constexpr int MaxDays = 3652;

void ReadHistory(const JsonNode& node, Site& site)
{
    node.AllowOnly({"count", "days"});
    site.history = {node["count"].Number(0, MaxEvents), node["days"].Number(1, MaxDays)};
    if (site.devices.empty() || site.persons.empty())
        node.Fail("events need a controller and a person");
}

} // namespace

Site ReadSiteFile(const QString& path)
{
    const JsonNode root = JsonNode::Load(path);
    root.AllowOnly({"seed", "pictures", "controllers", "departments", "persons", "holidays", "templates", "userGroups",
                    "rules", "events"});

    Site site;
    site.seed = root["seed"].Number(0, std::numeric_limits<int>::max(), 1);
    site.pictures = root["pictures"].Flag(false);
    site.templates = DefaultTemplates();
    ReadControllers(root["controllers"], site);
    ReadDepartments(root["departments"], site);
    ReadPersons(root["persons"], site);
    ReadHolidays(root["holidays"], site);
    ReadTemplates(root["templates"], site);
    ReadUserGroups(root["userGroups"], site);
    if (root["rules"].IsPresent())
        ReadRules(root["rules"], site);
    if (root["events"].IsPresent())
        ReadHistory(root["events"], site);
    if (!site.waiting.empty() && site.persons.empty())
        root["persons"].Fail("the records on the controllers need a person");
    return site;
}

} // namespace StandIn
