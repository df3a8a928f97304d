#include "history/study_log.h"

#include "history/sqlite_db.h"
#include "history/time_spans.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>
#include <map>

#include <fcntl.h>

namespace qc {

namespace {

// Step n turns a database of user_version n into one of version n + 1. Steps are only ever added.
constexpr std::array<std::string_view, 4> kMigrations = {
    R"(CREATE TABLE days (
           id INTEGER PRIMARY KEY,
           start TEXT NOT NULL UNIQUE -- the day's start moment, YYYY-MM-DD HH:MM:SS
       );
       CREATE TABLE day_events (
           id INTEGER PRIMARY KEY,
           day INTEGER NOT NULL REFERENCES days(id),
           kind TEXT NOT NULL, -- started, paused, continued, resumed, stopped, ended
           at TEXT NOT NULL
       );
       CREATE TABLE lessons (
           day INTEGER NOT NULL REFERENCES days(id),
           lesson INTEGER NOT NULL,
           date TEXT NOT NULL, -- YYYY-MM-DD, the date the lesson began on
           start TEXT NOT NULL,
           seconds INTEGER NOT NULL, -- studied, pauses excluded
           subject TEXT NOT NULL,
           PRIMARY KEY (day, lesson)
       );
       CREATE INDEX lessons_by_date ON lessons(date);)",
    R"(ALTER TABLE lessons ADD COLUMN length INTEGER NOT NULL DEFAULT 0; -- seconds, 0: not known
       CREATE TABLE settings (
           name TEXT PRIMARY KEY,
           value INTEGER NOT NULL
       );)",
    R"(CREATE TABLE away ( -- spans of five minutes or more without input, while a day ran
           start TEXT PRIMARY KEY,
           end TEXT NOT NULL
       );)",
    R"(CREATE TABLE asleep ( -- spans the computer slept through while a day ran
           start TEXT PRIMARY KEY,
           end TEXT NOT NULL
       );)",
};
constexpr std::string_view kDailyGoal = "daily_goal";
constexpr std::string_view kAwayNotCounted = "away_not_counted";
constexpr std::string_view kAwayAfterMinutes = "away_after_minutes";
constexpr auto kSchemaVersion = static_cast<std::int64_t>(kMigrations.size());

constexpr std::array<std::string_view, 6> kEventNames = {"started", "paused",  "continued",
                                                         "resumed", "stopped", "ended"};

std::optional<long long> parseIsoDate(const std::string& text) {
    int year = 0, month = 0, day = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%d%c", &year, &month, &day, &rest) != 3 ||
        !isValidDate(year, month, day))
        return std::nullopt;
    return dayNumber(year, month, day);
}

bool migrate(SqliteDb& db) {
    if (db.userVersion() == kSchemaVersion)
        return true;
    if (!db.exec("BEGIN IMMEDIATE"))
        return false;
    const std::int64_t version = db.userVersion();
    bool ok = version >= 0 && version <= kSchemaVersion;
    for (auto step = version; ok && step < kSchemaVersion; ++step)
        ok = db.exec(std::string(kMigrations[static_cast<std::size_t>(step)]));
    if (ok && db.exec("PRAGMA user_version = " + std::to_string(kSchemaVersion)) && db.exec("COMMIT"))
        return true;
    db.exec("ROLLBACK");
    return false;
}

std::optional<std::int64_t> dayId(SqliteDb& db, const DateTime& dayStart) {
    const std::string start = isoMoment(dayStart);
    if (!db.prepare("INSERT INTO days(start) VALUES(?1) ON CONFLICT(start) DO NOTHING").bind(1, start).run())
        return std::nullopt;
    auto select = db.prepare("SELECT id FROM days WHERE start = ?1");
    if (!select.bind(1, start).step())
        return std::nullopt;
    return select.integer(0);
}

bool writeDay(SqliteDb& db, const DayEntry& entry) {
    const auto day = dayId(db, entry.dayStart);
    return day && db.prepare("INSERT INTO day_events(day, kind, at) VALUES(?1, ?2, ?3)")
                      .bind(1, *day)
                      .bind(2, kEventNames[static_cast<std::size_t>(entry.event)])
                      .bind(3, isoMoment(entry.at))
                      .run();
}

// A lesson written again keeps its longest time, so a clock set back never shortens it.
bool writeLesson(SqliteDb& db, const LoggedLesson& lesson) {
    const auto day = dayId(db, lesson.dayStart);
    return day && db.prepare(R"(INSERT INTO lessons(day, lesson, date, start, seconds, subject, length)
                                VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)
                                ON CONFLICT(day, lesson) DO UPDATE SET
                                    seconds = max(seconds, excluded.seconds),
                                    length = excluded.length,
                                    subject = CASE WHEN subject = '' THEN excluded.subject ELSE subject END)")
                      .bind(1, *day)
                      .bind(2, lesson.lesson)
                      .bind(3, isoDate(lesson.start))
                      .bind(4, isoMoment(lesson.start))
                      .bind(5, std::max(0LL, lesson.seconds))
                      .bind(6, lesson.subject)
                      .bind(7, std::max(0LL, lesson.length))
                      .run();
}

} // namespace

StudyLog::StudyLog(std::filesystem::path file) : m_file(std::move(file)) {}

StudyLog::~StudyLog() = default;

bool StudyLog::record(std::optional<DayEntry> day, std::vector<LoggedLesson> lessons) {
    m_queue.push_back({std::move(day), std::move(lessons)});
    return flush();
}

// Never waits for a lock: a busy file fails at once and the write is tried with the next event.
bool StudyLog::connect() {
    if (m_db)
        return true;
    auto db = std::make_unique<SqliteDb>(m_file, SqliteDb::Mode::ReadWrite);
    // WAL with NORMAL sync keeps every commit across a killed process and needs no sync per commit.
    if (!db->open() || !db->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL") || !migrate(*db)) {
        m_broken = !db->busy();
        return false;
    }
    m_db = std::move(db);
    return true;
}

bool StudyLog::setSetting(std::string_view name, long long value) {
    return connect() && m_db->prepare("INSERT OR REPLACE INTO settings(name, value) VALUES(?1, ?2)")
                            .bind(1, name)
                            .bind(2, static_cast<std::int64_t>(value))
                            .run();
}

bool StudyLog::setDailyGoal(long long lessons) {
    return setSetting(kDailyGoal, lessons);
}

bool StudyLog::setAwayNotCounted(bool on) {
    return setSetting(kAwayNotCounted, on ? 1 : 0);
}

bool StudyLog::setAwayAfterMinutes(long long minutes) {
    return setSetting(kAwayAfterMinutes, minutes);
}

bool StudyLog::recordAway(const DateTime& start, const DateTime& end) {
    return recordSpan("INSERT OR REPLACE INTO away(start, end) VALUES(?1, ?2)", start, end);
}

bool StudyLog::recordAsleep(const DateTime& start, const DateTime& end) {
    return recordSpan("INSERT OR REPLACE INTO asleep(start, end) VALUES(?1, ?2)", start, end);
}

bool StudyLog::recordSpan(std::string_view sql, const DateTime& start, const DateTime& end) {
    m_broken = false;
    const bool stored =
        connect() && m_db->prepare(sql).bind(1, isoMoment(start)).bind(2, isoMoment(end)).run();
    if (!stored && m_db)
        m_broken = !m_db->busy();
    return stored;
}

bool StudyLog::flush() {
    m_broken = false;
    if (!connect())
        return false;
    bool ok = m_db->exec("BEGIN IMMEDIATE");
    for (const Write& write : m_queue) {
        if (ok && write.day)
            ok = writeDay(*m_db, *write.day);
        for (const LoggedLesson& lesson : write.lessons)
            ok = ok && writeLesson(*m_db, lesson);
    }
    if (ok && m_db->exec("COMMIT")) {
        m_queue.clear();
        return true;
    }
    m_broken = !m_db->busy();
    m_db->exec("ROLLBACK");
    m_db.reset(); // opened afresh next time, in case the file was replaced or repaired
    return false;
}

namespace {

// Never over another file: a second restart on one day takes "-2", then "-3", ….
std::optional<std::filesystem::path> renameAside(const std::filesystem::path& file, const DateTime& today) {
    const std::string stem = file.stem().string() + "-" + isoDate(today);
    const std::string extension = file.extension().string();
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path aside = file;
        aside.replace_filename(stem + (n > 1 ? "-" + std::to_string(n) : "") + extension);
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0)
            return aside;
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

namespace {

constexpr std::array<std::string_view, 2> kWalSuffixes = {"-wal", "-shm"};

// The WAL files go with their log: left behind, they would be read into the next file of that name.
void moveWithWal(const std::filesystem::path& from, const std::filesystem::path& to) {
    for (std::string_view suffix : kWalSuffixes) {
        std::error_code ec;
        std::filesystem::rename(from.string() + std::string(suffix), to.string() + std::string(suffix), ec);
    }
}

void removeWithWal(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    for (std::string_view suffix : kWalSuffixes)
        std::filesystem::remove(file.string() + std::string(suffix), ec);
}

// An empty log, whole in its one file once closed: a WAL left behind could not be folded into it.
bool makeEmptyLog(const std::filesystem::path& file) {
    removeWithWal(file); // what an interrupted restart left
    bool made = false;
    {
        StudyLog fresh(file);
        made = fresh.record(std::nullopt, {});
    }
    std::error_code ec;
    if (made && !std::filesystem::exists(file.string() + "-wal", ec) && !ec)
        return true;
    removeWithWal(file);
    return false;
}

} // namespace

// The new log is made first, beside the old one; only then is the old moved aside and the new put
// in its place, so a failure at any step leaves the old file where it was.
std::optional<std::filesystem::path> startNewStudyLog(const std::filesystem::path& file,
                                                      const DateTime& today) {
    const std::filesystem::path fresh = file.string() + ".new";
    if (!makeEmptyLog(fresh))
        return std::nullopt;
    const auto aside = renameAside(file, today);
    if (aside) {
        moveWithWal(file, *aside);
        if (::renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) == 0)
            return aside;
        moveWithWal(*aside, file);
        std::error_code ec;
        std::filesystem::rename(*aside, file, ec);
    }
    removeWithWal(fresh);
    return std::nullopt;
}

namespace {

TimeSpans spansOf(SqliteDb& db, std::string_view sql) {
    TimeSpans spans;
    auto select = db.prepare(sql);
    while (select.step()) {
        const auto start = parseDateTime(select.text(0));
        const auto end = parseDateTime(select.text(1));
        if (start && end)
            spans.emplace_back(toSeconds(*start), toSeconds(*end));
    }
    return united(std::move(spans));
}

// A pause lasts from "paused" to the day's next turn; one left open, to the end of time.
std::map<std::int64_t, TimeSpans> pausesByDay(SqliteDb& db) {
    std::map<std::int64_t, TimeSpans> pauses;
    std::map<std::int64_t, long long> open;
    auto select = db.prepare("SELECT day, kind, at FROM day_events ORDER BY day, id");
    while (select.step()) {
        const auto at = parseDateTime(select.text(2));
        if (!at)
            continue;
        const std::int64_t day = select.integer(0);
        if (const auto found = open.find(day); found != open.end()) {
            pauses[day].emplace_back(found->second, toSeconds(*at));
            open.erase(found);
        }
        if (select.text(1) == kEventNames[static_cast<std::size_t>(DayEvent::Paused)])
            open[day] = toSeconds(*at);
    }
    for (const auto& [day, from] : open)
        pauses[day].emplace_back(from, std::numeric_limits<long long>::max());
    for (auto& [day, spans] : pauses)
        spans = united(std::move(spans));
    return pauses;
}

// The engine counted a lesson's seconds over the wall clock from its start, outside its day's
// pauses; a pause is counted by ticks, so a sleep inside one was counted as study too. Of those
// moments, the ones asleep never count, the ones away only with the option on.
// Away spans came with the third version, sleep with the fourth.
void takeOffLostTime(SqliteDb& db, LogContents& contents, const std::vector<std::int64_t>& days,
                     std::int64_t version) {
    const TimeSpans asleep = version >= 4 ? spansOf(db, "SELECT start, end FROM asleep") : TimeSpans{};
    const TimeSpans away = version >= 3 && contents.awayNotCounted
                               ? without(spansOf(db, "SELECT start, end FROM away"), asleep)
                               : TimeSpans{};
    if (asleep.empty() && away.empty())
        return;
    const auto pauses = pausesByDay(db);
    for (std::size_t i = 0; i < contents.lessons.size(); ++i) {
        LessonRow& row = contents.lessons[i];
        const auto found = pauses.find(days[i]);
        const TimeSpans holes = found == pauses.end() ? TimeSpans{} : without(found->second, asleep);
        const TimeSpans counted = walked(toSeconds(row.start), std::max(0LL, row.seconds), holes);
        row.asleep = lengthOf(within(counted, asleep));
        row.away = lengthOf(within(counted, away));
        row.seconds = std::max(0LL, row.seconds - row.asleep - row.away);
    }
}

} // namespace

namespace {

std::optional<std::int64_t> settingOf(SqliteDb& db, std::string_view name) {
    auto select = db.prepare("SELECT value FROM settings WHERE name = ?1");
    if (!select.bind(1, name).step())
        return std::nullopt;
    return select.integer(0);
}

// Settings came with the second version.
void readChoices(SqliteDb& db, std::int64_t version, LogContents& contents) {
    if (version < 2)
        return;
    contents.dailyGoal = settingOf(db, kDailyGoal);
    contents.awayNotCounted = settingOf(db, kAwayNotCounted).value_or(0) != 0;
    if (const auto after = settingOf(db, kAwayAfterMinutes); after && *after > 0)
        contents.awayAfterMinutes = *after;
}

// Lengths came with the second version; a first-version file is read as it is.
bool readLessons(SqliteDb& db, std::int64_t version, LogContents& contents) {
    auto select =
        db.prepare(version >= 2 ? "SELECT date, seconds, subject, lesson, start, length, day FROM lessons"
                                : "SELECT date, seconds, subject, lesson, start, 0, day FROM lessons");
    std::vector<std::int64_t> days; // the day each lesson belongs to, by its place
    while (select.step()) {
        const auto day = parseIsoDate(select.text(0));
        const auto start = parseDateTime(select.text(4));
        if (!day || !start)
            continue;
        contents.lessons.push_back(
            {*day, select.integer(1), select.text(2), select.integer(3), *start, select.integer(5)});
        days.push_back(select.integer(6));
    }
    if (select.failed())
        return false;
    takeOffLostTime(db, contents, days, version);
    return true;
}

LogContents readLog(const std::filesystem::path& file, bool withLessons) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return {};
    SqliteDb db(file, SqliteDb::Mode::ReadOnly);
    const std::int64_t version = db.open() ? db.userVersion() : -1;
    if (version < 0)
        return {LogContents::State::Unreadable, {}};
    if (version > kSchemaVersion)
        return {LogContents::State::Newer, {}};
    LogContents contents;
    if (version == 0)
        return contents;
    readChoices(db, version, contents);
    if (withLessons && !readLessons(db, version, contents))
        return {LogContents::State::Unreadable, {}};
    return contents;
}

} // namespace

LogContents readStudyLog(const std::filesystem::path& file) {
    return readLog(file, true);
}

LogContents readStudyLogChoices(const std::filesystem::path& file) {
    return readLog(file, false);
}

} // namespace qc
