#pragma once

#include "store/DeviceTables.h"
#include "store/EventTable.h"

// Between the events that plugins see and those that the store keeps. Plugins speak of devices and doors by their
// present names; the store goes by ids, so that a rename loses no history, and keeps the names of the day only for
// the time when the device is gone.

namespace StandIn {

EventFilter FilterOf(const EventLogQueryCond_t& condition, const DeviceList& devices, int cardShowType);

/// Changes nothing for a device or door that is not known.
void GivePresentNames(EventLogInfo_t& event, const DeviceList& devices);

EventLogInfo_t EventOf(const DrawRecordInfo_t& record, int64_t deviceId);

} // namespace StandIn
