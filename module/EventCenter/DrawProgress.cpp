#include "DrawProgress.h"

#include <algorithm>

namespace {

constexpr int CardShare = 80;
constexpr int BatchStep = 3;
// Logs leave the last percents of a controller's share to its alarms.
constexpr int LogStepMargin = 5;
constexpr int LogMargin = 2;

} // namespace

void DrawProgress::NextDevice()
{
    m_nDrawProgress = int(ShareOf(m_nDrawDeviceIndex++));
}

void DrawProgress::CountCards(int received, uint32_t total)
{
    if (total != 0)
        m_nDrawProgress =
            int(double(received) / total * CardShare / m_nDrawDeviceCount + ShareOf(m_nDrawDeviceIndex - 1));
}

void DrawProgress::CountLogBatch()
{
    const int target = int(ShareOf(m_nDrawDeviceIndex));
    if (m_nDrawProgress < target - LogStepMargin)
        m_nDrawProgress += BatchStep;
    m_nDrawProgress = std::min(m_nDrawProgress, target - LogMargin);
}

void DrawProgress::CountAlarmBatch()
{
    m_nDrawProgress = std::min(m_nDrawProgress + BatchStep, int(ShareOf(m_nDrawDeviceIndex)));
}
