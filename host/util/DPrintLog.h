#pragma once

#include <QFile>
#include <QMutex>

#include <atomic>

namespace kvl {

/// The client's log file. Safe from any thread.
class DPrintLog
{
public:
    enum Level { Trace = 4, Notable = 6 };

    static DPrintLog* instance();

    /// Appends to this file from now on, and drops lines below the level. An empty path turns the log off.
    void Open(const QString& path, Level lowestLevel = Notable);

    void Log(const char* file, int line, const char* function, const char* module, int level, const char* format, ...)
        Q_ATTRIBUTE_FORMAT_PRINTF(7, 8);

private:
    QMutex m_mutex;
    QFile m_file;
    std::atomic<int> m_lowestLevel{Notable};
};

} // namespace kvl
