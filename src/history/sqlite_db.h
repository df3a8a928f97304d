#pragma once
// A thin owner of an SQLite connection and its statements: every call reports success as a bool and
// never throws, so a failed write can simply be tried again later.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace qc {

class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool valid() const { return m_stmt != nullptr; }
    SqliteStatement& bind(int index, std::int64_t value);
    SqliteStatement& bind(int index, std::string_view text);
    // True while a row is there to read; false at the end or on an error (see failed()).
    bool step();
    // Runs to the end; true when nothing failed.
    bool run();
    bool failed() const { return m_failed; }
    std::int64_t integer(int column) const;
    std::string text(int column) const;

private:
    sqlite3_stmt* m_stmt = nullptr;
    bool m_failed = false;
};

class SqliteDb {
public:
    enum class Mode { ReadOnly, ReadWrite };
    // Opens only a regular file (or creates an absent one in ReadWrite); else open() is false.
    SqliteDb(const std::filesystem::path& file, Mode mode);
    ~SqliteDb();
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    bool open() const { return m_db != nullptr; }
    // One or more statements without results.
    bool exec(const std::string& sql);
    SqliteStatement prepare(std::string_view sql) { return SqliteStatement(m_db, sql); }
    // The last call failed because another connection holds the file: worth trying again later.
    bool busy() const;
    // PRAGMA user_version; -1 when the file cannot be read as a database.
    std::int64_t userVersion();

private:
    sqlite3* m_db = nullptr;
};

} // namespace qc
