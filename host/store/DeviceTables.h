#pragma once

#include "Cached.h"
#include "records/Devices.h"

namespace StandIn {

struct SubControllerRecord
{
    int number = 0; ///< From 1.
    QString name;
    bool twoWay = false;
    std::vector<int> doorIndexes;
};

struct DeviceRecord
{
    /// A store whose device has another kind is refused when it opens.
    enum Kind { Standard = 0, Qrv = 1, Wyv = 2, SingleReader = 3 };
    static constexpr auto DefaultGroup = "Default Group";

    int Type() const { return kind == SingleReader ? DeviceType::SingleReader : DeviceType::AccessController; }
    /// How many anti-passback rules it can take, and how many inter-door locks.
    int RuleLimit() const { return subControllers.empty() ? 1 : 3; }
    int ChannelCount(int channelType) const;
    const ChannelInfo* Channel(int channelType, int number) const;
    /// Gives it the next channel of the type. A channel's id is made of its device's id and its own number.
    const ChannelInfo& AddChannel(int channelType, std::string name);

    int64_t id = 0;
    std::string name;
    std::string groupName;
    Kind kind = Standard;
    bool twoWay = false;
    bool face = false;
    bool startsOnline = true;
    int timeZoneMode = 1;
    int clockOffset = 0;
    std::vector<ChannelInfo> channels; ///< By ascending id.
    std::vector<SubControllerRecord> subControllers;
};

struct DeviceList
{
    const DeviceRecord* Device(int64_t deviceId) const { return Lookup(devices, deviceId); }
    const ChannelInfo* Channel(int64_t channelId) const { return Lookup(channels, channelId); }
    const ChannelInfo* Door(int64_t deviceId, int doorIndex) const;
    /// Empty for an unknown device.
    QString DeviceName(int64_t deviceId) const;

    std::map<int64_t, DeviceRecord> devices;
    std::map<int64_t, ChannelInfo> channels;
};

/// Devices with their channels and sub-controllers.
class DeviceTables
{
public:
    explicit DeviceTables(Database& db);

    std::shared_ptr<const DeviceList> List() { return m_list.Get(); }

    bool Add(const std::vector<DeviceRecord>& devices);
    bool Rename(int64_t deviceId, const std::string& name);
    bool RenameChannel(int64_t channelId, const std::string& name);
    /// Takes along its channels, its template places and its doors' templates, cameras and passwords.
    bool Remove(int64_t deviceId);

private:
    void Insert(const DeviceRecord& device);

    Database& m_db;
    Cached<DeviceList> m_list;
};

} // namespace StandIn
