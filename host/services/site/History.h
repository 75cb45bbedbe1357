#pragma once

#include "Site.h"
#include "controllers/ControllerState.h"

// A site's invented past, which ends now. The seed decides all but the dates.

namespace StandIn {

/// Hands the events over in batches, oldest first.
void InventEvents(const Site& site, const std::function<void(const std::vector<EventLogInfo_t>&)>& take);

/// Spread over the last two days.
StoredRecords InventRecords(const Site& site, const DeviceRecord& device, const Site::Waiting& waiting);

} // namespace StandIn
