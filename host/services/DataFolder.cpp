#include "DataFolder.h"

#include "Fleet.h"
#include "site/SiteBuilder.h"
#include "site/SiteFile.h"
#include "store/Store.h"
#include "util/DiskWrites.h"

#include <QDirIterator>
#include <QScopeGuard>

#include <optional>
#include <set>

namespace StandIn {

namespace {

constexpr auto LockName = "ostrel.lock";
constexpr auto StagingName = ".unfinished-site";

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
    m_lock.setStaleLockTime(0);
    if (DiskWrites::MakeFolder(m_path) && m_lock.tryLock()) {
        QFile::setPermissions(QDir(m_path).filePath(LockName), QFile::ReadOwner | QFile::WriteOwner);
        return;
    }
    Fail(m_lock.error() == QLockFile::LockFailedError ? "is in use by another running copy of this program"
                                                      : "cannot be written");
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
