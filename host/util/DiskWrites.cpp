/*
 * Replaces files by way of QSaveFile, which writes beside the target and renames at the end.
 * Replace() makes the folder, writes the bytes and hands over to Commit(), which also serves
 * callers that fill a QSaveFile themselves. Both report their steps to one shared probe, which a
 * mutex guards.
 */
#include "DiskWrites.h"

#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

namespace DiskWrites {

namespace {

constexpr mode_t PrivateFolder = 0700;
constexpr QFileDevice::Permissions PrivateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

std::mutex g_probeMutex;
Probe g_probe;

void Watch(Step step, const QSaveFile& file)
{
    Probe probe;
    {
        // The probe is copied under the lock and called outside it, so it may call SetProbe()
        // itself without a deadlock.
        const std::lock_guard lock(g_probeMutex);
        probe = g_probe;
    }
    if (probe)
        probe(step, file.handle(), file.fileName());
}

bool Sync(const QString& path, int flags)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    // close() comes first in the expression, so it runs even after a failed fsync().
    return ::close(descriptor) == 0 && synced;
}

} // namespace

bool Replace(const QString& path, const QByteArray& bytes)
{
    const bool isNew = !QFileInfo::exists(path);
    QSaveFile file(path);
    if (!MakeFolder(QFileInfo(path).absolutePath()) || !file.open(QIODevice::WriteOnly))
        return false;
    if (isNew && !file.setPermissions(PrivateFile))
        return false;
    Watch(Step::Write, file);
    return file.write(bytes) == bytes.size() && Commit(file);
}

bool Commit(QSaveFile& file)
{
    Watch(Step::Flush, file);
    if (file.error() != QFileDevice::NoError || !file.flush())
        return false;
    Watch(Step::Sync, file);
    if (::fsync(file.handle()) != 0 || !file.commit())
        return false;
    // The rename is an entry in the folder, so the folder is synced after it. No result is taken,
    // as the file has already been replaced.
    SyncFolder(QFileInfo(file.fileName()).absolutePath());
    return true;
}

bool MakeFolder(const QString& path)
{
    const QFileInfo folder(path);
    if (folder.isDir())
        return true;
    const QString above = QFileInfo(folder.absoluteFilePath()).absolutePath();
    // The root is its own parent, which ends the recursion.
    if (above == folder.absoluteFilePath() || !MakeFolder(above))
        return false;
    // Another thread may have made it meanwhile.
    if (::mkdir(QFile::encodeName(folder.absoluteFilePath()).constData(), PrivateFolder) != 0)
        return errno == EEXIST && QFileInfo(path).isDir();
    SyncFolder(above);
    return true;
}

bool SyncFile(const QString& path)
{
    return Sync(path, O_RDONLY);
}

void SyncFolder(const QString& path)
{
    Sync(path, O_RDONLY | O_DIRECTORY);
}

void SetProbe(Probe probe)
{
    const std::lock_guard lock(g_probeMutex);
    g_probe = std::move(probe);
}

} // namespace DiskWrites
