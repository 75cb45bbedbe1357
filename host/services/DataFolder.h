#pragma once

#include <QLockFile>
#include <QString>

#include <functional>

namespace StandIn {

struct Site;

/// A data folder that holds a store, and that no other program uses for as long as this object lives.
class DataFolder
{
public:
    /// Told, on the thread that makes the folder, what share of a set-up is done: from 0 to 1.
    using Progress = std::function<void(double done)>;

    /// A folder without a store is set up from the site file, completely or not at all, unless its controllers
    /// remember a site: then the store has been lost, and the folder is refused untouched. A site file that is
    /// refused leaves the folder as it was, and makes none. Throws std::runtime_error.
    DataFolder(const QString& path, const QString& siteFile, const Progress& progress = {});

    const QString& Path() const { return m_path; }

    /// The log of the program that uses the folder.
    static constexpr auto LogName = "ostrel.log";

private:
    bool HasStore() const;
    void RefuseAFile() const;
    void Lock();
    /// Removes a lock that cannot be read, unless a copy that is starting holds it, and answers why it could not be
    /// read; an empty text when there is no such lock.
    QString RemoveAnUnreadableLock(const QString& path) const;
    void Log(const QString& line) const;
    void RefuseALostStore() const;
    void SetUp(const Site& site, const Progress& progress) const;
    void MoveIn(const QString& staging) const;
    /// Answers the folder that the file went to.
    QString Move(const QString& staging, const QString& name) const;
    [[noreturn]] void Fail(const QString& problem) const;
    [[noreturn]] void FailStore(const QString& problem) const;

    QString m_path;
    QLockFile m_lock;
};

} // namespace StandIn
