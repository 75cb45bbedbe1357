/*
 * Forwards a device state query to the one installed source, whose pointer is neither owned nor
 * locked here.
 */
#include "DeviceStateSource.h"

namespace NetSdk {

namespace {
IDeviceStateSource* g_source = nullptr;
}

void IDeviceStateSource::Install(IDeviceStateSource* source)
{
    g_source = source;
}

IDeviceStateSource::~IDeviceStateSource() = default;

int QueryDevState(int64_t loginHandle, int queryType, const void* input, int inputSize, void* output, int outputSize,
                  int waitMs)
{
    // Both sizes are compared because the casts check nothing; the input is read only after its
    // size has matched.
    const bool understood = queryType == CapabilitiesQuery && inputSize == sizeof(int32_t)
                            && *static_cast<const int32_t*>(input) == AccessControlCapabilities
                            && outputSize == sizeof(UnlockCapabilities);
    return understood && g_source
           && g_source->QueryCapabilities(loginHandle, *static_cast<UnlockCapabilities*>(output), waitMs);
}

} // namespace NetSdk
