#include "history/today_goal.h"

#include "history/study_log.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace qc {
namespace {

TEST(TodayGoal, ShowsTodaysCompletedLessonsAgainstAGoalTheUserSet) {
    test::TempFolder dir;
    const auto file = dir / "StudyLog.db";
    test::FakeClock clock{{2003, 5, 14, 7, 0, 0}};
    TodayGoal goal(file, clock);
    EXPECT_EQ(goal.text(), ""); // no log yet
    StudyLog log(file);
    const auto lesson = [](long long n, long long seconds) {
        const DateTime day{2003, 5, 14, 8, 0, 0};
        return LoggedLesson{day, n, addSeconds(day, (n - 1) * 3300), seconds, "语文", 2700};
    };
    ASSERT_TRUE(log.record(std::nullopt, {lesson(1, 2700)}));
    EXPECT_EQ(goal.text(), ""); // no goal set: the default is not shown
    ASSERT_TRUE(log.setDailyGoal(8));
    EXPECT_EQ(goal.text(), "今天已学 1/8 节");
    ASSERT_TRUE(log.record(std::nullopt, {lesson(2, 600)}));
    EXPECT_EQ(goal.text(), "今天已学 1/8 节"); // lesson 2 is under way
    ASSERT_TRUE(log.record(std::nullopt, {lesson(2, 2700), lesson(3, 2700)}));
    EXPECT_EQ(goal.text(), "今天已学 3/8 节");
    clock.set({2003, 5, 15, 7, 0, 0});
    EXPECT_EQ(goal.text(), "");
}

// The tray's minutes and the goal's count come from one read: two lessons of a goal of one are 90
// minutes, and the goal reads as met.
TEST(TodayGoal, AMetGoalReadsAsMetBesideTheSameDaysMinutes) {
    test::TempFolder dir;
    const auto file = dir / "StudyLog.db";
    test::FakeClock clock{{2003, 5, 14, 20, 0, 0}};
    TodayGoal goal(file, clock);
    EXPECT_EQ(goal.minutes(), 0);
    StudyLog log(file);
    const DateTime day{2003, 5, 14, 8, 0, 0};
    ASSERT_TRUE(log.setDailyGoal(1));
    ASSERT_TRUE(log.record(std::nullopt, {{day, 1, day, 2700, "语文", 2700}}));
    EXPECT_EQ(goal.text(), "今天已学 1 节，目标 1 节已完成");
    ASSERT_TRUE(log.record(std::nullopt, {{day, 2, addSeconds(day, 3300), 2700, "数学", 2700}}));
    EXPECT_EQ(goal.text(), "今天已学 2 节，目标 1 节已完成");
    EXPECT_EQ(goal.minutes(), 90);
}

} // namespace
} // namespace qc
