#include "Factory.h"

#include <numeric>

namespace StandIn {

namespace {

constexpr uint32_t UnlockByCard = 2;
constexpr uint32_t HoldTimeMs = 2000;
constexpr uint32_t CloseTimeoutSeconds = 60;
constexpr uint32_t MiddleVolume = 3;
constexpr uint32_t FirstVoice = 4;
constexpr std::array FaceMethods{13, 37};

template<size_t Size>
void FillPattern(uint8_t (&bytes)[Size])
{
    std::iota(std::begin(bytes), std::end(bytes), uint8_t{0xA1});
}

AcsDoorCfgData FactoryDoor(bool qrv)
{
    AcsDoorCfgData door;
    door.normallyOpenSupported = 1;
    door.normallyClosedSupported = 1;
    door.unlockMethod = UnlockByCard;
    for (AcsDoorCfgData::Day& day : door.unlockByPeriod) {
        for (AcsDoorTimeSection_t& period : day)
            period.unlockMethod = UnlockByCard;
    }
    door.holdTimeMs = HoldTimeMs;
    door.closeTimeoutSeconds = CloseTimeoutSeconds;
    if (qrv) {
        door.volume = MiddleVolume;
        door.enterVoice = FirstVoice;
        door.exitVoice = FirstVoice;
    }

    // Real controllers keep settings of their own here, so a client that does not hand them back must show.
    FillPattern(door.reserved21);
    FillPattern(door.reserved136);
    FillPattern(door.reserved985);
    return door;
}

} // namespace

ControllerState ControllerModel::Settings() const
{
    ControllerState state;
    for (int doorIndex = 0; doorIndex < doorCount; ++doorIndex)
        state.doors.emplace(doorIndex, FactoryDoor(qrv));
    return state;
}

NetSdk::UnlockCapabilities ControllerModel::Capabilities() const
{
    NetSdk::UnlockCapabilities capabilities;
    capabilities.card = 1;
    capabilities.fingerprint = NetSdk::UnlockCapabilities::FingerprintSupported;
    if (face) {
        capabilities.face = 1;
        capabilities.methodCount = FaceMethods.size();
        std::copy(FaceMethods.begin(), FaceMethods.end(), capabilities.methods.begin());
    }
    return capabilities;
}

} // namespace StandIn
