/*
 * Reads the controllers of a site file into site.devices and their waiting records into
 * site.waiting. ReadControllers turns an entry with a count into that many devices, reading the
 * entry again for each copy, and charges each to the tally. NamedDevice then serves the sections
 * that refer to a controller by id, so they must be read after this one.
 */
#include "SiteSections.h"

namespace StandIn {

namespace {

// A channel's id is made of its device's id and its own number, and must stay below 2^31.
constexpr int MaxDeviceId = 1000000;
// Holds for each type of channel apart: a controller may have 32 doors and also 32 alarm inputs.
constexpr int MaxChannels = 32;

constexpr int MaxCopies = 1000;
// Limits each of the three numbers alone; the tally limits their sum over the site.
constexpr int MaxWaitingRecords = 1000000;
constexpr int SecondsPerDay = 86400;

/// Answers the numbers of the new channels.
std::vector<int> AddChannels(DeviceRecord& device, const JsonNode& names, int type)
{
    std::vector<int> numbers;
    for (const JsonNode& name : names.Elements()) {
        // Counts the channels of the whole device, so the doors of all its sub-controllers share
        // one limit.
        if (device.ChannelCount(type) == MaxChannels)
            name.Fail(QString("a controller has at most %1 of these").arg(MaxChannels));
        numbers.push_back(device.AddChannel(type, name.Text().toStdString()).number);
    }
    return numbers;
}

void AddSubController(DeviceRecord& device, const JsonNode& node)
{
    node.AllowOnly({"name", "twoWay", "doors"});
    const int number = static_cast<int>(device.subControllers.size()) + 1;
    // Falls back to the controller's own setting, which ReadDevice must therefore have read
    // already.
    const bool twoWay = node["twoWay"].Flag(device.twoWay);
    if (twoWay && !device.twoWay)
        node["twoWay"].Fail("the controller itself is one-way");
    device.subControllers.push_back(
        {number, node["name"].Text(), twoWay, AddChannels(device, node["doors"], ChannelType::Door)});
}

// Copies count from 0. An entry with the id 100, the name "Gate %1" and a count of 3 gives 100
// "Gate 1", 101 "Gate 2" and 102 "Gate 3". A name without %1 is the same for all copies.
DeviceRecord ReadDevice(const JsonNode& node, int copy)
{
    DeviceRecord device;
    device.id = node["id"].Number(1, MaxDeviceId) + copy;
    device.name = node["name"].Text().replace("%1", QString::number(copy + 1)).toStdString();
    device.groupName = node["group"].Text(DeviceRecord::DefaultGroup).toStdString();
    // The index is cast to the kind, so the order of these texts must match the values of
    // DeviceRecord::Kind.
    device.kind = static_cast<DeviceRecord::Kind>(node["kind"].Choice({"standard", "qrv", "wyv", "singleReader"}));
    // The default depends on the kind, so the kind has to be read first.
    device.twoWay = node["twoWay"].Flag(device.kind != DeviceRecord::SingleReader);
    device.face = node["face"].Flag(false);
    device.startsOnline = node["online"].Flag(true);
    device.timeZoneMode = node["timeZoneMode"].Number(0, 1, 1);
    device.clockOffset = node["clockOffset"].Number(-SecondsPerDay, SecondsPerDay, 0);

    if (node["doors"].IsPresent() && node["subControllers"].IsPresent())
        node["doors"].Fail("the doors of a controller with sub-controllers belong to those");
    AddChannels(device, node["doors"], ChannelType::Door);
    for (const JsonNode& sub : node["subControllers"].Elements())
        AddSubController(device, sub);
    // Tested before the alarm inputs are added, as those are channels too and would let a
    // controller without doors pass.
    if (device.channels.empty())
        node["doors"].Fail("a controller needs a door");
    AddChannels(device, node["alarmInputs"], ChannelType::AlarmInput);
    return device;
}

Site::Waiting ReadWaiting(const JsonNode& node, SiteTally& tally)
{
    node.AllowOnly({"cards", "logs", "alarms"});
    const auto count = [&](const char* key) {
        const int records = node[key].Number(0, MaxWaitingRecords, 0);
        tally.Take(SiteCap::WaitingRecords, records, node[key]);
        return records;
    };
    // A braced list is evaluated from left to right, so the counts are read and charged in this
    // order.
    return {count("cards"), count("logs"), count("alarms")};
}

int64_t NameBytes(const DeviceRecord& device)
{
    int64_t bytes = static_cast<int64_t>(device.name.size() + device.groupName.size());
    for (const ChannelInfo& channel : device.channels)
        bytes += static_cast<int64_t>(channel.name.size());
    // These names are QStrings and must be converted to be counted in UTF-8 bytes; the others are
    // byte strings already.
    for (const auto& sub : device.subControllers)
        bytes += sub.name.toUtf8().size();
    return bytes;
}

} // namespace

void ReadControllers(const JsonNode& list, Site& site, SiteTally& tally)
{
    std::set<int64_t> ids;
    for (const JsonNode& node : list.Elements()) {
        node.AllowOnly({"id", "count", "name", "group", "kind", "twoWay", "face", "online", "timeZoneMode",
                        "clockOffset", "doors", "subControllers", "alarmInputs", "records"});
        const JsonNode count = node["count"];
        const int copies = count.Number(1, MaxCopies, 1);
        // Charged before the loop, so that too large a count fails before any copy is made.
        tally.Take(SiteCap::Controllers, copies, count.IsPresent() ? count : node["id"]);
        for (int copy = 0; copy < copies; ++copy) {
            // The reference holds only until the next emplace_back, so it must not be kept beyond
            // this turn.
            const DeviceRecord& device = site.devices.emplace_back(ReadDevice(node, copy));
            tally.Take(SiteCap::Channels, static_cast<int64_t>(device.channels.size()), node["doors"]);
            tally.Take(SiteCap::NameBytes, NameBytes(device), node["name"]);
            // Copies take up ids as well: an entry with the id 10 and a count of 5 clashes with
            // one that has the id 12.
            if (!ids.insert(device.id).second)
                node["id"].Fail(QString("another controller has the id %1").arg(device.id));
            // Every copy is charged the full numbers: 10 copies with 500 cards each take 5000 from
            // the cap.
            if (node["records"].IsPresent())
                site.waiting[device.id] = ReadWaiting(node["records"], tally);
        }
    }
}

const DeviceRecord& NamedDevice(const JsonNode& id, const Site& site)
{
    // Wider than the range of an id in the file, because copies can go past it: up to 1000999.
    const int deviceId = id.Number(1, MaxDeviceId + MaxCopies);
    for (const DeviceRecord& device : site.devices) {
        if (device.id == deviceId)
            return device;
    }
    id.Fail("there is no such controller");
}

} // namespace StandIn
