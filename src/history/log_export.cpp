/*
 * Builds the export's bytes in memory and writes them as one file. studyLogCsv starts with the
 * byte-order mark and then adds one of two tables: the lesson rows sorted by day, start and
 * number, or the lessons summed per date. Every field goes through csvField by way of addRow.
 * exportStudyLog writes to linkTarget of the chosen path while holding the folder lock, first
 * removing stale temporaries, and replaces the file whole.
 */
#include "history/log_export.h"

#include "history/study_stats.h"
#include "settings/atomic_file.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <tuple>

namespace qc {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLessonHeader = "日期,开始时间,第几节,学习分钟,科目\r\n";
constexpr std::string_view kDayHeader = "日期,分钟,节数,是否达到目标\r\n";

// Seconds as minutes with at most two decimals: 2700 → "45", 90 → "1.5", 100 → "1.67".
// The whole minutes are divided out first: a hand-edited log may hold any number of seconds.
std::string minutesText(long long seconds) {
    // A negative count reads as 0.
    seconds = std::max(0LL, seconds);
    std::string text = std::to_string(seconds / 60);
    // Worked: 90 s gives (30·100+30)/60 = 50, written "50" and trimmed to "1.5"; 100 s gives
    // 4030/60 = 67, written "1.67".
    const long long rest = (seconds % 60 * 100 + 30) / 60; // at most 98: never rounds up a minute
    if (rest == 0)
        return text;
    // Room for two digits and the terminator, which is enough since rest stays below 100.
    char decimals[4];
    std::snprintf(decimals, sizeof decimals, "%02lld", rest);
    std::string tail = decimals;
    // Only one zero can trail, because a rest of 0 already returned above.
    if (tail.back() == '0')
        tail.pop_back();
    return text + "." + tail;
}

void addRow(std::string& out, std::initializer_list<std::string_view> fields) {
    bool first = true;
    for (std::string_view field : fields) {
        if (!first)
            out += ',';
        out += csvField(field);
        first = false;
    }
    out += "\r\n";
}

struct DayTotal {
    long long seconds = 0;
    long long completed = 0;
};

} // namespace

// The apostrophe is added before the quoting test. So -5 becomes '-5, a field opening with a
// carriage return is both marked and quoted, and a,"b" becomes "a,""b""" with each quote doubled.
std::string csvField(std::string_view text) {
    std::string cell =
        !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos
            ? "'" + std::string(text)
            : std::string(text);
    if (cell.find_first_of(",\"\r\n") == std::string::npos)
        return cell;
    std::string quoted = "\"";
    for (char c : cell) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

namespace {

// These are pointers into lessons, valid only while that vector lives. The stable sort keeps log
// order among rows with equal day, start and number.
std::vector<const LessonRow*> inOrder(const std::vector<LessonRow>& lessons) {
    std::vector<const LessonRow*> ordered;
    for (const LessonRow& row : lessons)
        ordered.push_back(&row);
    std::stable_sort(ordered.begin(), ordered.end(), [](const LessonRow* a, const LessonRow* b) {
        return std::tie(a->day, a->start, a->lesson) < std::tie(b->day, b->start, b->lesson);
    });
    return ordered;
}

void addLessons(std::string& out, const std::vector<LessonRow>& lessons) {
    out += kLessonHeader;
    for (const LessonRow* row : inOrder(lessons))
        addRow(out, {isoDate(fromDayNumber(row->day)), isoTime(row->start), std::to_string(row->lesson),
                     minutesText(row->seconds), subjectName(row->subject)});
}

void addDays(std::string& out, const std::vector<LessonRow>& lessons, long long goal) {
    // An ordered map, so the days come out by date; only dates holding at least one row get a
    // line.
    std::map<long long, DayTotal> days;
    for (const LessonRow& row : lessons) {
        days[row.day].seconds += std::max(0LL, row.seconds);
        days[row.day].completed += completed(row) ? 1 : 0;
    }
    out += kDayHeader;
    for (const auto& [day, total] : days)
        addRow(out, {isoDate(fromDayNumber(day)), minutesText(total.seconds), std::to_string(total.completed),
                     goal > 0 && total.completed >= goal ? "是" : "否"});
}

} // namespace

std::string studyLogCsv(const std::vector<LessonRow>& lessons, long long goal, ExportTable table) {
    std::string out(kByteOrderMark);
    if (table == ExportTable::Lessons)
        addLessons(out, lessons);
    else
        addDays(out, lessons, goal);
    return out;
}

// Only a holder of the folder's lock clears what a killed export left, as a live writer's temporary
// must not be taken from under it.
bool exportStudyLog(const ExportChoice& choice, const std::vector<LessonRow>& lessons, long long goal) {
    const std::filesystem::path file = linkTarget(choice.file);
    const FolderLock lock(file.parent_path(), kTryOnce);
    lock.removeStaleTemporaries(file);
    return replaceFile(file, studyLogCsv(lessons, goal, choice.table));
}

} // namespace qc
