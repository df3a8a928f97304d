#include "history/log_export.h"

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
    seconds = std::max(0LL, seconds);
    std::string text = std::to_string(seconds / 60);
    const long long rest = (seconds % 60 * 100 + 30) / 60; // at most 98: never rounds up a minute
    if (rest == 0)
        return text;
    char decimals[4];
    std::snprintf(decimals, sizeof decimals, "%02lld", rest);
    std::string tail = decimals;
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

std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string studyLogCsv(const std::vector<LessonRow>& lessons, long long goal) {
    std::vector<const LessonRow*> ordered;
    for (const LessonRow& row : lessons)
        ordered.push_back(&row);
    std::stable_sort(ordered.begin(), ordered.end(), [](const LessonRow* a, const LessonRow* b) {
        return std::tie(a->day, a->start, a->lesson) < std::tie(b->day, b->start, b->lesson);
    });
    std::string out(kByteOrderMark);
    out += kLessonHeader;
    std::map<long long, DayTotal> days;
    for (const LessonRow* row : ordered) {
        addRow(out, {isoDate(fromDayNumber(row->day)), isoTime(row->start), std::to_string(row->lesson),
                     minutesText(row->seconds), row->subject});
        days[row->day].seconds += std::max(0LL, row->seconds);
        days[row->day].completed += completed(*row) ? 1 : 0;
    }
    out += "\r\n";
    out += kDayHeader;
    for (const auto& [day, total] : days)
        addRow(out, {isoDate(fromDayNumber(day)), minutesText(total.seconds), std::to_string(total.completed),
                     goal > 0 && total.completed >= goal ? "是" : "否"});
    return out;
}

bool exportStudyLog(const std::filesystem::path& file, const std::vector<LessonRow>& lessons,
                    long long goal) {
    return replaceFile(linkTarget(file), studyLogCsv(lessons, goal));
}

} // namespace qc
