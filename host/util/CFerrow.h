#pragma once

#include <optional>
#include <string>

namespace Ferrow {

/// The client's registry of the saved files that its plugins have in use. It lasts as long as the process, for the
/// stand-in client never clears files away. Safe from any thread.
class CFerrow
{
public:
    enum Result { Registered = 0, DiskFull = -1 };

    struct Resource
    {
        bool expires = false;
        int keepDays = 0;
        int alarmType = 0;
    };

    /// The path is UTF-8. An empty one is accepted and stands for nothing.
    static int InsertResource(const std::string& path, bool expires, int keepDays, int alarmType);
    static std::optional<Resource> FindResource(const std::string& path);
};

} // namespace Ferrow
