#include "DPrintLog.h"

#include <QDateTime>
#include <QFileInfo>

#include <cstdarg>

namespace kvl {

DPrintLog* DPrintLog::instance()
{
    static DPrintLog log;
    return &log;
}

void DPrintLog::Open(const QString& path, Level lowestLevel)
{
    const QMutexLocker lock(&m_mutex);
    m_lowestLevel = lowestLevel;
    m_file.close();
    m_file.setFileName(path);
    if (path.isEmpty())
        return;
    // A log may name persons and doors, so a new one is its owner's alone.
    const bool isNew = !m_file.exists();
    // Opening a FIFO to write waits for a reader.
    if (const QFileInfo existing(path); existing.exists() && !existing.isFile())
        qWarning("Cannot write the log %s: it is not a regular file", qUtf8Printable(path));
    else if (!m_file.open(QIODevice::Append | QIODevice::Unbuffered))
        qWarning("Cannot write the log %s: %s", qUtf8Printable(path), qUtf8Printable(m_file.errorString()));
    else if (isNew)
        m_file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

void DPrintLog::Log(const char* file, int line, const char* function, const char* module, int level, const char* format,
                    ...)
{
    if (level < m_lowestLevel)
        return;

    va_list arguments;
    va_start(arguments, format);
    const QString message = QString::vasprintf(format, arguments).simplified(); // A name cannot forge a line.
    va_end(arguments);

    const QByteArray time = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toUtf8();
    const QString origin = QString::asprintf("%s %d [%s] %s:%d %s: ", time.data(), level, module, file, line, function);

    const QMutexLocker lock(&m_mutex);
    if (m_file.isOpen())
        m_file.write((origin + message + '\n').toUtf8());
}

} // namespace kvl
