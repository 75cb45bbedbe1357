#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The rule settings that IAcsDataManager writes to a controller. Reader numbers travel as decimal texts.

struct OpenDoorRouteGroup
{
    std::vector<std::string> readers;
    int32_t resetTime = 0;
};

struct OpenDoorRoute
{
    std::vector<OpenDoorRouteGroup> groups; ///< The way in, then the way out.
    int32_t templateIndex = 0;
    int32_t resetTime = 0;
};

struct AntiPassBackDeviceCfg
{
    struct Group
    {
        int32_t readerCount = 0;
        std::vector<std::string> readers;
    };

    int32_t index = 0;
    std::vector<Group> groups;
    int32_t templatePlace = 0; ///< Counted from 0.
    bool enable = false;
    std::string name;
};

struct AcsAbLockCfg_t
{
    struct Group
    {
        uint32_t doorCount = 0;
        std::vector<int32_t> doors;
    };

    uint32_t lockIndex = 0;
    std::vector<Group> groups;
    uint32_t templateIndex = 0;
    bool enable = false;
    std::string name;
};
