#pragma once

#include "ControllerState.h"

namespace StandIn {

// A controller's memory, as files that are replaced whole. Loading a file that is not there succeeds and leaves the
// value alone; loading a damaged one fails and leaves it alone.

bool LoadFile(const QString& path, ControllerState& state);
bool SaveFile(const QString& path, const ControllerState& state);
bool LoadFile(const QString& path, StoredRecords& records);
bool SaveFile(const QString& path, const StoredRecords& records);

} // namespace StandIn
