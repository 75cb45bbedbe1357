#pragma once

#include "Site.h"

namespace StandIn {

/// Throws std::runtime_error with one line that names the faulty place in the file.
Site ReadSiteFile(const QString& path);

} // namespace StandIn
