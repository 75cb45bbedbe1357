#pragma once

namespace SQLite {
class Database;
}

namespace StandIn {

/// Makes the tables in an empty database.
void CreateSchema(SQLite::Database& connection);

/// Throws std::runtime_error unless this is a store that we can read. It only reads, and leaves out the events,
/// whose number must not show in the time that a start takes.
void CheckSchema(SQLite::Database& connection);
/// Brings a checked store of an older version up to this one.
void UpgradeSchema(SQLite::Database& connection);

} // namespace StandIn
