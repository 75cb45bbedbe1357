/*
 * Keeps a process-wide map from file paths to their settings, guarded by one mutex, and refuses a
 * path whose disk is full.
 */
#include "CFerrow.h"

#include <filesystem>
#include <map>
#include <mutex>

namespace Ferrow {

namespace {

std::mutex g_mutex;
std::map<std::string, CFerrow::Resource> g_resources;

bool IsDiskFull(const std::string& path)
{
    std::error_code error;
    const auto space = std::filesystem::space(std::filesystem::u8path(path), error);
    // When the free space cannot be determined, the disk does not count as full.
    return !error && space.available == 0;
}

} // namespace

int CFerrow::InsertResource(const std::string& path, bool expires, int keepDays, int alarmType)
{
    if (path.empty())
        return Registered;
    if (IsDiskFull(path))
        return DiskFull;

    const std::lock_guard lock(g_mutex);
    // Registering a path again replaces its settings.
    g_resources[path] = {expires, keepDays, alarmType};
    return Registered;
}

std::optional<CFerrow::Resource> CFerrow::FindResource(const std::string& path)
{
    const std::lock_guard lock(g_mutex);
    const auto found = g_resources.find(path);
    // Returns a copy, which stays valid after the lock is released.
    return found != g_resources.end() ? std::optional(found->second) : std::nullopt;
}

} // namespace Ferrow
