#include "Rules.h"

Tolvane::AcsAntiPassBack& Tolvane::AcsAntiPassBack::operator=(const AcsAntiPassBack& other)
{
    nID = other.nID;
    nDeviceID = other.nDeviceID;
    strDeviceName = other.strDeviceName;
    strName = other.strName;
    nCentralIndex = other.nCentralIndex;
    vecDoorGroup = other.vecDoorGroup;
    bEnable = other.bEnable;
    strRemark = other.strRemark;
    nResetTime = other.nResetTime;
    nTimeTemplateID = other.nTimeTemplateID;
    nDeviceLevel = other.nDeviceLevel;
    return *this;
}
