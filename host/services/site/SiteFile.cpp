/*
 * Reads a whole site file into a Site, section by section, with one SiteTally for all of them. The
 * order matters: a section may refer only to what is already in the Site, so controllers and
 * departments come before persons, and the checks that need both come last. The first fault
 * throws, so a Site that is returned has passed every check.
 */
#include "SiteFile.h"

#include "SiteSections.h"
#include "services/DefaultTemplates.h"

namespace StandIn {

namespace {

constexpr int MaxDays = 3652;

void ReadHistory(const JsonNode& node, Site& site, SiteTally& tally)
{
    node.AllowOnly({"count", "days"});
    // Both members are required once there are events. The count has no tight range of its own,
    // since the tally refuses it next.
    site.history = {node["count"].Number(0, std::numeric_limits<int>::max()), node["days"].Number(1, MaxDays)};
    tally.Take(SiteCap::Events, site.history.count, node["count"]);
    if (site.devices.empty() || site.persons.empty())
        node.Fail("events need a controller and a person");
}

} // namespace

Site ReadSiteFile(const QString& path)
{
    SiteTally tally;
    const JsonNode root = JsonNode::Load(path, MaxSiteFileBytes);
    root.AllowOnly({"seed", "pictures", "controllers", "departments", "persons", "holidays", "templates", "userGroups",
                    "rules", "events"});

    Site site;
    // ReadPersons uses the seed for invented names and the pictures flag for photo names, so both
    // must be set before it runs.
    site.seed = root["seed"].Number(0, std::numeric_limits<int>::max(), 1);
    site.pictures = root["pictures"].Flag(false);
    // Comes before ReadTemplates, as the default templates have to hold the first ids.
    site.templates = DefaultTemplates();
    ReadControllers(root["controllers"], site, tally);
    ReadDepartments(root["departments"], site, tally);
    ReadPersons(root["persons"], site, tally);
    ReadHolidays(root["holidays"], site, tally);
    ReadTemplates(root["templates"], site);
    ReadUserGroups(root["userGroups"], site, tally);
    if (root["rules"].IsPresent())
        ReadRules(root["rules"], site);
    if (root["events"].IsPresent())
        ReadHistory(root["events"], site, tally);
    if (!site.waiting.empty() && site.persons.empty())
        root["persons"].Fail("the records on the controllers need a person");
    return site;
}

} // namespace StandIn
