#pragma once

#include "changes/ControllerRollback.h"

#include <cstdint>

/// The way back for what a controller's line no longer knows it holds: each AB lock concerned, or the controller's
/// anti-passback as a whole, is sent what the store holds. A door's record is left out, since the store holds no more
/// of it than its templates, which the door's own way back gives.
extern const WayBackKind UnknownItemsWayBack;

/// Owes the controller what the store holds for the items that its line does not know, in this run and, where the
/// client keeps the record of changes under way, at the next start. False where there is nothing that the store could
/// send for them.
bool OweWhatTheStoreHolds(int64_t deviceId);
