#include "history/stats_view.h"

#include <gtest/gtest.h>

namespace qc {
namespace {

// Wednesday 14 May 2003.
const DateTime kToday{2003, 5, 14, 20, 0, 0};

long long day(int month, int d) {
    return dayNumber(2003, month, d);
}

TEST(StatsView, ShowsTheLastDaysRunsWeeksAndSubjects) {
    LogContents log;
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
    EXPECT_EQ(view.weeks, "本周 120 分钟，上周 180 分钟");
    EXPECT_EQ(view.subjects, "各科：数学 135 分钟，语文 120 分钟，计划外 45 分钟");
    EXPECT_EQ(view.weekdays, "近 1 周每天平均（一至日）：45、45、90、0、0、0、0 分钟");
    ASSERT_EQ(view.heat.size(), 84u);
    EXPECT_EQ(view.heat.front().label, "2/24"); // the Monday eleven weeks before this one
    EXPECT_EQ(view.heat[79].minutes, 30);       // today, the Wednesday of the last week
    EXPECT_FALSE(view.heat[79].future);
    EXPECT_TRUE(view.heat[80].future);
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
        for (long long d = c.firstDay; d <= day(5, 14); ++d)
            log.lessons.push_back({d, 360 * 60, "语文"});
        EXPECT_EQ(statsView(log, kToday).weekdays, c.weekdays) << c.what;
    }
}

TEST(StatsView, AnEmptyLogShowsNoughts) {
    const StatsView view = statsView({}, kToday);
    EXPECT_EQ(view.currentRun, "连续学习 0 天");
    EXPECT_EQ(view.subjects, "各科：暂无记录");
    EXPECT_EQ(view.lastDays.size(), 30u);
}

TEST(StatsView, AnUnreadableLogSaysWhy) {
    EXPECT_EQ(statsView({LogContents::State::Unreadable, {}}, kToday).message,
              "学习记录文件 StudyLog.db 无法读取，统计暂不能显示。");
    EXPECT_EQ(statsView({LogContents::State::Newer, {}}, kToday).message,
              "学习记录文件由较新版本的晴窗书院写成，统计暂不能显示。");
}

} // namespace
} // namespace qc
