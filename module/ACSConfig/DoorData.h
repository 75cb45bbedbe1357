#pragma once

#include "records/Devices.h"

#include <QString>

#include <map>

// What the client, and not the controller, keeps about a door.

/// Empty when none is stored.
QString StoredSuperPassword(const ChannelInfo& door);

/// The names of the enabled AB locks that the door is part of, by lock index.
std::map<int, QString> InterlocksOf(const ChannelInfo& door);

/// Drops the reader records of doors that no longer exist. It remembers each controller's doors, since a deleted
/// device cannot be asked for them any more.
class DoorReaderUpkeep
{
public:
    /// Catches up with the devices that went while the module was not running.
    DoorReaderUpkeep();

    void AddDevice(int64_t deviceId);
    void RemoveDevice(int64_t deviceId);

private:
    std::map<int64_t, std::set<int64_t>> m_doorsOfDevice;
};
