/*
 * Turns the device manager's flat lists into a tree of plain values. ReadOutline() fetches all
 * devices and channels, gathers the channels by device, then finishes each device with its
 * children before moving it under its group or to the top. Group and sub-controller nodes are made
 * on first need, so neither stands there without something below it.
 */
#include "DeviceOutline.h"

#include "TreeRoles.h"
#include "util/DeviceFacts.h"

#include <QHash>

#include <map>

namespace VornModel {

namespace {

using Nodes = std::vector<OutlineNode>;
using SubControllers = std::vector<ACSTreeModelExpand::tagACSSubControlInfo>;

// The reference points into the vector and holds only until that vector grows, so callers use it
// at once.
Nodes& ChildrenOf(Nodes& siblings, const OutlineNode& branch)
{
    const auto found = std::find_if(siblings.begin(), siblings.end(), [&](const OutlineNode& node) {
        return node.type == branch.type && node.id == branch.id && node.name == branch.name;
    });
    return found != siblings.end() ? found->children : siblings.emplace_back(branch).children;
}

// The first sub-controller that lists the door gets it. Other channels, and doors that none lists,
// stand directly below the device.
Nodes& PlaceOf(const ChannelInfo& channel, OutlineNode& device, const SubControllers& subControllers)
{
    for (const auto& sub : subControllers) {
        if (channel.type == ChannelType::Door && sub.doors.count(channel.number) != 0) {
            // The device id fills the upper 32 bits, so equal numbers on two devices stay apart:
            // device 3, sub-controller 2 gives 12884901890.
            const int64_t id = device.id << 32 | sub.number;
            return ChildrenOf(device.children, {NodeType::SubController, id, sub.name, device.online});
        }
    }
    return device.children;
}

void AddChannels(OutlineNode& device, std::vector<ChannelInfo> channels, const ACSTreeModelExpand* expander)
{
    SubControllers subControllers;
    if (expander && expander->DeviceIsInExpandList(device.id))
        expander->GetSubControlInfo(device.id, subControllers);

    // False sorts before true, so doors come first, then the other types, each by number.
    const auto rank = [](const ChannelInfo& channel) {
        return std::tuple(channel.type != ChannelType::Door, channel.type, channel.number);
    };
    // Must precede the placing: nodes are appended in this order, and a sub-controller appears
    // where its first door does.
    std::sort(channels.begin(), channels.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    for (const ChannelInfo& channel : channels) {
        // A door counts as an access controller's, whatever device it is wired to.
        const int kind = channel.type == ChannelType::Door ? DeviceType::AccessController : device.deviceKind;
        PlaceOf(channel, device, subControllers)
            .push_back({NodeType::Channel, channel.id, QString::fromStdString(channel.name), device.online, kind,
                        channel.type});
    }
}

std::map<int64_t, std::vector<ChannelInfo>> ChannelsByDevice(const VornLogic::IDeviceManager& devices, bool doorsOnly)
{
    std::vector<ChannelInfo> all;
    devices.GetAllChannels(all);

    std::map<int64_t, std::vector<ChannelInfo>> byDevice;
    for (const ChannelInfo& channel : all) {
        if (!doorsOnly || channel.type == ChannelType::Door)
            byDevice[channel.deviceId].push_back(channel);
    }
    return byDevice;
}

} // namespace

std::vector<OutlineNode> ReadOutline(const VornLogic::IDeviceManager& devices, const OutlineOptions& options)
{
    std::vector<DeviceInfo> infos;
    devices.GetAllDeviceInfo(infos);
    auto channels = ChannelsByDevice(devices, options.doorsOnly);
    // Null when the manager does not offer this interface; every device then stands at the top.
    const auto* facts = dynamic_cast<const IDeviceFacts*>(&devices);

    Nodes top;
    for (const DeviceInfo& info : infos) {
        OutlineNode device{NodeType::Device, info.id, QString::fromStdString(info.name),
                           devices.IsDeviceOnline(info.id), devices.GetDeviceType(info.id)};
        // A device without channels gets an empty list here. Channels whose device is not listed
        // are dropped.
        AddChannels(device, std::move(channels[info.id]), options.expander);

        // A group has only its name. Its id is negative, so that it is never taken for a device's or a door's.
        const QString group = facts ? QString::fromStdString(facts->GetDeviceGroupName(info.id)) : QString();
        Nodes& place = group.isEmpty() ? top : ChildrenOf(top, {NodeType::Group, -2 - int64_t(qHash(group)), group});
        place.push_back(std::move(device));
    }
    return top;
}

} // namespace VornModel
