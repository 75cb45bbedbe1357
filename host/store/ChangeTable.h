#pragma once

#include "Database.h"
#include "records/ChangeJournal.h"

namespace StandIn {

/// The changes that have begun at a controller and not yet ended, kept so that a start after a crash can give those
/// controllers what the store holds.
class ChangeTable
{
public:
    explicit ChangeTable(Database& db)
        : m_db(db)
    {
    }

    /// 0 when it could not be written.
    int64_t Begin(int64_t deviceId, const std::string& kind, const QByteArray& record);
    bool End(int64_t changeId);
    std::vector<ChangeUnderWay> UnderWay();

private:
    Database& m_db;
};

} // namespace StandIn
