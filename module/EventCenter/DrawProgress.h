#pragma once

#include <cstdint>

/// The percentage of a record extraction. Each controller has an equal share, and its card records take four fifths
/// of that. Nobody knows how many logs and alarms will follow, so each batch of them is a small step towards the end.
class DrawProgress
{
public:
    explicit DrawProgress(int deviceCount = 1)
        : m_nDrawDeviceCount(deviceCount)
    {
    }

    int Percent() const { return m_nDrawProgress; }

    void AddDevice() { ++m_nDrawDeviceCount; }
    void NextDevice();
    void CountCards(int received, uint32_t total);
    void CountLogBatch();
    void CountAlarmBatch();

private:
    double ShareOf(int devices) const { return double(devices) / m_nDrawDeviceCount * 100; }

    int m_nDrawDeviceCount;
    int m_nDrawDeviceIndex = 1;
    int m_nDrawProgress = 0;
};
