#pragma once
// Reads a study log back with plain SQL, the way someone inspecting the file would.
#include "history/sqlite_db.h"

#include <string>
#include <vector>

namespace qc::test {

// Every row of a query, its columns joined by "|".
inline std::vector<std::string> rowsOf(const std::filesystem::path& file, const std::string& sql,
                                       int columns) {
    SqliteDb db(file, SqliteDb::Mode::ReadOnly);
    auto select = db.prepare(sql);
    std::vector<std::string> rows;
    while (select.step()) {
        std::string row;
        for (int column = 0; column < columns; ++column)
            row += (column ? "|" : "") + select.text(column);
        rows.push_back(row);
    }
    return rows;
}

inline std::vector<std::string> lessonsOf(const std::filesystem::path& file) {
    return rowsOf(file,
                  "SELECT days.start, lesson, date, lessons.start, seconds, subject FROM lessons "
                  "JOIN days ON days.id = lessons.day ORDER BY days.start, lesson",
                  6);
}

inline std::vector<std::string> eventsOf(const std::filesystem::path& file) {
    return rowsOf(file,
                  "SELECT days.start, kind, at FROM day_events JOIN days ON days.id = day_events.day "
                  "ORDER BY day_events.id",
                  3);
}

} // namespace qc::test
