/*
 * Clones the configuration objects of the message bus, and turns a door's settings into bytes and
 * back by copying in one block all that follows the object header.
 */
#include "DeviceConfig.h"

#include <QByteArray>

#include <cstring>

namespace {

// The virtual table pointer and the kind take 8 + 4 = 12 bytes, which leaves a body of 1056 - 12 =
// 1044; LoadBytes() does not touch the header.
constexpr size_t HeaderSize = sizeof(void*) + sizeof(RbSdk::IDevConfigEx::kind);
constexpr int DoorBodySize = sizeof(AcsDoorCfgData) - HeaderSize;

} // namespace

RbSdk::DevSetACSHolidayPlan::DevSetACSHolidayPlan()
    : IDevConfigEx(HolidayPlanConfigKind)
{
}

RbSdk::DevSetACSHolidayPlan* RbSdk::DevSetACSHolidayPlan::Clone() const
{
    return new DevSetACSHolidayPlan(*this);
}

AcsDoorCfgData::AcsDoorCfgData()
    : IDevConfigEx(RbSdk::DoorConfigKind)
{
}

AcsDoorCfgData* AcsDoorCfgData::Clone() const
{
    return new AcsDoorCfgData(*this);
}

QByteArray AcsDoorCfgData::ToBytes() const
{
    return {reinterpret_cast<const char*>(this) + HeaderSize, DoorBodySize};
}

bool AcsDoorCfgData::LoadBytes(const QByteArray& bytes)
{
    if (bytes.size() != DoorBodySize)
        return false;
    std::memcpy(reinterpret_cast<char*>(this) + HeaderSize, bytes.constData(), DoorBodySize);
    return true;
}
