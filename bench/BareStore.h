#pragma once

#include <QStringList>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

/// A statement of SQLite's own interface. An error ends the program.
class BareStatement
{
public:
    BareStatement(sqlite3* connection, const char* sql, const QStringList& values);

    /// The text must stay until the statement has run.
    void Bind(int number, const std::string& text);
    void Bind(int number, int64_t value);
    /// False after the last row, when the statement is ready to run again.
    bool Step();
    const char* Text(int column);

private:
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_handle;
};

/// A second connection to a host's store, as durable and with as much cache as the host's.
class BareStore
{
public:
    explicit BareStore(const QString& dataFolder);

    BareStatement Prepare(const char* sql, const QStringList& values = {}) { return {m_handle.get(), sql, values}; }
    void Run(const char* sql) { Prepare(sql).Step(); }
    /// The first cell of the result.
    QString Value(const char* sql, const QStringList& values = {});

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_handle;
};
