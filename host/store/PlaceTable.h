#pragma once

#include "Database.h"
#include "records/TimeTemplates.h"

namespace StandIn {

/// The places that templates have on controllers, each with the number of its users. Place 0 stands for none.
class PlaceTable
{
public:
    explicit PlaceTable(Database& db)
        : m_db(db)
    {
    }

    /// Every template, held by the controller or not.
    std::vector<VornLogic::AcsDeviceTemplate_t> Templates(int64_t deviceId);
    int HeldPlace(uint32_t templateId, int64_t deviceId);
    /// The place that is held, or else the first free one.
    int PlaceFor(uint32_t templateId, int64_t deviceId);
    std::vector<int64_t> DevicesHolding(uint32_t templateId);

    /// A template that has a place keeps it, so asking for another is refused.
    bool Take(uint32_t templateId, int64_t deviceId, int place);
    bool GiveBack(uint32_t templateId, int64_t deviceId);
    /// Counts the template's users on the controller anew from what the store holds: without one it has no place, and
    /// with one it keeps its place, or takes `place` again when that is free.
    bool Settle(uint32_t templateId, int64_t deviceId, int place);

private:
    Database& m_db;
};

} // namespace StandIn
