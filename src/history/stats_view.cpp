/*
 * Turns the study log's contents into the texts and day lists the statistics window shows.
 * statsView returns only a message when the log is unreadable, newer or empty. Otherwise it builds
 * a StudyDays from the lessons and asks it for the figures for today, this week and the longest
 * runs. daysOf and monthsOf lay out the chart's last days and the heat map's weeks up to this
 * Sunday. goalStatus gives the short progress line for today's goal.
 */
#include "history/stats_view.h"

#include "history/study_stats.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qc {

namespace {

constexpr const char* kUnreadable = "学习记录文件 StudyLog.db 无法读取，统计暂不能显示。";
constexpr const char* kNewer = "学习记录文件由较新版本的晴窗书院写成，统计暂不能显示。";
constexpr const char* kEmpty = "点“开始”上课后，这里会记下每天的学习时间。";

long long dayOf(const DateTime& t) {
    return dayNumber(t.year, t.month, t.day);
}

// Under a bar: the 1st, and a Monday more than two days from a 1st, whose date would overlap it.
bool marked(long long day) {
    if (fromDayNumber(day).day == 1)
        return true;
    if (day != mondayOf(day))
        return false;
    for (long long near = day - 2; near <= day + 2; ++near) {
        if (fromDayNumber(near).day == 1)
            return false;
    }
    return true;
}

std::vector<DayMinutes> daysOf(const StudyDays& days, long long from, long long to, long long today) {
    std::vector<DayMinutes> result;
    for (long long day = from; day <= to; ++day) {
        const DateTime date = fromDayNumber(day);
        result.push_back({std::to_string(date.month) + "/" + std::to_string(date.day), days.minutesOn(day),
                          day > today, days.completedOn(day), marked(day)});
    }
    return result;
}

// The first week is named too, unless the next one names its own month right beside it.
std::vector<std::string> monthsOf(long long firstMonday, int weeks) {
    const auto begins = [firstMonday](int week) { // the week holds the month's 1st
        // A week counts as holding a 1st when its Sunday falls on day 1 to 7. Its label takes the
        // Sunday's month, so a week running from Monday the 29th to Sunday the 4th is named after
        // the new month.
        return fromDayNumber(firstMonday + 7LL * week + 6).day <= 7;
    };
    std::vector<std::string> months;
    for (int week = 0; week < weeks; ++week) {
        const bool named = begins(week) || (week == 0 && !begins(1));
        const int month = fromDayNumber(firstMonday + 7LL * week + 6).month;
        months.push_back(named ? std::to_string(month) + "月" : "");
    }
    return months;
}

// Over the whole weeks before this one, but not the days before the first lesson: a log begun a
// month ago averages over that month.
std::string weekdaysText(const StudyDays& days, long long from, long long to) {
    // With no logged day, firstDay falls back to to+1, which lands in the empty case below.
    from = std::max(from, days.firstDay().value_or(to + 1));
    if (from > to)
        return "每天平均（一至日）：本周以前暂无记录";
    // A partial week rounds up: from the 5th to a Sunday the 14th is 9 days apart, and (9+7)/7
    // gives 2 weeks.
    const long long weeks = (to - from + 7) / 7;
    std::string text = "近 " + std::to_string(weeks) + " 周每天平均（一至日）：";
    const auto averages = days.weekdayAverages(from, to);
    for (std::size_t i = 0; i < averages.size(); ++i)
        text += (i ? "、" : "") + std::to_string(std::llround(averages[i]));
    return text + " 分钟";
}

std::vector<std::string> subjectLines(const std::vector<LessonRow>& rows, long long from) {
    std::vector<std::string> lines;
    for (const SubjectMinutes& s : minutesPerSubject(rows, from))
        lines.push_back(subjectName(s.subject) + "　" + durationText(s.minutes));
    if (lines.empty())
        lines.push_back("暂无记录");
    return lines;
}

std::string lessonsText(long long lessons) {
    return "完成 " + std::to_string(lessons) + " 节";
}

// "，离开 12 分钟" when time away was taken off today's lessons.
std::string awayText(const std::vector<LessonRow>& rows, long long today) {
    long long seconds = 0;
    for (const LessonRow& row : rows)
        seconds += row.day == today ? row.away : 0;
    // Sums the away seconds of today's rows. Under a minute gives an empty text, and the minutes
    // are rounded down.
    return seconds >= 60 ? "，离开 " + std::to_string(seconds / 60) + " 分钟" : "";
}

} // namespace

std::string durationText(long long minutes) {
    if (minutes < 60)
        return std::to_string(minutes) + " 分钟";
    return std::to_string(minutes / 60) + " 小时 " + std::to_string(minutes % 60) + " 分";
}

std::string spokenDay(const DayMinutes& day) {
    return day.label + "：" + durationText(day.minutes) + "，" + std::to_string(day.lessons) + " 节";
}

// Heat shades are 0 for none, then 1 below an hour, 2 below three hours, 3 below five and 4 from
// five hours on; 200 minutes is 3.
int heatLevel(long long minutes) {
    if (minutes <= 0)
        return 0;
    if (minutes < 60)
        return 1;
    if (minutes < 180)
        return 2;
    return minutes < 300 ? 3 : 4;
}

StatsView statsView(const LogContents& log, const DateTime& now, const DailyGoal& goal) {
    StatsView view;
    if (log.state != LogContents::State::Ready) {
        view.message = log.state == LogContents::State::Newer ? kNewer : kUnreadable;
        // Only an unreadable file offers a restart; one written by a newer version does not.
        view.offerRestart = log.state == LogContents::State::Unreadable;
        return view;
    }
    if (log.lessons.empty()) {
        view.message = kEmpty;
        return view;
    }
    const StudyDays days(log.lessons);
    const long long today = dayOf(now);
    const long long monday = mondayOf(today);
    // The Monday kHeatWeeks-1 weeks back, so the heat map ends with this week.
    const long long heatFrom = monday - 7 * (kHeatWeeks - 1);
    view.lastDays = daysOf(days, today - (kChartDays - 1), today, today);
    // Filled only when both the lesson goal and the lesson length are above zero.
    if (goal.lessons > 0 && goal.lessonMinutes > 0)
        view.goalMinutes = std::llround(static_cast<double>(goal.lessons) * goal.lessonMinutes);
    view.today = "今天 " + durationText(days.minutesOn(today)) + "，" + lessonsText(days.completedOn(today)) +
                 awayText(log.lessons, today);
    view.currentRun = "连续学习 " + std::to_string(days.currentRun(today)) + " 天";
    view.longestRun = "最长连续 " + std::to_string(days.longestRun()) + " 天";
    if (goal.lessons > 0)
        view.goalRuns = "连续达标 " + std::to_string(days.currentRun(today, goal.lessons)) + " 天，最长 " +
                        std::to_string(days.longestRun(goal.lessons)) + " 天";
    const WeekComparison weeks = days.compareWeeks(today);
    view.weeks = "本周 " + durationText(weeks.thisWeek) + "，" +
                 lessonsText(days.completedBetween(monday, monday + 6)) + "；上周 " +
                 durationText(weeks.lastWeek);
    view.weekdays = weekdaysText(days, heatFrom, monday - 1);
    // The subject periods start this Monday, at the first chart day, and at the earliest possible
    // day to cover the whole log.
    const long long from[] = {monday, today - (kChartDays - 1), std::numeric_limits<long long>::min()};
    for (std::size_t period = 0; period < view.subjects.size(); ++period)
        view.subjects[period] = subjectLines(log.lessons, from[period]);
    // Runs to this Sunday, so the days after today come out marked as future.
    view.heat = daysOf(days, heatFrom, monday + 6, today);
    view.heatMonths = monthsOf(heatFrom, kHeatWeeks);
    return view;
}

std::string goalStatus(const LogContents& log, const DateTime& now) {
    // Empty when no positive goal is set or no lesson was completed today.
    if (!log.dailyGoal || *log.dailyGoal <= 0)
        return {};
    const long long done = StudyDays(log.lessons).completedOn(dayOf(now));
    if (done == 0)
        return {};
    if (done >= *log.dailyGoal)
        return "今天已学 " + std::to_string(done) + " 节，目标 " + std::to_string(*log.dailyGoal) +
               " 节已完成";
    return "今天已学 " + std::to_string(done) + "/" + std::to_string(*log.dailyGoal) + " 节";
}

std::string restartText(const std::optional<std::filesystem::path>& aside,
                        const std::filesystem::path& file) {
    if (!aside)
        return "无法重新开始记录，原来的学习记录文件没有改动：" + file.string();
    return "原来的记录文件已改名为 " + aside->filename().string() + " 留存，新的学习记录已经开始。";
}

} // namespace qc
