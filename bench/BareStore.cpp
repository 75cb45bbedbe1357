/*
 * Runs SQL on a host's store through SQLite's own interface, as the floor for the work of the
 * event page. BareStore owns the connection and hands out prepared statements, which must go
 * before it does, as sqlite3_close refuses while one is left. Errors reach Check, which ends the
 * program.
 */
#include "BareStore.h"

#include <sqlite3.h>

namespace {

void Check(int result)
{
    if (result != SQLITE_OK)
        qFatal("SQLite: %s", sqlite3_errstr(result));
}

} // namespace

BareStatement::BareStatement(sqlite3* connection, const char* sql, const QStringList& values)
    : m_handle(nullptr, sqlite3_finalize)
{
    sqlite3_stmt* handle = nullptr;
    Check(sqlite3_prepare_v2(connection, sql, -1, &handle, nullptr));
    m_handle.reset(handle);
    // SQLite numbers parameters from 1. SQLITE_TRANSIENT makes it copy the text, whose buffer is
    // gone after this statement.
    for (int n = 0; n < values.size(); ++n)
        Check(sqlite3_bind_text(handle, n + 1, qUtf8Printable(values[n]), -1, SQLITE_TRANSIENT));
}

void BareStatement::Bind(int number, const std::string& text)
{
    Check(sqlite3_bind_text(m_handle.get(), number, text.data(), text.size(), SQLITE_STATIC));
}

void BareStatement::Bind(int number, int64_t value)
{
    Check(sqlite3_bind_int64(m_handle.get(), number, value));
}

bool BareStatement::Step()
{
    if (sqlite3_step(m_handle.get()) == SQLITE_ROW)
        return true;
    // A failed step ends here too: reset returns the error of the last step, so Check sees it.
    Check(sqlite3_reset(m_handle.get()));
    return false;
}

const char* BareStatement::Text(int column)
{
    return reinterpret_cast<const char*>(sqlite3_column_text(m_handle.get(), column));
}

BareStore::BareStore(const QString& dataFolder)
    : m_handle(nullptr, sqlite3_close)
{
    sqlite3* handle = nullptr;
    Check(sqlite3_open_v2(qUtf8Printable(dataFolder + "/store.db"), &handle, SQLITE_OPEN_READWRITE, nullptr));
    m_handle.reset(handle);
    Run("PRAGMA synchronous = FULL");
    Run("PRAGMA cache_size = -16000");
}

QString BareStore::Value(const char* sql, const QStringList& values)
{
    BareStatement query = Prepare(sql, values);
    return query.Step() ? query.Text(0) : "";
}
