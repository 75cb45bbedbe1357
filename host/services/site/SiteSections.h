#pragma once

#include "JsonNode.h"
#include "Site.h"
#include "SiteCaps.h"

// The readers of a site file's sections. Each may refer to what those above it have read.

namespace StandIn {

void ReadControllers(const JsonNode& list, Site& site, SiteTally& tally);
void ReadDepartments(const JsonNode& list, Site& site, SiteTally& tally);
void ReadPersons(const JsonNode& list, Site& site, SiteTally& tally);
void ReadHolidays(const JsonNode& list, Site& site, SiteTally& tally);
void ReadTemplates(const JsonNode& list, Site& site);
void ReadUserGroups(const JsonNode& list, Site& site, SiteTally& tally);
void ReadRules(const JsonNode& rules, Site& site);

/// The controller whose id stands at this place.
const DeviceRecord& NamedDevice(const JsonNode& id, const Site& site);

inline QString NameOf(const UserGroup& group)
{
    return group.name;
}

template<class Record>
QString NameOf(const Record& record)
{
    return QString::fromStdString(record.name);
}

/// The record whose name stands at this place.
template<class Record>
const Record& Named(const JsonNode& name, const std::vector<Record>& records)
{
    for (const Record& record : records) {
        if (NameOf(record) == name.Text())
            return record;
    }
    name.Fail("there is none of this name");
}

/// The name at this place, which none of the records may have.
template<class Record>
QString NewName(const JsonNode& name, const std::vector<Record>& records)
{
    for (const Record& record : records) {
        if (NameOf(record) == name.Text())
            name.Fail("this name is taken");
    }
    return name.Text();
}

} // namespace StandIn
