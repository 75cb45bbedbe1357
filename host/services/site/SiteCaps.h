#pragma once

#include "JsonNode.h"

#include <map>

namespace StandIn {

/// The most that a whole site may hold. A few bytes of a site file can ask for many copies of a controller or a person,
/// so each entry's limits alone would leave the memory and the disk that a site takes without bound. The large site
/// takes half of the events and a tenth or less of each other cap. docs/site-file.md lists them.
struct SiteCap
{
    const char* what;
    int64_t most;

    static const SiteCap Controllers;
    static const SiteCap Channels;
    static const SiteCap NameBytes;
    static const SiteCap Departments;
    static const SiteCap Persons;
    static const SiteCap Rights;
    static const SiteCap Holidays;
    static const SiteCap UserGroups;
    static const SiteCap WaitingRecords;
    static const SiteCap Events;
};

/// A site file is read whole before it is looked at.
constexpr int64_t MaxSiteFileBytes = 4000000;

/// What a site file has asked for so far, counted against the caps while it is read and before anything is made.
class SiteTally
{
public:
    /// Throws std::runtime_error at the place that takes the total past its cap.
    void Take(const SiteCap& cap, int64_t amount, const JsonNode& place);

private:
    std::map<const SiteCap*, int64_t> m_taken;
};

} // namespace StandIn
