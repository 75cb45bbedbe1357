#pragma once

#include "records/Devices.h"
#include "records/TreeModelExpand.h"

#include <QString>

namespace VornModel {

/// What one node of a device tree should show.
struct OutlineNode
{
    int type = 0;
    int64_t id = 0;
    QString name;
    bool online = true;
    int deviceKind = 0;
    int channelKind = 0;
    std::vector<OutlineNode> children{};
};

struct OutlineOptions
{
    bool doorsOnly = false;
    const ACSTreeModelExpand* expander = nullptr; ///< With it, doors stand below their sub-controllers.
};

/// The groups, devices and channels as they are now. A device without a group stands at the top.
std::vector<OutlineNode> ReadOutline(const VornLogic::IDeviceManager& devices, const OutlineOptions& options);

} // namespace VornModel
