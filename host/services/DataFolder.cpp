#include "DataFolder.h"

#include "Fleet.h"
#include "site/SiteBuilder.h"
#include "site/SiteFile.h"
#include "store/Store.h"
#include "util/DPrintLog.h"
#include "util/DiskWrites.h"
#include "util/FileReads.h"

#include <QDirIterator>
#include <QScopeGuard>
#include <QSysInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <set>

namespace StandIn {

namespace {

constexpr auto LockName = "ostrel.lock";
constexpr auto StagingName = ".unfinished-site";
/// A lock names a process, a program and a machine, in a line each.
constexpr qint64 MaxLockBytes = 4096;

/// What a lock says of the copy of the program that holds it.
struct LockHolder
{
    qint64 processId = 0;
    QString machine;
};

/// Empty, with the reason, when the lock cannot be read or is not there. A lock that its user may not read is
/// another user's, who may be running the program, and it is never taken for one that can be taken over.
std::optional<LockHolder> ReadLock(const QString& path, QString& problem, bool* forbidden = nullptr)
{
    const FileReads::Content file = FileReads::ReadWhole(path, MaxLockBytes);
    problem = file.problem;
    if (forbidden)
        *forbidden = file.outcome == FileReads::Outcome::Failed;
    if (!file.IsRead())
        return std::nullopt;
    const QList<QByteArray> lines = file.bytes.split('\n');
    bool isNumber = false;
    const qint64 processId = lines.value(0).toLongLong(&isNumber);
    if (isNumber && processId > 0)
        return LockHolder{processId, QString::fromUtf8(lines.value(2))};
    problem = file.bytes.isEmpty() ? "it is empty" : "it names no process";
    return std::nullopt;
}

/// A file that another copy holds locked, as it does from the moment that it made it, even before it has written it.
bool IsHeld(const QByteArray& name)
{
    struct stat target = {};
    if (::stat(name.constData(), &target) != 0 || !S_ISREG(target.st_mode))
        return false;
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool held = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(descriptor);
    return held;
}

/// What the controllers remember, in the folder of a store.
QStringList ControllerFiles(const QDir& folder)
{
    const QDir controllers(folder.filePath(Fleet::FolderName));
    QStringList paths;
    for (const QString& name : controllers.entryList({"[1-9]*.state", "[1-9]*.records"}, QDir::Files))
        paths << controllers.filePath(name);
    return paths;
}

/// What belonged to a store that has been deleted, and would pass for part of the new one.
void RemoveLeftovers(const QDir& folder)
{
    for (const char* suffix : {"-wal", "-shm"})
        QFile::remove(folder.filePath(QString(Store::FileName) + suffix));
    for (const QString& path : ControllerFiles(folder))
        QFile::remove(path);
}

} // namespace

DataFolder::DataFolder(const QString& path, const QString& siteFile, const Progress& progress)
    : m_path(QDir(path).absolutePath())
    , m_lock(QDir(m_path).filePath(LockName))
{
    // A folder that is refused, or a site file that is, leaves no folder behind.
    RefuseAFile();
    std::optional<Site> site;
    if (!HasStore()) {
        RefuseALostStore();
        site = ReadSiteFile(siteFile);
    }
    Lock();
    if (!HasStore()) {
        RefuseALostStore();
        SetUp(site ? *site : ReadSiteFile(siteFile), progress);
    }
}

bool DataFolder::HasStore() const
{
    return QDir(m_path).exists(Store::FileName);
}

void DataFolder::RefuseAFile() const
{
    for (QFileInfo above(m_path); !above.isRoot(); above = QFileInfo(above.absolutePath())) {
        if (above.exists() && !above.isDir())
            Fail(above.filePath() == m_path ? "is a file, not a folder"
                                            : QString("cannot be made, since %1 is a file").arg(above.filePath()));
        if (above.exists())
            return;
    }
}

void DataFolder::Lock()
{
    if (!DiskWrites::MakeFolder(m_path))
        Fail("cannot be written");
    const QString path = QDir(m_path).filePath(LockName);
    const QString unreadable = RemoveAnUnreadableLock(path);
    QString problem;
    const std::optional<LockHolder> left = ReadLock(path, problem);

    // A lock that names a process of this machine that no longer runs this program is taken over.
    m_lock.setStaleLockTime(0);
    if (m_lock.tryLock()) {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        if (!unreadable.isEmpty())
            Log(QString("Took over the lock %1, which could not be read: %2").arg(path, unreadable));
        else if (left)
            Log(QString("Took over the lock %1 of process %2, which no longer runs this program")
                    .arg(path)
                    .arg(left->processId));
        return;
    }
    if (m_lock.error() != QLockFile::LockFailedError)
        Fail("cannot be written");

    const std::optional<LockHolder> holder = ReadLock(path, problem);
    if (holder && !holder->machine.isEmpty() && holder->machine != QSysInfo::machineHostName()) {
        Fail(QString("is in use by process %1 on the machine %2. Once no copy of this program uses the folder, "
                     "delete %3")
                 .arg(holder->processId)
                 .arg(holder->machine, path));
    }
    Fail(holder ? QString("is in use by another running copy of this program, process %1").arg(holder->processId)
                : QString("is in use by another running copy of this program"));
}

QString DataFolder::RemoveAnUnreadableLock(const QString& path) const
{
    // QLockFile never takes over a lock that it cannot read, and waits for ever to read a FIFO.
    const QByteArray name = QFile::encodeName(path);
    struct stat entry = {};
    if (::lstat(name.constData(), &entry) != 0)
        return {};
    QString problem;
    bool forbidden = false;
    if (ReadLock(path, problem, &forbidden))
        return {};
    if (forbidden)
        Fail(QString("cannot be locked, since its lock %1 cannot be read: %2").arg(path, problem));
    if (problem.isEmpty()) // A link to nothing.
        problem = "it leads nowhere";

    if (S_ISDIR(entry.st_mode)) {
        if (::rmdir(name.constData()) != 0)
            Fail(QString("cannot be locked, since %1 is a folder that is not empty").arg(path));
    } else if (IsHeld(name)) {
        Fail("is in use by another running copy of this program");
    } else if (::unlink(name.constData()) != 0 && errno != ENOENT) {
        Fail("cannot be written");
    }
    return problem;
}

void DataFolder::Log(const QString& line) const
{
    // The lock is this program's now, and with it the log.
    kvl::DPrintLog::instance()->Open(QDir(m_path).filePath(LogName));
    kvl::DPrintLog::instance()->Log("DataFolder.cpp", __LINE__, "Lock", "Host", kvl::DPrintLog::Notable, "%s",
                                    qUtf8Printable(line));
}

void DataFolder::RefuseALostStore() const
{
    const QDir folder(m_path);
    const QFileInfo store(folder.filePath(Store::FileName));
    if (store.isSymLink())
        FailStore(QString("it links to %1, which is missing.").arg(store.symLinkTarget()));

    // Only a set-up that was cut off leaves controllers' files beside a store that is still being staged.
    const bool setUpCutOff = QFileInfo::exists(QDir(folder.filePath(StagingName)).filePath(Store::FileName));
    if (!setUpCutOff && !ControllerFiles(folder).isEmpty()) {
        FailStore(QString("it is missing, though the controllers in %1 remember a site. Put it back, or choose an "
                          "empty data folder.")
                      .arg(folder.filePath(Fleet::FolderName)));
    }
}

void DataFolder::SetUp(const Site& site, const Progress& progress) const
{
    QDir staging(QDir(m_path).filePath(StagingName));
    staging.removeRecursively();
    auto cleanUp = qScopeGuard([&] { staging.removeRecursively(); });
    if (!DiskWrites::MakeFolder(staging.path()))
        Fail("cannot be written");

    BuildSite(site, staging.path(), progress);
    // The store was filled without syncs, for speed.
    if (!DiskWrites::SyncFile(staging.filePath(Store::FileName)))
        Fail("cannot be written");
    DiskWrites::SyncFolder(staging.path());

    // From here a staged store tells the next start that the set-up is to be done again.
    cleanUp.dismiss();
    RemoveLeftovers(m_path);
    MoveIn(staging.path());
    staging.removeRecursively();
}

void DataFolder::MoveIn(const QString& staging) const
{
    QStringList names;
    for (QDirIterator files(staging, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        names << QDir(staging).relativeFilePath(files.next());

    // The store comes last, once everything else is on the disk: until it is there, the folder counts as new.
    names.removeOne(Store::FileName);
    std::set<QString> folders;
    for (const QString& name : names)
        folders.insert(Move(staging, name));
    for (const QString& folder : folders)
        DiskWrites::SyncFolder(folder);
    DiskWrites::SyncFolder(Move(staging, Store::FileName));
}

QString DataFolder::Move(const QString& staging, const QString& name) const
{
    const QString target = QDir(m_path).filePath(name);
    const QString folder = QFileInfo(target).path();
    QFile::remove(target);
    if (!DiskWrites::MakeFolder(folder) || !QFile::rename(QDir(staging).filePath(name), target))
        Fail("cannot be written");
    return folder;
}

void DataFolder::Fail(const QString& problem) const
{
    throw std::runtime_error(QString("The data folder %1 %2").arg(m_path, problem).toStdString());
}

void DataFolder::FailStore(const QString& problem) const
{
    const QString store = QDir(m_path).filePath(Store::FileName);
    throw std::runtime_error(QString("Cannot use the store %1: %2").arg(store, problem).toStdString());
}

} // namespace StandIn
