#include "DataFolder.h"

#include "Fleet.h"
#include "site/SiteBuilder.h"
#include "site/SiteFile.h"
#include "store/Store.h"

#include <QDirIterator>
#include <QScopeGuard>

namespace StandIn {

namespace {

constexpr auto LockName = "ostrel.lock";
constexpr auto StagingName = ".unfinished-site";

/// What belonged to a store that has been deleted, and would pass for part of the new one.
void RemoveLeftovers(const QDir& folder)
{
    for (const char* suffix : {"-wal", "-shm"})
        QFile::remove(folder.filePath(QString(Store::FileName) + suffix));

    QDir controllers(folder.filePath(Fleet::FolderName));
    for (const QString& name : controllers.entryList({"[1-9]*.state", "[1-9]*.records"}, QDir::Files))
        controllers.remove(name);
}

} // namespace

DataFolder::DataFolder(const QString& path, const QString& siteFile)
    : m_path(QDir(path).absolutePath())
    , m_lock(QDir(m_path).filePath(LockName))
{
    Lock();
    if (!QDir(m_path).exists(Store::FileName))
        SetUp(siteFile);
}

void DataFolder::Lock()
{
    m_lock.setStaleLockTime(0);
    if (QDir().mkpath(m_path) && m_lock.tryLock())
        return;
    Fail(m_lock.error() == QLockFile::LockFailedError ? "is in use by another running copy of this program"
                                                      : "cannot be written");
}

void DataFolder::SetUp(const QString& siteFile) const
{
    const Site site = ReadSiteFile(siteFile);

    QDir staging(QDir(m_path).filePath(StagingName));
    staging.removeRecursively();
    const auto cleanUp = qScopeGuard([&] { staging.removeRecursively(); });
    if (!staging.mkpath(staging.path()))
        Fail("cannot be written");

    BuildSite(site, staging.path());
    RemoveLeftovers(m_path);
    MoveIn(staging.path());
}

void DataFolder::MoveIn(const QString& staging) const
{
    QStringList names;
    for (QDirIterator files(staging, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        names << QDir(staging).relativeFilePath(files.next());

    // The store comes last: until it is there, the folder counts as new.
    names.removeOne(Store::FileName);
    names << Store::FileName;

    for (const QString& name : names) {
        const QString target = QDir(m_path).filePath(name);
        QDir().mkpath(QFileInfo(target).path());
        QFile::remove(target);
        if (!QFile::rename(QDir(staging).filePath(name), target))
            Fail("cannot be written");
    }
}

void DataFolder::Fail(const QString& problem) const
{
    throw std::runtime_error(QString("The data folder %1 %2").arg(m_path, problem).toStdString());
}

} // namespace StandIn
