#include "history/stats_view.h"

#include "history/study_stats.h"

#include <algorithm>
#include <cmath>

namespace qc {

namespace {

constexpr const char* kUnreadable = "学习记录文件 StudyLog.db 无法读取，统计暂不能显示。";
constexpr const char* kNewer = "学习记录文件由较新版本的晴窗书院写成，统计暂不能显示。";

std::string minutesText(long long minutes) {
    return std::to_string(minutes) + " 分钟";
}

std::vector<DayMinutes> daysOf(const StudyDays& days, long long from, long long to, long long today) {
    std::vector<DayMinutes> result;
    for (long long day = from; day <= to; ++day) {
        const DateTime date = fromDayNumber(day);
        result.push_back(
            {std::to_string(date.month) + "/" + std::to_string(date.day), days.minutesOn(day), day > today});
    }
    return result;
}

// Over the whole weeks before this one, but not the days before the first lesson: a log begun a
// month ago averages over that month.
std::string weekdaysText(const StudyDays& days, long long from, long long to) {
    from = std::max(from, days.firstDay().value_or(to + 1));
    if (from > to)
        return "每天平均（一至日）：本周以前暂无记录";
    const long long weeks = (to - from + 7) / 7;
    std::string text = "近 " + std::to_string(weeks) + " 周每天平均（一至日）：";
    const auto averages = days.weekdayAverages(from, to);
    for (std::size_t i = 0; i < averages.size(); ++i)
        text += (i ? "、" : "") + std::to_string(std::llround(averages[i]));
    return text + " 分钟";
}

std::string subjectsText(const std::vector<LessonRow>& rows) {
    std::string text = "各科：";
    const auto subjects = minutesPerSubject(rows);
    for (std::size_t i = 0; i < subjects.size(); ++i) {
        const std::string& name = subjects[i].subject.empty() ? "计划外" : subjects[i].subject;
        text += (i ? "，" : "") + name + " " + minutesText(subjects[i].minutes);
    }
    return subjects.empty() ? text + "暂无记录" : text;
}

} // namespace

std::string restartText(const std::optional<std::filesystem::path>& aside,
                        const std::filesystem::path& file) {
    if (!aside)
        return "无法移走学习记录文件：" + file.string();
    return "原来的记录文件已改名为 " + aside->filename().string() + " 留存，新的学习记录已经开始。";
}

StatsView statsView(const LogContents& log, const DateTime& now) {
    StatsView view;
    if (log.state != LogContents::State::Ready) {
        view.message = log.state == LogContents::State::Newer ? kNewer : kUnreadable;
        view.offerRestart = log.state == LogContents::State::Unreadable;
        return view;
    }
    const StudyDays days(log.lessons);
    const long long today = dayNumber(now.year, now.month, now.day);
    const long long heatFrom = mondayOf(today) - 7 * (kHeatWeeks - 1);
    view.lastDays = daysOf(days, today - (kChartDays - 1), today, today);
    view.currentRun = "连续学习 " + std::to_string(days.currentRun(today)) + " 天";
    view.longestRun = "最长连续 " + std::to_string(days.longestRun()) + " 天";
    const auto weeks = days.compareWeeks(today);
    view.weeks = "本周 " + minutesText(weeks.thisWeek) + "，上周 " + minutesText(weeks.lastWeek);
    view.weekdays = weekdaysText(days, heatFrom, mondayOf(today) - 1);
    view.subjects = subjectsText(log.lessons);
    view.heat = daysOf(days, heatFrom, mondayOf(today) + 6, today);
    return view;
}

} // namespace qc
