#pragma once

#include "JsonNode.h"
#include "Site.h"

// The readers of a site file's sections. Each may refer to what those above it have read.

namespace StandIn {

void ReadControllers(const JsonNode& list, Site& site);
void ReadDepartments(const JsonNode& list, Site& site);
void ReadPersons(const JsonNode& list, Site& site);

/// The controller whose id stands at this place.
const DeviceRecord& NamedDevice(const JsonNode& id, const Site& site);

} // namespace StandIn
