#pragma once

#include "ControllerState.h"
#include "records/DeviceState.h"

namespace StandIn {

/// A controller as it leaves the factory.
struct ControllerModel
{
    ControllerState Settings() const;
    NetSdk::UnlockCapabilities Capabilities() const;

    int doorCount = 0;
    bool qrv = false;
    bool face = false;
};

} // namespace StandIn
