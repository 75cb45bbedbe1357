#include "Database.h"

#include "Schema.h"
#include "Texts.h"

#include <QFile>
#include <QScopedValueRollback>

#include <SQLiteCpp/Transaction.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace StandIn {

namespace {

constexpr auto BusyTimeoutMs = static_cast<int>(Database::Patience.count());
/// The connection is only ever used under the lock of Hold(), so SQLite need not take its own on every call.
constexpr int OwnLocking = SQLITE_OPEN_NOMUTEX;

std::mutex g_probeMutex;
std::function<void()> g_commitProbe;

void WatchCommit()
{
    std::function<void()> probe;
    {
        const std::lock_guard lock(g_probeMutex);
        probe = g_commitProbe;
    }
    if (probe)
        probe();
}

std::string_view TextOf(sqlite3_value* value)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return text ? std::string_view(text, sqlite3_value_bytes(value)) : std::string_view();
}

void SqlContains(sqlite3_context* context, int /*count*/, sqlite3_value** arguments)
{
    sqlite3_result_int(context, ContainsKeyword(TextOf(arguments[0]), TextOf(arguments[1])));
}

void SqlDecimalCard(sqlite3_context* context, int /*count*/, sqlite3_value** arguments)
{
    const std::string shown = DecimalCardNumber(TextOf(arguments[0]));
    sqlite3_result_text(context, shown.data(), static_cast<int>(shown.size()), SQLITE_TRANSIENT);
}

/// SQLite says of a file that it may not read only that it cannot open it.
void CheckReadable(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0 && (errno == EACCES || errno == EPERM))
        throw std::runtime_error("its user may not read it");
    if (descriptor >= 0)
        ::close(descriptor);
}

std::unique_ptr<SQLite::Database> OpenChecked(const QString& path)
{
    CheckReadable(path);
    // Closing a connection folds a log that was left behind into the file, which a refused store must be spared.
    const int hasLog = QFile::exists(path + "-wal");
    auto connection =
        std::make_unique<SQLite::Database>(path.toStdString(), SQLite::OPEN_READWRITE | OwnLocking, BusyTimeoutMs);
    sqlite3_db_config(connection->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, hasLog, nullptr);
    // SQLite opens a file that it may not write for reading alone, and then refuses every change.
    if (sqlite3_db_readonly(connection->getHandle(), "main") == 1)
        throw std::runtime_error("its user may read it but not write it, so no change could be stored");
    CheckSchema(*connection);
    sqlite3_db_config(connection->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    UpgradeSchema(*connection);
    return connection;
}

std::unique_ptr<SQLite::Database> CreateNew(const QString& path)
{
    // SQLite would make the file readable by all, and gives its log and shared memory the file's permissions.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0 || ::close(descriptor) != 0)
        throw std::runtime_error(std::strerror(errno));
    auto connection = std::make_unique<SQLite::Database>(path.toStdString(),
                                                         SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | OwnLocking);
    connection->exec("PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY");
    CreateSchema(*connection);
    return connection;
}

} // namespace

Database::Database(const QString& path, Mode mode, ErrorHandler onError)
    : m_onError(std::move(onError))
    , m_path(path.toStdString())
{
    try {
        m_connection = mode == Create ? CreateNew(path) : OpenChecked(path);
        m_connection->exec("PRAGMA foreign_keys = ON; PRAGMA cache_size = -16000");
        m_connection->createFunction("contains", 2, true, nullptr, SqlContains);
        m_connection->createFunction("decimal_card", 1, true, nullptr, SqlDecimalCard);
        if (mode == Open)
            MakeDurable();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("Cannot use the store " + path.toStdString() + ": " + error.what());
    }
}

void Database::MakeDurable()
{
    const Lock lock = Hold();
    m_connection->exec("PRAGMA synchronous = FULL; PRAGMA journal_mode = WAL");
}

bool Database::Write(const std::function<bool()>& change)
{
    bool written = false;
    Guarded([&] { written = Commit(change); });
    return written;
}

bool Database::WriteAccount(const std::function<bool()>& change)
{
    const Lock lock = Hold();
    const QScopedValueRollback isAccount(m_isAccount, true);
    return Write(change);
}

bool Database::Commit(const std::function<bool()>& change)
{
    if (!m_writing)
        CountTowardsLockOut();
    const QScopedValueRollback writing(m_writing, true);
    SQLite::Transaction transaction(*m_connection, SQLite::TransactionBehavior::IMMEDIATE);
    const int changesBefore = m_connection->getTotalChanges();
    if (!change())
        return false;

    const bool changed = m_connection->getTotalChanges() != changesBefore;
    if (changed && !m_isAccount && m_writesUntilRefusal > 0 && --m_writesUntilRefusal == 0)
        return false;
    if (changed)
        WatchCommit();
    transaction.commit();
    return true;
}

bool Database::Guarded(const std::function<void()>& work)
{
    const Lock lock = Hold();
    try {
        work();
        return true;
    } catch (const SQLite::Exception& error) {
        if (m_writing)
            throw;
        m_onError(error.what());
        const int code = error.getErrorCode() & 0xff;
        if (m_onTrouble && (code == SQLITE_FULL || code == SQLITE_READONLY))
            m_onTrouble(code == SQLITE_FULL ? Trouble::DiskFull : Trouble::ReadOnly);
        return false;
    }
}

SQLite::Statement& Database::Prepared(std::string_view sql)
{
    auto known = m_statements.find(sql);
    if (known == m_statements.end()) {
        const std::string text(sql);
        known = m_statements.try_emplace(text, *m_connection, text).first;
    }
    known->second.tryReset();
    return known->second;
}

void Database::StopGrowing()
{
    const Lock lock = Hold();
    const int64_t pages = m_connection->execAndGet("PRAGMA page_count").getInt64();
    m_connection->exec("PRAGMA max_page_count = " + std::to_string(pages));
}

void Database::RefuseWrite(int n)
{
    const Lock lock = Hold();
    m_writesUntilRefusal = n;
}

void Database::LockOut(int n, std::chrono::milliseconds patience)
{
    const Lock lock = Hold();
    m_writesUntilLockOut = n;
    m_lockOutPatience = patience;
    if (n == 0 && m_lockHolder) {
        m_lockHolder->exec("ROLLBACK");
        m_lockHolder.reset();
        m_connection->setBusyTimeout(BusyTimeoutMs);
    }
}

bool Database::IsLockedOut()
{
    const Lock lock = Hold();
    return m_lockHolder != nullptr;
}

void Database::CountTowardsLockOut()
{
    if (m_writesUntilLockOut == 0 || --m_writesUntilLockOut != 0)
        return;
    m_lockHolder = std::make_unique<SQLite::Database>(m_path, SQLite::OPEN_READWRITE);
    m_lockHolder->exec("BEGIN IMMEDIATE");
    m_connection->setBusyTimeout(static_cast<int>(m_lockOutPatience.count()));
}

void Database::SetCommitProbe(std::function<void()> probe)
{
    const std::lock_guard lock(g_probeMutex);
    g_commitProbe = std::move(probe);
}

bool Database::IsRefusalPending()
{
    const Lock lock = Hold();
    return m_writesUntilRefusal > 0;
}

} // namespace StandIn
