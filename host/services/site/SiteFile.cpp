#include "SiteFile.h"

#include "SiteSections.h"
#include "services/DefaultTemplates.h"

namespace StandIn {

Site ReadSiteFile(const QString& path)
{
    const JsonNode root = JsonNode::Load(path);
    root.AllowOnly({"seed", "controllers", "departments", "persons"});

    Site site;
    site.seed = root["seed"].Number(0, std::numeric_limits<int>::max(), 1);
    site.templates = DefaultTemplates();
    ReadControllers(root["controllers"], site);
    ReadDepartments(root["departments"], site);
    ReadPersons(root["persons"], site);
    return site;
}

} // namespace StandIn
