#pragma once

#include "Site.h"

namespace StandIn {

struct ServiceSet;

/// Stores a site's user groups and rules, and brings its controllers to where they would be had an operator made
/// them. Throws std::runtime_error.
void InstallRules(const Site& site, const DeviceList& devices, ServiceSet& services);

} // namespace StandIn
