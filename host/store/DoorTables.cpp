#include "DoorTables.h"

#include "NumberLists.h"

using VornModel::_AcsReaderInfo;
using VornModel::_BingIPCInfo;

namespace StandIn {

namespace {

std::map<int64_t, _AcsReaderInfo> LoadReaders(Database& db)
{
    std::map<int64_t, _AcsReaderInfo> doors;
    db.ForEach("SELECT * FROM door_readers", [&](Row row) {
        _AcsReaderInfo& readers = doors[row.Next<int64_t>()];
        row.Read(readers.firstReaderIsIn, readers.shown, readers.firstName, readers.secondName, readers.valid);
    });
    return doors;
}

} // namespace

DoorTables::DoorTables(Database& db, const QString& configDir)
    : m_db(db)
    , m_readers(db, LoadReaders)
    , m_seal(configDir)
{
}

DoorTemplates DoorTables::Templates(int64_t doorId)
{
    DoorTemplates ids;
    const auto read = [&](Row row) {
        row.Read(ids.remoteCheck, ids.normallyOpen, ids.normallyClosed, ids.memoryMode, ids.secondaryOpen);
    };
    m_db.ForEach("SELECT remote_check, normally_open, normally_closed, memory_mode, secondary_open "
                 "FROM door_templates WHERE door_id = ?",
                 read, doorId);
    return ids;
}

bool DoorTables::SetTemplates(int64_t doorId, const DoorTemplates& templates)
{
    return m_db.WriteOne("REPLACE INTO door_templates VALUES (?, ?, ?, ?, ?, ?)", doorId, templates.remoteCheck,
                         templates.normallyOpen, templates.normallyClosed, templates.memoryMode,
                         templates.secondaryOpen);
}

bool DoorTables::GetReaders(int64_t doorId, _AcsReaderInfo& readers)
{
    const auto doors = m_readers.Get();
    const _AcsReaderInfo* stored = Lookup(*doors, doorId);
    if (stored)
        readers = *stored;
    return stored;
}

bool DoorTables::SetReaders(int64_t doorId, const _AcsReaderInfo& readers)
{
    return m_readers.WriteOne("REPLACE INTO door_readers VALUES (?, ?, ?, ?, ?, ?)", doorId, readers.firstReaderIsIn,
                              readers.shown, readers.firstName, readers.secondName, readers.valid);
}

bool DoorTables::RemoveReaders(int64_t doorId)
{
    return m_readers.WriteOne("DELETE FROM door_readers WHERE door_id = ?", doorId);
}

bool DoorTables::KeepOnlyReaders(const std::set<int64_t>& doorIds)
{
    return m_readers.WriteOne("DELETE FROM door_readers WHERE door_id NOT IN (SELECT value FROM json_each(?))",
                              EncodeNumbers(doorIds));
}

int64_t DoorTables::Camera(int64_t doorId)
{
    // The cast reads the device id that the key begins with.
    return m_db
        .Number("SELECT CAST(camera_key AS INTEGER) FROM door_camera WHERE door_id = ? AND camera_key != ''", doorId)
        .value_or(_BingIPCInfo::NoCamera);
}

bool DoorTables::SetCamera(int64_t doorId, const _BingIPCInfo& binding)
{
    return m_db.WriteOne("REPLACE INTO door_camera VALUES (?, ?, ?)", doorId, binding.doorKey, binding.cameraKey);
}

bool DoorTables::GetPassword(int64_t deviceId, int doorNumber, AcsDoorPassword_t& password)
{
    AcsDoorPassword_t stored;
    std::string sealed;
    m_db.ForEach(
        "SELECT enabled, sealed, person_id FROM door_password WHERE device_id = ? AND door_number = ?",
        [&](Row row) { row.Read(stored.enabled, sealed, stored.personId); }, deviceId, doorNumber);

    const auto text = m_seal.Unseal(sealed);
    if (!text)
        return false;
    stored.deviceId = deviceId;
    stored.doorNumbers = {doorNumber};
    stored.password = *text;
    password = stored;
    return true;
}

bool DoorTables::SetPassword(const AcsDoorPassword_t& password)
{
    const auto sealed = m_seal.Seal(password.password);
    return sealed && m_db.Write([&] {
        for (const int doorNumber : password.doorNumbers) {
            m_db.Execute("REPLACE INTO door_password VALUES (?, ?, ?, ?, ?)", password.deviceId, doorNumber,
                         password.enabled, *sealed, password.personId);
        }
        return !password.doorNumbers.empty();
    });
}

} // namespace StandIn
