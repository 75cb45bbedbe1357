#include "ControllerRollback.h"

#include "Services.h"

#include <algorithm>

void ControllerRollback::Touch(int64_t deviceId, WayBack wayBack)
{
    // An offline controller refuses every request, so the change cannot reach it either.
    if (Services::Devices().IsDeviceOnline(deviceId))
        m_touched.push_back({deviceId, std::move(wayBack)});
}

std::vector<int64_t> ControllerRollback::PutBack()
{
    std::vector<int64_t> differing;
    for (; !m_touched.empty(); m_touched.pop_back()) {
        const Touched& touched = m_touched.back();
        const bool isDiffering = std::find(differing.begin(), differing.end(), touched.deviceId) != differing.end();
        // A controller that has missed one way back is not asked to take the next: each would wait out its silence.
        if (!isDiffering && !touched.wayBack())
            differing.push_back(touched.deviceId);
    }
    return differing;
}

void AddDiffering(std::vector<int64_t>& differing, const std::vector<int64_t>& more)
{
    for (const int64_t deviceId : more) {
        if (std::find(differing.begin(), differing.end(), deviceId) == differing.end())
            differing.push_back(deviceId);
    }
}
