#include "DrawProgress.h"

#include <algorithm>

namespace {

constexpr int CardShare = 80;
constexpr int BatchStep = 3;
// Logs leave the last percents of a controller's share to its alarms.
constexpr int LogStepMargin = 5;
constexpr int LogMargin = 2;

} // namespace

void DrawProgress::Rescale(int devicesLeft)
{
    m_floor = m_nDrawProgress;
    m_nDrawDeviceCount = std::max(1, devicesLeft);
    m_nDrawDeviceIndex = 1;
}

void DrawProgress::NextDevice()
{
    MoveTo(ShareOf(m_nDrawDeviceIndex++));
}

void DrawProgress::CountCards(int received, uint32_t total)
{
    const double room = (100 - m_floor) / 100.0;
    if (total != 0)
        MoveTo(double(received) / total * CardShare / m_nDrawDeviceCount * room + ShareOf(m_nDrawDeviceIndex - 1));
}

void DrawProgress::CountLogBatch()
{
    const int target = int(ShareOf(m_nDrawDeviceIndex));
    const int step = m_nDrawProgress < target - LogStepMargin ? BatchStep : 0;
    MoveTo(std::min(m_nDrawProgress + step, target - LogMargin));
}

void DrawProgress::CountAlarmBatch()
{
    MoveTo(std::min(m_nDrawProgress + BatchStep, int(ShareOf(m_nDrawDeviceIndex))));
}

void DrawProgress::MoveTo(double percent)
{
    m_nDrawProgress = std::max(m_nDrawProgress, int(percent));
}
