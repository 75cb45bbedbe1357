#pragma once

#include "records/DeviceState.h"

namespace NetSdk {

/// What stands behind QueryDevState(): the client's own connections to its devices. The client installs it before it
/// loads a plugin, and null when it goes; until then every query fails.
class IDeviceStateSource
{
public:
    static void Install(IDeviceStateSource* source);

    virtual ~IDeviceStateSource();
    virtual bool QueryCapabilities(int64_t loginHandle, UnlockCapabilities& capabilities, int waitMs) = 0;
};

} // namespace NetSdk
