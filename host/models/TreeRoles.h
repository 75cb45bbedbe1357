#pragma once

#include <Qt>

/// The item data of the device and department trees.
namespace TreeRole {
inline constexpr int NodeId = 1057;      ///< A qlonglong.
inline constexpr int NodeType = 1058;    ///< In device trees.
inline constexpr int Level = 1058;       ///< In department trees; 1 at the top.
inline constexpr int DeviceKind = 1059;  ///< A device's type; DeviceType::AccessController on every door.
inline constexpr int ChannelKind = 1060; ///< A channel's type.
inline constexpr int Online = 1061;      ///< A device's state, also on the nodes below it.
} // namespace TreeRole

namespace NodeType {
inline constexpr int Group = 1;
inline constexpr int Device = 2;
inline constexpr int Channel = 3;
inline constexpr int SubController = 4;
} // namespace NodeType
