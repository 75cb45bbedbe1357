#pragma once

#include <QString>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <variant>

namespace StandIn {

/// The current row of a query, read from left to right.
class Row
{
public:
    explicit Row(const SQLite::Statement& statement)
        : m_statement(statement)
    {
    }

    template<class T>
    T Next()
    {
        const SQLite::Column column = m_statement.getColumn(m_column++);
        if constexpr (std::is_same_v<T, std::string>)
            return column.getString();
        else if constexpr (std::is_same_v<T, QString>)
            return QString::fromStdString(column.getString());
        else
            return static_cast<T>(column.getInt64());
    }

    template<class... T>
    void Read(T&... fields)
    {
        ((fields = Next<T>()), ...);
    }

private:
    const SQLite::Statement& m_statement;
    int m_column = 0;
};

/// The one connection to the store, which the threads take in turns. Values reach SQL only as bound parameters.
///
/// Only the constructor throws. A statement that fails inside Write() undoes the whole write; outside, it finds
/// nothing. Either way the reason goes to the error handler.
class Database
{
public:
    enum Mode {
        Open,
        Create, ///< For filling a new file quickly: nothing is safe from a crash before MakeDurable().
    };
    using Lock = std::unique_lock<std::recursive_mutex>;
    using Values = std::vector<std::variant<int64_t, std::string>>;
    using ErrorHandler = std::function<void(const char* reason)>;
    /// What keeps every write out until someone sees to the disk or the file.
    enum class Trouble { DiskFull, ReadOnly };
    /// Called on the writing thread, holding the store, after the error handler.
    using TroubleHandler = std::function<void(Trouble)>;
    /// How long a write waits for a lock that another connection holds before it fails.
    static constexpr std::chrono::milliseconds Patience{2000};

    /// Throws std::runtime_error, and leaves the files as they are, when they are damaged, of a newer schema, or may be
    /// read but not written.
    Database(const QString& path, Mode mode, ErrorHandler onError);

    /// Before the first write.
    void SetTroubleHandler(TroubleHandler onTrouble) { m_onTrouble = std::move(onTrouble); }

    void MakeDurable();

    /// Keeps other threads out across several calls.
    Lock Hold() { return Lock(m_mutex); }

    /// Runs the change as one transaction, which it can call off by answering false. True once it is on disk.
    bool Write(const std::function<bool()>& change);

    /// A write that keeps the store's own account of what is under way, and which RefuseWrite() does not count.
    bool WriteAccount(const std::function<bool()>& change);

    /// A write of one statement, whether or not it finds a row to change.
    template<class... Args>
    bool WriteOne(std::string_view sql, const Args&... args)
    {
        return Write([&] { return Execute(sql, args...) >= 0; });
    }

    /// Only inside Write(). Answers the number of rows changed.
    template<class... Args>
    int Execute(std::string_view sql, const Args&... args)
    {
        return Bound(sql, args...).exec();
    }

    template<class... Args>
    bool ForEach(std::string_view sql, const std::function<void(Row)>& visit, const Args&... args)
    {
        return Guarded([&] {
            SQLite::Statement& statement = Bound(sql, args...);
            while (statement.executeStep())
                visit(Row(statement));
        });
    }

    template<class Reader, class... Args>
    auto Select(std::string_view sql, Reader read, const Args&... args)
    {
        std::vector<std::invoke_result_t<Reader, Row>> records;
        const auto append = [&](Row row) { records.push_back(read(row)); };
        ForEach(sql, append, args...);
        return records;
    }

    template<class... Args>
    std::vector<int64_t> Numbers(std::string_view sql, const Args&... args)
    {
        const auto read = [](Row row) { return row.Next<int64_t>(); };
        return Select(sql, read, args...);
    }

    template<class... Args>
    std::optional<int64_t> Number(std::string_view sql, const Args&... args)
    {
        const std::vector<int64_t> numbers = Numbers(sql, args...);
        return numbers.empty() ? std::nullopt : std::optional(numbers.front());
    }

    /// Lets the file grow no more, so that a write that needs another page fails as it does on a full disk. For tests.
    void StopGrowing();

    /// Refuses the n-th write from now that would change something; 0 calls that off.
    void RefuseWrite(int n);
    bool IsRefusalPending();

    /// From the n-th write from now on, counting every write, a second connection to the file holds its write lock, as
    /// another program that had begun an immediate transaction would. That write and each after it wait `patience` for
    /// the lock and then fail as SQLite fails them; reads go on. 0 lets go. For tests.
    void LockOut(int n, std::chrono::milliseconds patience = Patience);
    /// True while the second connection holds the lock.
    bool IsLockedOut();

    /// Sees each write that changes something just before it is committed, on the writing thread, in every store of
    /// the process. It lets a test end the program there. An empty probe ends the watching.
    static void SetCommitProbe(std::function<void()> probe);

private:
    template<class... Args>
    SQLite::Statement& Bound(std::string_view sql, const Args&... args)
    {
        SQLite::Statement& statement = Prepared(sql);
        [[maybe_unused]] int position = 0;
        (Bind(statement, position, args), ...);
        return statement;
    }

    template<class T>
    static void Bind(SQLite::Statement& statement, int& position, const T& value)
    {
        if constexpr (std::is_same_v<T, Values>) {
            for (const auto& each : value)
                std::visit([&](const auto& held) { Bind(statement, position, held); }, each);
        } else if constexpr (std::is_same_v<T, std::string>) {
            statement.bind(++position, value);
        } else if constexpr (std::is_same_v<T, QString>) {
            statement.bind(++position, value.toStdString());
        } else {
            statement.bind(++position, static_cast<int64_t>(value));
        }
    }

    SQLite::Statement& Prepared(std::string_view sql);
    bool Guarded(const std::function<void()>& work);
    bool Commit(const std::function<bool()>& change);
    void CountTowardsLockOut();

    std::recursive_mutex m_mutex;
    std::unique_ptr<SQLite::Database> m_connection;
    std::map<std::string, SQLite::Statement, std::less<>> m_statements;
    ErrorHandler m_onError;
    TroubleHandler m_onTrouble;
    bool m_writing = false;
    bool m_isAccount = false;
    int m_writesUntilRefusal = 0;
    std::string m_path;
    int m_writesUntilLockOut = 0;
    std::chrono::milliseconds m_lockOutPatience = Patience;
    std::unique_ptr<SQLite::Database> m_lockHolder; ///< The other connection, while it holds the lock.
};

} // namespace StandIn
