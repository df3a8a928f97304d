#pragma once
// The study log, StudyLog.db beside ok.ini: every lesson studied and every turn of the day. SQLite in
// WAL mode, one short transaction per event. A write that fails (a full disk, the file locked) stays
// queued in memory and goes out with the next event; the day itself lives in ok.ini and never
// depends on the log.
#include "settings/date_time.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qc {

class SqliteDb;

inline constexpr std::string_view kStudyLogFile = "StudyLog.db";
// Minutes without input that make a span away from the desk, until the user chooses otherwise.
inline constexpr long long kDefaultAwayMinutes = 5;

// What the user is told when the log cannot be written.
inline std::string logNotStoredMessage(const std::filesystem::path& file) {
    return "无法保存学习记录文件：" + file.string();
}

enum class DayEvent { Started, Paused, Continued, Resumed, Stopped, Ended };

struct DayEntry {
    DayEvent event = DayEvent::Started;
    DateTime dayStart; // the day's start moment as ok.ini holds it: one day, however often resumed
    DateTime at;
};

struct LoggedLesson {
    DateTime dayStart;
    long long lesson = 1;
    DateTime start;        // when the lesson began; its date is the date it counts on
    long long seconds = 0; // studied, pauses excluded
    std::string subject;   // the plan's work of that date: a subject, "总复习", "休息日", or empty
    long long length = 0;  // the lesson's whole length in seconds
};

class StudyLog {
public:
    explicit StudyLog(std::filesystem::path file);
    ~StudyLog();
    StudyLog(const StudyLog&) = delete;
    StudyLog& operator=(const StudyLog&) = delete;

    // One event: the day's entry, if any, and the lessons it brings up to date, in one transaction
    // together with every earlier write that failed. A lesson written again keeps its longest time.
    // False when the write failed; it then stays queued.
    [[nodiscard]] bool record(std::optional<DayEntry> day, std::vector<LoggedLesson> lessons);
    std::size_t queued() const { return m_queue.size(); }
    // "每日目标", in lessons, "离开电脑时不计入学习时间" and the minutes without input that count as
    // away; stored at once, not queued.
    [[nodiscard]] bool setDailyGoal(long long lessons);
    [[nodiscard]] bool setAwayNotCounted(bool on);
    [[nodiscard]] bool setAwayAfterMinutes(long long minutes);
    // A span without input; a later call with the same start replaces its end. False when it was
    // not stored; broken() then tells a busy file from a lasting failure.
    [[nodiscard]] bool recordAway(const DateTime& start, const DateTime& end);
    // A span the computer slept through (suspended, its lid closed), recorded as recordAway does.
    [[nodiscard]] bool recordAsleep(const DateTime& start, const DateTime& end);
    // The last write failed for another reason than a busy file: damaged, unwritable, not a file.
    bool broken() const { return m_broken; }
    const std::filesystem::path& file() const { return m_file; }

private:
    struct Write {
        std::optional<DayEntry> day;
        std::vector<LoggedLesson> lessons;
    };
    bool connect();
    [[nodiscard]] bool flush();
    [[nodiscard]] bool setSetting(std::string_view name, long long value);
    [[nodiscard]] bool recordSpan(std::string_view sql, const DateTime& start, const DateTime& end);

    std::filesystem::path m_file;
    std::unique_ptr<SqliteDb> m_db;
    std::vector<Write> m_queue;
    bool m_broken = false;
};

// A lesson as the statistics see it.
struct LessonRow {
    long long day = 0;     // dayNumber of the date it counts on
    long long seconds = 0; // studied
    std::string subject;
    long long lesson = 0; // its number in its day
    DateTime start{};     // when it began
    long long length = 0; // its whole length in seconds; 0 in a log written before lengths were kept
    long long away = 0;   // seconds away from the desk, already taken off `seconds`
    long long asleep = 0; // seconds the computer slept, already taken off `seconds`
    bool operator==(const LessonRow&) const = default;
};

// Studied to its end; a lesson of unknown length counts as completed.
inline bool completed(const LessonRow& row) {
    return row.seconds >= row.length;
}

struct LogContents {
    enum class State { Ready, Unreadable, Newer };
    State state = State::Ready;
    std::vector<LessonRow> lessons;
    std::optional<long long> dailyGoal{}; // as the user set it, or nothing
    bool awayNotCounted = false;          // away spans are taken off the lessons they overlap
    long long awayAfterMinutes = kDefaultAwayMinutes;
};

// "重新开始记录": the file in the log's place (and its WAL files) is renamed aside with the day's date,
// never removed, and an empty log takes its place. All or nothing: the name the old file now has, or
// nothing when it could not be moved or the new log not be made, and then the old file is in place.
[[nodiscard]] std::optional<std::filesystem::path> startNewStudyLog(const std::filesystem::path& file,
                                                                    const DateTime& today);

// Every lesson of the log, with the seconds the computer slept taken off, and the seconds away too
// when the user chose so: both found in the lesson's real moments, from its start on, outside the
// pauses of its day. A missing file is an empty log; a file that is no database, or one
// written by a newer version of the program, is reported and left untouched.
LogContents readStudyLog(const std::filesystem::path& file);
// The same without the lessons: the choices alone, cheap enough to read each minute.
LogContents readStudyLogChoices(const std::filesystem::path& file);

} // namespace qc
