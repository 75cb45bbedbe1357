#pragma once

#include <QLockFile>
#include <QString>

namespace StandIn {

/// A data folder that holds a store, and that no other program uses for as long as this object lives.
class DataFolder
{
public:
    /// A folder without a store is set up from the site file, completely or not at all, unless its controllers
    /// remember a site: then the store has been lost, and the folder is refused untouched. Throws std::runtime_error.
    DataFolder(const QString& path, const QString& siteFile);

    const QString& Path() const { return m_path; }

private:
    void Lock();
    void RefuseALostStore() const;
    void SetUp(const QString& siteFile) const;
    void MoveIn(const QString& staging) const;
    /// Answers the folder that the file went to.
    QString Move(const QString& staging, const QString& name) const;
    [[noreturn]] void Fail(const QString& problem) const;
    [[noreturn]] void FailStore(const QString& problem) const;

    QString m_path;
    QLockFile m_lock;
};

} // namespace StandIn
