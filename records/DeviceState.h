#pragma once

#include <array>
#include <cstdint>

/// The one query of the device network SDK that the module uses.
namespace NetSdk {

inline constexpr int CapabilitiesQuery = 32;
inline constexpr int32_t AccessControlCapabilities = 4; ///< The input of a CapabilitiesQuery.

/// The output of a CapabilitiesQuery.
struct UnlockCapabilities
{
    static constexpr int MaxMethods = 128;
    static constexpr int32_t FingerprintSupported = 2;

    uint32_t size = sizeof(UnlockCapabilities);
    uint8_t reserved4[12]{};
    int32_t fingerprint = 0; ///< FingerprintSupported, or anything else for no.
    int32_t card = 0;
    int32_t face = 0;
    uint8_t reserved28[164]{};
    int32_t methodCount = 0; ///< As the controller reports it: it may be negative or above MaxMethods.
    std::array<int32_t, MaxMethods> methods{};
    uint8_t reserved708[2368]{};
};

/// Asks the device behind a login handle. Answers 0 on failure. Defined by the SDK, which comes with the client.
int QueryDevState(int64_t loginHandle, int queryType, const void* input, int inputSize, void* output, int outputSize,
                  int waitMs);

} // namespace NetSdk
