#pragma once

#include "Site.h"

#include <functional>

namespace StandIn {

/// Told, on the building thread, what share of the work is done: from 0 to 1, never less than it was told before.
using SiteProgress = std::function<void(double done)>;

/// Makes the store, the controllers' memories and the pictures of a site in an empty folder. Throws
/// std::runtime_error, and leaves it to the caller to clear the folder then.
void BuildSite(const Site& site, const QString& folder, const SiteProgress& progress = {});

} // namespace StandIn
