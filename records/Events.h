#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// One stored access event. Its times read "yyyy-MM-dd HH:mm:ss".
struct EventLogInfo_t
{
    int32_t nRecordID = 0;
    int64_t nDeviceID = 0;
    int32_t nDoorNo = 0;
    std::string strPicName;
    std::string strTime;
    std::string strTimeEx;
    std::string strPersonID;
    std::string strPersonName;
    std::string strCardNo;
    std::string strDeviceName;
    std::string strDoorName;
    int32_t nVerifyStyle = 0;
    int32_t nInOut = 0; ///< 1 in, 2 out
    int32_t nEventCode = 0;
    std::string strRemark;
};

/// Which events to list. An empty field admits every event.
struct EventLogQueryCond_t
{
    enum QueryFlag : int32_t { CountMatches = 0, KeepCount = 1 };

    int32_t nQueryFlag = CountMatches;
    std::string strStartTime;
    std::string strEndTime;
    std::string strPersonID; ///< An event matches when it contains this or strCardNo.
    std::string strPersonName;
    std::string strCardNo;
    std::vector<std::string> vecDevice;
    std::vector<std::string> vecDoor; ///< Pairwise with vecDevice; an empty name stands for the whole controller.
    std::string strEventCodes;        ///< Decimal codes, joined by ",".
};

/// A card swipe as a controller delivers it. Times here and below are milliseconds since the epoch on its clock.
struct DevCardRecItem_t
{
    std::string cardNumber;
    std::string userId;
    int32_t cardType = 0;
    int32_t doorNumber = 0;
    int64_t timeMs = 0;
    bool success = false;
    int32_t errorCode = 0;
    int32_t reserved88 = 0;
    int32_t openMethod = 0;
    int32_t readerNumber = 0;
    std::string picturePath;
    float temperature = 0;
    int32_t temperatureUnit = 0; ///< 0 Celsius, 1 Fahrenheit, 2 Kelvin
    int64_t reserved144 = 0;
};

struct DevLogItem_t
{
    int64_t timeMs = 0;
    std::string text;
};

struct DevAlarmItem_t
{
    std::string userId;
    int32_t reserved32 = 0;
    int32_t channelNumber = 0; ///< Of the door or the alarm input.
    int64_t timeMs = 0;
    int32_t alarmType = 0;
};

/// A record pulled from a controller, in the form that the event store takes.
struct DrawRecordInfo_t
{
    int64_t channelId = 0;
    int64_t reserved8 = 0;
    int32_t channelNumber = 0;
    std::string personId;
    std::string cardNumber;
    std::string pictureName;
    int32_t reserved120 = 0;
    int32_t eventCode = 0;
    std::string time;
    std::string timeEx;
    std::string personName;
    int32_t verifyStyle = -1;
    int32_t inOut = -1;
    int32_t userType = 0;
    std::string temperatureText;
    float temperature = 0;
    int32_t temperatureUnit = 0;
    int64_t reserved280 = 0;
};
