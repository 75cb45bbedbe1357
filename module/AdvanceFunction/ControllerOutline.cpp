/*
 * Builds the tree of doors and readers in which a controller is shown. OutlineController() chooses
 * between a lone reader, the controller's own doors and its sub-controllers; below the latter two,
 * each door gets a node, and on request its readers are named by NameReaders() and hung under it
 * by AddReader(). An empty name passes through this chain as the sign that there is no reader to
 * add.
 */
#include "ControllerOutline.h"

#include "changes/Lookups.h"
#include "changes/Services.h"

#include <QCoreApplication>

namespace {

using SubControllerInfo = VornModel::ACSTreeModelExpand::tagACSSubControlInfo;

/// How the readers of a door are wired.
struct Wiring
{
    bool twoWay;
    int firstNumber;
};

/// An empty name stands for no reader.
struct ReaderNames
{
    QString in;
    QString out;
};

QString DefaultReaderName(int number)
{
    return QCoreApplication::translate("DeviceReaderTree", "Reader") + QString::number(number);
}

ReaderNames NameReaders(const ChannelInfo& door, Wiring wiring)
{
    VornModel::_AcsReaderInfo stored;
    const bool isStored = Services::Users().GetDoorReaderByDoorID(door.id, stored);

    ReaderNames names;
    // A stored first name is taken even when it is empty, and the door then gets no in reader; an
    // empty second name falls back to the default.
    names.in = isStored ? QString::fromStdString(stored.firstName) : DefaultReaderName(wiring.firstNumber);
    if (wiring.twoWay)
        names.out = stored.secondName.empty() ? DefaultReaderName(wiring.firstNumber + 1)
                                              : QString::fromStdString(stored.secondName);
    return names;
}

ControllerNode DoorNode(const ChannelInfo& door)
{
    const QString name = QString::fromStdString(door.name);
    // The name is given twice: once for the node itself, once as the door name that AddReader()
    // copies to the readers.
    return {ControllerNode::Door, name, door.number, 0, name};
}

void AddReader(ControllerNode& door, const QString& name, int number)
{
    if (!name.isEmpty())
        door.children.push_back({ControllerNode::Reader, name, door.doorIndex, number, door.doorName});
}

void AddOwnReaders(ControllerNode& node, const ChannelInfo& door)
{
    const bool twoWay = Services::Expander().IsBidirectionDevice(door.deviceId);
    // Numbers run on across the doors: door 3 has readers 7 and 8 when two-way, and reader 4 when
    // one-way. The out name of a one-way door is empty, so the second AddReader() below adds
    // nothing.
    const int firstNumber = (twoWay ? 2 : 1) * door.number + 1;
    const ReaderNames names = NameReaders(door, {twoWay, firstNumber});
    AddReader(node, names.in, firstNumber);
    AddReader(node, names.out, firstNumber + 1);
}

void AddSubControllerReaders(ControllerNode& node, const ChannelInfo& door, const SubControllerInfo& subController)
{
    std::vector<int> wired;
    Services::Expander().GetReadersOfSubControl(door.deviceId, door.number, wired);
    const bool twoWay = Services::Expander().SubControlIsBidirection(door.deviceId, door.number);
    // The first wired number serves only the default names; the numbers of the nodes come from
    // subController.doors.
    const ReaderNames names = NameReaders(door, {twoWay, wired.empty() ? 0 : wired.front()});

    const QStringList& numbers = subController.doors.at(door.number);
    if (!numbers.isEmpty())
        AddReader(node, names.in, numbers[0].toInt());
    // The out reader takes a second number, a two-way sub-controller and, through its name, a
    // two-way answer from the expander.
    if (numbers.size() > 1 && subController.twoWay)
        AddReader(node, names.out, numbers[1].toInt());
}

std::vector<ControllerNode> OwnDoors(int64_t deviceId, bool withReaders)
{
    std::vector<ControllerNode> nodes;
    for (const ChannelInfo& door : DoorsOf(deviceId)) {
        nodes.push_back(DoorNode(door));
        // The readers go in before the next push_back(), which may move the nodes.
        if (withReaders)
            AddOwnReaders(nodes.back(), door);
    }
    return nodes;
}

ControllerNode SubControllerNode(int64_t deviceId, const SubControllerInfo& subController, bool withReaders)
{
    ControllerNode node{ControllerNode::SubController, subController.name, ControllerNode::NoDoor};
    for (const auto& entry : subController.doors) {
        // A door number for which no door is found is passed over.
        if (const auto door = FindDoor(deviceId, entry.first)) {
            node.children.push_back(DoorNode(*door));
            if (withReaders)
                AddSubControllerReaders(node.children.back(), *door, subController);
        }
    }
    return node;
}

std::vector<ControllerNode> SubControllers(int64_t deviceId, bool withReaders)
{
    std::vector<SubControllerInfo> subControllers;
    Services::Expander().GetSubControlInfo(deviceId, subControllers);

    std::vector<ControllerNode> nodes;
    for (const SubControllerInfo& subController : subControllers) {
        if (subController.state == 0 && subController.connected)
            nodes.push_back(SubControllerNode(deviceId, subController, withReaders));
    }
    return nodes;
}

} // namespace

// A device that is not found, is offline or is of another type yields no value; an access
// controller without doors still yields a node, with no children.
std::optional<ControllerNode> OutlineController(int64_t deviceId, bool withReaders)
{
    const BorrowedDevice device = BorrowDevice(deviceId);
    if (!device || !device->IsOnline())
        return std::nullopt;

    ControllerNode node{ControllerNode::Controller, QString::fromUtf8(device->GetName())};
    // A lone reader stands directly below the controller, with door index 0 and reader number 1,
    // whatever withReaders says.
    if (device->GetType() == DeviceType::SingleReader)
        node.children.push_back({ControllerNode::Reader, DefaultReaderName(1), 0, 1});
    else if (device->GetType() != DeviceType::AccessController)
        return std::nullopt;
    else if (Services::Expander().DeviceIsInExpandList(deviceId))
        node.children = SubControllers(deviceId, withReaders);
    else
        node.children = OwnDoors(deviceId, withReaders);
    return node;
}
