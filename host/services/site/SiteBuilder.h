#pragma once

#include "Site.h"

namespace StandIn {

/// Makes the store, the controllers' memories and the pictures of a site in an empty folder. Throws
/// std::runtime_error, and leaves it to the caller to clear the folder then.
void BuildSite(const Site& site, const QString& folder);

} // namespace StandIn
