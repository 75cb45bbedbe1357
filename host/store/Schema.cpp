/*
 * Lays out the store's SQLite file, decides whether an existing file can be read, and upgrades
 * older ones. Creation stamps the file with an application id and a version in the same
 * transaction that makes the tables. The check reads those stamps first, then looks for damage,
 * then compares the layout with one built in memory from the same SQL, and ends with the values in
 * the device table. Each refusal is a std::runtime_error whose text starts with "it" or "the
 * device", to be read as part of a longer message. The upgrade trusts a check that has already
 * passed, so it must come after it.
 */
#include "Schema.h"

#include "DeviceTables.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <set>
#include <vector>

namespace StandIn {

namespace {

// SQLite keeps this number in the file header and gives 0 for a database that nobody stamped, so
// CheckSchema turns away the files of other programs by it.
constexpr int ApplicationId = 0x4F73746C; // "Ostl"
// The version that CreateSchema and UpgradeSchema write. A table added in a later version needs
// its SQL in CreateSchema, in UpgradeSchema and, behind its own version constant, in
// ExpectedLayout; otherwise new, upgraded and checked stores no longer agree.
constexpr int SchemaVersion = 3;
// The first version whose stores must already hold ChangeTables when they are checked. A store of
// version 1 may lack them, because the upgrade that follows the check adds them.
constexpr int ChangeTablesVersion = 2;
constexpr int SaveOrderVersion = 3;

/// Added in version 2: the changes that have begun at a controller and not yet ended.
constexpr auto ChangeTables = R"sql(
CREATE TABLE IF NOT EXISTS change_under_way (id INTEGER PRIMARY KEY, device_id INTEGER, kind TEXT, record TEXT);
)sql";

/// Added in version 3: for each controller, the door-by-door anti-passback rule that was saved last, which is the one
/// that the controller follows; 0 when one was removed after it. Controllers without a row have had no save since.
constexpr auto SaveOrderTables = R"sql(
CREATE TABLE IF NOT EXISTS anti_passback_saved_last (device_id INTEGER PRIMARY KEY, rule_id INTEGER NOT NULL);
)sql";

// Lists of numbers are JSON arrays. Rules, reader records and events outlive their device, and members their person,
// so those columns have no foreign key.
constexpr auto Tables = R"sql(
CREATE TABLE device (
    id INTEGER PRIMARY KEY, name TEXT, group_name TEXT, kind INTEGER, two_way INTEGER, face INTEGER, online INTEGER,
    time_zone_mode INTEGER, clock_offset INTEGER);
CREATE TABLE sub_controller (
    device_id INTEGER REFERENCES device ON DELETE CASCADE, number INTEGER, name TEXT, two_way INTEGER, doors TEXT,
    PRIMARY KEY (device_id, number)) WITHOUT ROWID;
CREATE TABLE channel (
    id INTEGER PRIMARY KEY, device_id INTEGER REFERENCES device ON DELETE CASCADE, name TEXT, number INTEGER,
    type INTEGER);

CREATE TABLE department (
    id INTEGER PRIMARY KEY, parent_id INTEGER REFERENCES department ON DELETE CASCADE, name TEXT);
CREATE TABLE person (
    number INTEGER PRIMARY KEY, id TEXT, name TEXT, telephone TEXT, photos TEXT,
    department_id INTEGER REFERENCES department, card TEXT, user_type INTEGER, every_door INTEGER, doors TEXT);

CREATE TABLE time_template (
    id INTEGER PRIMARY KEY CHECK (id > 0), name TEXT, description TEXT, week TEXT, plan_id INTEGER, plan_name TEXT,
    plan_description TEXT, holiday_day TEXT, updated TEXT);
CREATE TABLE holiday (id INTEGER PRIMARY KEY, name TEXT, start_date TEXT, end_date TEXT);
CREATE TABLE template_holiday (
    template_id INTEGER REFERENCES time_template ON DELETE CASCADE, position INTEGER,
    holiday_id INTEGER REFERENCES holiday ON DELETE CASCADE, PRIMARY KEY (template_id, position)) WITHOUT ROWID;
CREATE TABLE template_place (
    device_id INTEGER REFERENCES device ON DELETE CASCADE, place INTEGER,
    template_id INTEGER REFERENCES time_template ON DELETE CASCADE, users INTEGER,
    PRIMARY KEY (device_id, place), UNIQUE (device_id, template_id)) WITHOUT ROWID;

CREATE TABLE door_templates (
    door_id INTEGER PRIMARY KEY REFERENCES channel ON DELETE CASCADE, remote_check INTEGER, normally_open INTEGER,
    normally_closed INTEGER, memory_mode INTEGER, secondary_open INTEGER);
CREATE TABLE door_readers (
    door_id INTEGER PRIMARY KEY, first_is_in INTEGER, shown INTEGER, first_name TEXT, second_name TEXT, valid INTEGER);
CREATE TABLE door_camera (
    door_id INTEGER PRIMARY KEY REFERENCES channel ON DELETE CASCADE, door_key TEXT, camera_key TEXT);
CREATE TABLE door_password (
    device_id INTEGER REFERENCES device ON DELETE CASCADE, door_number INTEGER, enabled INTEGER, sealed TEXT,
    person_id TEXT, PRIMARY KEY (device_id, door_number)) WITHOUT ROWID;

CREATE TABLE anti_passback (
    id INTEGER PRIMARY KEY, device_id INTEGER, name TEXT, reader_groups TEXT, enabled INTEGER, remark TEXT,
    reset_minutes INTEGER, template_id INTEGER, template_index INTEGER, device_level INTEGER, central_index INTEGER);
CREATE TABLE inter_door_lock (
    id INTEGER PRIMARY KEY, device_id INTEGER, name TEXT, remark TEXT, lock_index INTEGER, template_id INTEGER,
    door_groups TEXT, enabled INTEGER, ab_lock INTEGER);
CREATE TABLE first_card (
    id INTEGER PRIMARY KEY, device_id INTEGER, door_index INTEGER, door_id INTEGER, template_id INTEGER,
    enabled INTEGER, status INTEGER, reserved INTEGER);
CREATE TABLE first_card_person (
    rule_id INTEGER REFERENCES first_card ON DELETE CASCADE, position INTEGER, person_number INTEGER,
    PRIMARY KEY (rule_id, position)) WITHOUT ROWID;
CREATE TABLE multi_card (
    key TEXT PRIMARY KEY, device_id INTEGER, door_index INTEGER, door_id INTEGER, enabled INTEGER, valid_counts TEXT,
    open_methods TEXT, group_ids TEXT);
CREATE TABLE user_group (id INTEGER PRIMARY KEY CHECK (id > 0), name TEXT, group_value INTEGER);
CREATE TABLE user_group_member (
    group_id INTEGER REFERENCES user_group ON DELETE CASCADE, position INTEGER, person_number INTEGER,
    PRIMARY KEY (group_id, position)) WITHOUT ROWID;

CREATE VIEW template_use (template_id) AS
    SELECT template_id FROM anti_passback UNION ALL SELECT template_id FROM inter_door_lock
    UNION ALL SELECT template_id FROM first_card
    UNION ALL SELECT remote_check FROM door_templates UNION ALL SELECT normally_open FROM door_templates
    UNION ALL SELECT normally_closed FROM door_templates UNION ALL SELECT memory_mode FROM door_templates
    UNION ALL SELECT secondary_open FROM door_templates;

CREATE TABLE event (
    id INTEGER PRIMARY KEY, time TEXT, device_id INTEGER, door_number INTEGER, code INTEGER, person_id TEXT,
    card_number TEXT, person_name TEXT, device_name TEXT, door_name TEXT, verify_style INTEGER, in_out INTEGER,
    time_ex TEXT, picture TEXT, remark TEXT);
CREATE INDEX event_by_time ON event (time);
CREATE INDEX event_by_code ON event (code, time);
CREATE UNIQUE INDEX event_identity ON event (device_id, time, door_number, code, card_number, person_id);
)sql";

int Pragma(SQLite::Database& connection, const std::string& name)
{
    return connection.execAndGet("PRAGMA " + name).getInt();
}

/// Empty when there is no table or view of this name.
std::set<std::string> ColumnsOf(SQLite::Database& connection, const std::string& name)
{
    std::set<std::string> columns;
    SQLite::Statement query(connection, "SELECT name FROM pragma_table_info(?)");
    query.bind(1, name);
    while (query.executeStep())
        columns.insert(query.getColumn(0).getString());
    return columns;
}

/// What a store of this version holds when it is new, less what the upgrade from that version adds: the tables and
/// views with their columns, tables first.
std::vector<std::pair<std::string, std::set<std::string>>> ExpectedLayout(int version)
{
    // Running the SQL that creates real stores keeps the expectation in step with CreateSchema,
    // without a second list of columns to maintain. Version 1 gets Tables alone, version 2 also
    // change_under_way, and version 3 also anti_passback_saved_last. The database lives in memory
    // and is gone when this returns.
    SQLite::Database fresh(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    fresh.exec(std::string(Tables) + (version >= ChangeTablesVersion ? ChangeTables : "")
               + (version >= SaveOrderVersion ? SaveOrderTables : ""));
    std::vector<std::pair<std::string, std::set<std::string>>> layout;
    // The word 'table' sorts before 'view', so ordering by type is what puts the tables first, as
    // CheckLayout needs.
    SQLite::Statement objects(fresh, "SELECT name FROM sqlite_schema WHERE type IN ('table', 'view') ORDER BY type");
    while (objects.executeStep()) {
        const std::string name = objects.getColumn(0).getString();
        layout.emplace_back(name, ColumnsOf(fresh, name));
    }
    return layout;
}

/// Refuses a store that lacks a table, view or column that the program reads. A view is looked at only once its
/// tables are whole, so that a missing column is named as such. Kinds are not compared: SQLite converts what it reads.
void CheckLayout(SQLite::Database& connection, int version)
{
    // The loop goes through the expected names, so tables or columns that the store has beyond
    // these do not make it fail.
    for (const auto& [name, wanted] : ExpectedLayout(version)) {
        const std::set<std::string> columns = ColumnsOf(connection, name);
        // An existing table has at least one column, so an empty set means that the name is
        // absent.
        if (columns.empty())
            throw std::runtime_error("it lacks the table " + name + ", which this program reads");
        for (const std::string& column : wanted) {
            if (columns.count(column) == 0) {
                std::string message = "it lacks the column " + column;
                message += " of the table " + name;
                message += ", which this program reads";
                throw std::runtime_error(message);
            }
        }
    }
}

/// A kind is read into an enumeration, which cannot hold any other value.
void CheckDeviceKinds(SQLite::Database& connection)
{
    // SQLite lets an INTEGER column hold text or NULL, and a NULL would make the range test
    // neither true nor false; the typeof test catches both. quote() shows the value as it is
    // stored, with NULL spelled out and text in quotes, for the message. One row is enough, and
    // ordering by id makes the message the same on each start.
    SQLite::Statement strange(connection, "SELECT id, quote(kind) FROM device WHERE typeof(kind) != 'integer' "
                                          "OR kind NOT BETWEEN ? AND ? ORDER BY id LIMIT 1");
    strange.bind(1, DeviceRecord::Standard);
    strange.bind(2, DeviceRecord::SingleReader);
    if (strange.executeStep())
        throw std::runtime_error("the device " + strange.getColumn(0).getString() + " has the kind "
                                 + strange.getColumn(1).getString() + ", which this program does not know");
}

} // namespace

void CreateSchema(SQLite::Database& connection)
{
    // Tables, application id and version are one transaction, so a file never has the stamps
    // without the tables. Tables uses plain CREATE TABLE, which fails when a table is already
    // there; this is for an empty database.
    connection.exec(std::string("BEGIN;") + Tables + ChangeTables + SaveOrderTables
                    + "PRAGMA application_id = " + std::to_string(ApplicationId)
                    + "; PRAGMA user_version = " + std::to_string(SchemaVersion) + "; COMMIT");
}

void CheckSchema(SQLite::Database& connection)
{
    // The stamp comes first because the later steps make sense only for a store of this program.
    // An unstamped file fails here, whatever tables it has.
    if (Pragma(connection, "application_id") != ApplicationId)
        throw std::runtime_error("it is damaged, or not a store of this program");
    const int version = Pragma(connection, "user_version");
    // A newer layout cannot be known here, so it is refused. An older one passes and is held to
    // what its own version promises.
    if (version > SchemaVersion)
        throw std::runtime_error("it was written by a newer version of this program");

    // Each table is checked separately so that the event table can be left out. The CASE matters:
    // it does not evaluate the ELSE part for that table, whereas SQL gives no such promise for the
    // two sides of an AND. A sound table yields the single row 'ok', so any other row is a fault,
    // and the first table with one ends the search.
    SQLite::Statement faults(connection, R"sql(
        SELECT 1 FROM sqlite_schema AS each
        WHERE type = 'table' AND CASE name WHEN 'event' THEN FALSE
            ELSE EXISTS (SELECT 1 FROM pragma_quick_check(each.name) WHERE quick_check != 'ok') END)sql");
    if (faults.executeStep())
        throw std::runtime_error("it is damaged");
    // The layout comes before the device kinds, because that query needs the device table with its
    // id and kind columns.
    CheckLayout(connection, version);
    CheckDeviceKinds(connection);
}

void UpgradeSchema(SQLite::Database& connection)
{
    // A store of version 1 gains both sets of tables. One of version 2 keeps its change_under_way
    // table with its rows, thanks to IF NOT EXISTS, and gains the other. The version number moves
    // in the same transaction, so an upgrade that is cut short leaves the old number and is done
    // again next time. A store that is already current is not written to.
    if (Pragma(connection, "user_version") < SchemaVersion)
        connection.exec(std::string("BEGIN;") + ChangeTables + SaveOrderTables
                        + "PRAGMA user_version = " + std::to_string(SchemaVersion) + "; COMMIT");
}

} // namespace StandIn
