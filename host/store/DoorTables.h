#pragma once

#include "Cached.h"
#include "PasswordSeal.h"
#include "records/Doors.h"

#include <set>

namespace StandIn {

/// Template ids; 0 stands for none.
struct DoorTemplates
{
    uint32_t remoteCheck = 0;
    uint32_t normallyOpen = 0;
    uint32_t normallyClosed = 0;
    uint32_t memoryMode = 0;
    uint32_t secondaryOpen = 0;
};

/// What the client keeps about each door: templates, readers, camera and super password.
class DoorTables
{
public:
    DoorTables(Database& db, const QString& configDir);

    DoorTemplates Templates(int64_t doorId);
    bool SetTemplates(int64_t doorId, const DoorTemplates& templates);

    /// Leaves the record alone when none is stored.
    bool GetReaders(int64_t doorId, VornModel::_AcsReaderInfo& readers);
    bool SetReaders(int64_t doorId, const VornModel::_AcsReaderInfo& readers);
    bool RemoveReaders(int64_t doorId);
    bool KeepOnlyReaders(const std::set<int64_t>& doorIds);

    /// The camera's device id, or NoCamera.
    int64_t Camera(int64_t doorId);
    bool SetCamera(int64_t doorId, const VornModel::_BingIPCInfo& binding);

    /// Leaves the record alone when none is stored, or when it cannot be unsealed.
    bool GetPassword(int64_t deviceId, int doorNumber, AcsDoorPassword_t& password);
    bool SetPassword(const AcsDoorPassword_t& password);

private:
    Database& m_db;
    Cached<std::map<int64_t, VornModel::_AcsReaderInfo>> m_readers;
    PasswordSeal m_seal;
};

} // namespace StandIn
