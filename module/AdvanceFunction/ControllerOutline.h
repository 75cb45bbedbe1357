#pragma once

#include <QString>

#include <optional>
#include <vector>

/// A controller, or one of its sub-controllers, doors or readers, with what lies below it.
struct ControllerNode
{
    enum Kind { Controller = 1, Door = 2, Reader = 3, SubController };
    static constexpr int NoDoor = -1;

    Kind kind;
    QString name;
    int doorIndex = 0;
    int readerNumber = 0; ///< From 1, on readers.
    QString doorName{};   ///< On doors and their readers.
    std::vector<ControllerNode> children{};
};

/// Nothing for a device that is offline, unknown, or neither an access controller nor a single reader.
/// The reader of a single-reader device lies directly below it and is listed either way.
std::optional<ControllerNode> OutlineController(int64_t deviceId, bool withReaders);
