#pragma once

#include <cstdint>

/// The percentage of a record extraction, which never goes back. Each controller has an equal share, and its card
/// records take four fifths of that. Nobody knows how many logs and alarms will follow, so each batch of them is a
/// small step towards the end.
class DrawProgress
{
public:
    explicit DrawProgress(int deviceCount = 1)
        : m_nDrawDeviceCount(deviceCount)
    {
    }

    int Percent() const { return m_nDrawProgress; }

    /// The work has changed: from here on, this many controllers, the current one first, share what is left.
    void Rescale(int devicesLeft);
    void NextDevice();
    void CountCards(int received, uint32_t total);
    void CountLogBatch();
    void CountAlarmBatch();

private:
    double ShareOf(int devices) const { return m_floor + double(devices) / m_nDrawDeviceCount * (100 - m_floor); }
    void MoveTo(double percent);

    int m_nDrawDeviceCount;
    int m_nDrawDeviceIndex = 1;
    int m_nDrawProgress = 0;
    int m_floor = 0; ///< Where the shares begin.
};
