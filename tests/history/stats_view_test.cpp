/*
 * Checks statsView, which turns a LogContents and the present moment into the texts and series of
 * the statistics: 30 daily bars, the current and longest runs, today's and this week's totals,
 * subject lists for several periods, weekday averages, an 84-cell heat map with its month labels,
 * and a goal line with its own runs. Smaller tests cover durationText, goalStatus and the messages
 * for an empty, unreadable or newer log. Each case fixes the present moment, so every label can be
 * checked exactly.
 */
#include "history/stats_view.h"

#include <gtest/gtest.h>

namespace qc {
namespace {

// Wednesday 14 May 2003.
const DateTime kToday{2003, 5, 14, 20, 0, 0};

// A day number in 2003, the year of kToday.
long long day(int month, int d) {
    return dayNumber(2003, month, d);
}

TEST(StatsView, ShowsTheLastDaysRunsWeeksAndSubjects) {
    LogContents log;
    // 5/12–5/14 form a current run of 3, and 5/5–5/7 an equal run in the week before, worth 45 +
    // 45 + 90 = 180 minutes; the empty subject is reported as 计划外.
    log.lessons = {{day(5, 12), 2700, "语文"}, {day(5, 13), 2700, "数学"}, {day(5, 14), 1800, "语文"},
                   {day(5, 5), 2700, ""},      {day(5, 6), 2700, "语文"},  {day(5, 7), 5400, "数学"}};
    const StatsView view = statsView(log, kToday);
    EXPECT_EQ(view.message, "");
    ASSERT_EQ(view.lastDays.size(), 30u);
    EXPECT_EQ(view.lastDays.front().label, "4/15");
    EXPECT_EQ(view.lastDays.back().label, "5/14");
    EXPECT_EQ(view.lastDays.back().minutes, 30);
    EXPECT_EQ(view.currentRun, "连续学习 3 天");
    EXPECT_EQ(view.longestRun, "最长连续 3 天");
    EXPECT_EQ(view.today, "今天 30 分钟，完成 1 节");
    // This week runs from Monday 5/12: 45 + 45 + 30 = 120 minutes over 3 lessons.
    EXPECT_EQ(view.weeks, "本周 2 小时 0 分，完成 3 节；上周 3 小时 0 分");
    // Subjects are sorted by time, longest first: in subjects[0], 语文 has 45 + 30 = 75 minutes; in
    // subjects[2], 数学 has 45 + 90 = 135 and 语文 has 120.
    EXPECT_EQ(view.subjects[0], (std::vector<std::string>{"语文　1 小时 15 分", "数学　45 分钟"}));
    EXPECT_EQ(view.subjects[2],
              (std::vector<std::string>{"数学　2 小时 15 分", "语文　2 小时 0 分", "计划外　45 分钟"}));
    // Only last week comes after the first lesson, and the current week is left out, so each
    // average is simply last week's minutes for that weekday.
    EXPECT_EQ(view.weekdays, "近 1 周每天平均（一至日）：45、45、90、0、0、0、0 分钟");
    // Twelve weeks of seven cells each, starting on a Monday; Wednesday 5/14 sits at 11 × 7 + 2 =
    // 79.
    ASSERT_EQ(view.heat.size(), 84u);
    EXPECT_EQ(view.heat.front().label, "2/24"); // the Monday eleven weeks before this one
    EXPECT_EQ(view.heat[79].minutes, 30);       // today, the Wednesday of the last week
    EXPECT_FALSE(view.heat[79].future);
    EXPECT_TRUE(view.heat[80].future);
    // A month is named above the week column holding its 1st: 3/1 falls in column 0 (2/24–3/2),
    // 4/1 in column 5, and 5/1 in column 9.
    EXPECT_EQ(view.heatMonths,
              (std::vector<std::string>{"3月", "", "", "", "", "4月", "", "", "", "5月", "", ""}));
    EXPECT_EQ(view.goalMinutes, 0);
    EXPECT_EQ(view.goalRuns, "");
}

// Dates stand under the bars of Mondays and of the 1st.
TEST(StatsView, MarksMondaysAndFirstsUnderTheBars) {
    const StatsView view = statsView({LogContents::State::Ready, {{day(5, 14), 60, ""}}}, kToday);
    std::vector<std::string> marked;
    for (const DayMinutes& d : view.lastDays) {
        if (d.marked)
            marked.push_back(d.label);
    }
    // Starting from Tuesday 4/15, the marks fall on the Mondays and on 5/1.
    EXPECT_EQ(marked, (std::vector<std::string>{"4/21", "4/28", "5/1", "5/5", "5/12"}));
    // A Monday beside a 1st gives way to it: 2026-11-30 and 12/1 would run together.
    const StatsView december =
        statsView({LogContents::State::Ready, {{day(5, 14), 60, ""}}}, {2026, 12, 13, 8, 0, 0});
    // Index 16 is 11/30 and index 17 is 12/1 among the 30 days ending on 12/13.
    EXPECT_FALSE(december.lastDays[16].marked) << december.lastDays[16].label;
    EXPECT_TRUE(december.lastDays[17].marked) << december.lastDays[17].label;
}

// The first week is named unless the next names its month beside it: "9月10月" would run together.
TEST(StatsView, NamesTheMonthsAboveTheWeeksApart) {
    const StatsView view =
        statsView({LogContents::State::Ready, {{day(5, 14), 60, ""}}}, {2003, 12, 10, 8, 0, 0});
    EXPECT_EQ(view.heat.front().label, "9/22");
    // Column 1 (9/29–10/5) holds 10/1, so the first column's name is dropped; 11/1 falls in column
    // 5 and 12/1 in column 10.
    EXPECT_EQ(view.heatMonths,
              (std::vector<std::string>{"", "10月", "", "", "", "11月", "", "", "", "", "12月", ""}));
}

TEST(StatsView, DurationsFromAnHourUpAreHoursAndMinutes) {
    const struct {
        long long minutes;
        const char* text;
    } cases[] = {{0, "0 分钟"}, {59, "59 分钟"}, {60, "1 小时 0 分"}, {14310, "238 小时 30 分"}};
    for (const auto& c : cases)
        EXPECT_EQ(durationText(c.minutes), c.text);
}

// Lessons of 45 minutes, a goal of two: a day meets it with two lessons studied to their end.
TEST(StatsView, TheGoalDrawsALineAndCountsItsOwnRuns) {
    const auto lesson = [](int d, long long seconds) {
        return LessonRow{day(5, d), seconds, "语文", 1, {2003, 5, d, 8, 0, 0}, 2700};
    };
    LogContents log;
    log.lessons = {lesson(10, 2700), lesson(10, 2700), lesson(11, 2700), lesson(11, 2700), lesson(12, 2700),
                   lesson(13, 2700), lesson(13, 2700), lesson(14, 2700), lesson(14, 1200)};
    // The goal {2, 45} gives a line at 2 × 45 = 90 minutes.
    const StatsView view = statsView(log, kToday, {2, 45});
    EXPECT_EQ(view.goalMinutes, 90);
    EXPECT_EQ(view.goalRuns, "连续达标 1 天，最长 2 天"); // 5/13 (today not yet); 5/10–11
    // Studying on each of the days 5/10 to 5/14 makes a plain run of 5, goal or not.
    EXPECT_EQ(view.currentRun, "连续学习 5 天");
    // 2700 s plus 1200 s make 65 minutes, but the short row does not count as a finished lesson.
    EXPECT_EQ(view.today, "今天 1 小时 5 分，完成 1 节");
    EXPECT_EQ(view.lastDays.back().lessons, 1);
    log.dailyGoal = 2;
    // goalStatus takes the goal from the log's own dailyGoal, not from the goal given to statsView
    // above.
    EXPECT_EQ(goalStatus(log, kToday), "今天已学 1/2 节");
    EXPECT_EQ(goalStatus(log, addDays(kToday, 1)), ""); // no lesson yet
    log.dailyGoal.reset();
    EXPECT_EQ(goalStatus(log, kToday), ""); // the default goal is not shown
}

// Weeks before the first lesson are no weeks of study.
TEST(StatsView, WeekdaysAverageOverTheWeeksSinceTheFirstLesson) {
    const struct {
        const char* what;
        long long firstDay;
        const char* weekdays;
    } cases[] = {
        {"30 days", day(4, 14), "近 4 周每天平均（一至日）：360、360、360、360、360、360、360 分钟"},
        {"a year", day(1, 1) - 365, "近 11 周每天平均（一至日）：360、360、360、360、360、360、360 分钟"},
        {"this week only", day(5, 12), "每天平均（一至日）：本周以前暂无记录"},
    };
    for (const auto& c : cases) {
        LogContents log;
        // Every day gets 360 minutes, so each average is 360 however many weeks there are; only
        // the week count in the heading changes, and in the year-long case it is capped at 11.
        for (long long d = c.firstDay; d <= day(5, 14); ++d)
            log.lessons.push_back({d, 360 * 60, "语文"});
        EXPECT_EQ(statsView(log, kToday).weekdays, c.weekdays) << c.what;
    }
}

TEST(StatsView, AnEmptyLogSaysHowItFills) {
    // A default LogContents holds no lessons, so the view gives the hint text and offers no
    // restart.
    const StatsView view = statsView({}, kToday);
    EXPECT_EQ(view.message, "点“开始”上课后，这里会记下每天的学习时间。");
    EXPECT_FALSE(view.offerRestart);
}

TEST(StatsView, APeriodWithoutLessonsSaysSo) {
    // The only lesson, on 4/1, falls outside the period of subjects[0] but inside that of
    // subjects[2].
    const StatsView view = statsView({LogContents::State::Ready, {{day(4, 1), 2700, "语文"}}}, kToday);
    EXPECT_EQ(view.subjects[0], std::vector<std::string>{"暂无记录"});
    EXPECT_EQ(view.subjects[2], std::vector<std::string>{"语文　45 分钟"});
}

TEST(StatsView, AnUnreadableLogSaysWhy) {
    EXPECT_EQ(statsView({LogContents::State::Unreadable, {}}, kToday).message,
              "学习记录文件 StudyLog.db 无法读取，统计暂不能显示。");
    EXPECT_EQ(statsView({LogContents::State::Newer, {}}, kToday).message,
              "学习记录文件由较新版本的晴窗书院写成，统计暂不能显示。");
}

} // namespace
} // namespace qc
