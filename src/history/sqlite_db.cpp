/*
 * Wraps SQLite's C calls so that each failure becomes a false and a latched flag instead of an
 * exception. A statement records any failed prepare, bind or step in m_failed, after which step
 * runs nothing more. run steps to the end and reports that flag. SqliteDb refuses a path that is
 * neither a regular file nor absent before it opens anything.
 */
#include "history/sqlite_db.h"

#include <sqlite3.h>
#include <sys/stat.h>

namespace qc {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
    // A failed prepare may leave a handle or none. Finalizing a null one does nothing in SQLite,
    // and m_failed makes every later step return false.
    if (!db ||
        sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &m_stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        m_failed = true;
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(m_stmt);
}

SqliteStatement& SqliteStatement::bind(int index, std::int64_t value) {
    if (m_stmt && sqlite3_bind_int64(m_stmt, index, value) != SQLITE_OK)
        m_failed = true;
    return *this;
}

// SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive the call.
SqliteStatement& SqliteStatement::bind(int index, std::string_view text) {
    if (m_stmt && sqlite3_bind_text(m_stmt, index, text.data(), static_cast<int>(text.size()),
                                    SQLITE_TRANSIENT) != SQLITE_OK)
        m_failed = true;
    return *this;
}

bool SqliteStatement::step() {
    if (!m_stmt || m_failed)
        return false;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    // SQLITE_DONE is the normal end; any other code latches the failure.
    m_failed = rc != SQLITE_DONE;
    return false;
}

bool SqliteStatement::run() {
    while (step()) {
    }
    return !m_failed;
}

// Reads the current row, so it is meaningful only after step has returned true.
std::int64_t SqliteStatement::integer(int column) const {
    return sqlite3_column_int64(m_stmt, column);
}

std::string SqliteStatement::text(int column) const {
    const auto* bytes = sqlite3_column_text(m_stmt, column);
    // The byte count keeps embedded zero bytes, and a NULL column reads as an empty string.
    return bytes ? std::string(reinterpret_cast<const char*>(bytes),
                               static_cast<std::size_t>(sqlite3_column_bytes(m_stmt, column)))
                 : std::string();
}

namespace {

// SQLite would open a FIFO, a device or a folder in the file's place, and wait in open for a FIFO's
// writer; such a path is refused as a file that cannot be read. An absent file may be created.
bool regularOrAbsent(const std::filesystem::path& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) != 0 || S_ISREG(st.st_mode);
}

} // namespace

SqliteDb::SqliteDb(const std::filesystem::path& file, Mode mode) {
    if (!regularOrAbsent(file))
        return;
    const int flags =
        mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    // SQLite may hand back a handle even when the open fails, hence the close; a null m_db makes
    // open() false.
    if (sqlite3_open_v2(file.c_str(), &m_db, flags, nullptr) != SQLITE_OK) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

SqliteDb::~SqliteDb() {
    sqlite3_close(m_db);
}

bool SqliteDb::exec(const std::string& sql) {
    return m_db && sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqliteDb::busy() const {
    const int code = m_db ? sqlite3_errcode(m_db) : SQLITE_OK;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

// Both a closed connection and a failed step give -1.
std::int64_t SqliteDb::userVersion() {
    SqliteStatement statement(m_db, "PRAGMA user_version");
    return statement.step() ? statement.integer(0) : -1;
}

} // namespace qc
