#include "history/study_stats.h"

#include <gtest/gtest.h>

namespace qc {
namespace {

// Days as offsets from Monday 5 May 2003 (a function: a global would be set before the date arithmetic's
// own).
long long monday() {
    return dayNumber(2003, 5, 5);
}

LessonRow row(long long offset, long long minutes, std::string subject = "") {
    return {monday() + offset, minutes * 60, std::move(subject)};
}

struct RunCase {
    const char* name;
    std::vector<LessonRow> rows;
    long long today; // offset
    long long current;
    long long longest;
};

class Runs : public ::testing::TestWithParam<RunCase> {};

TEST_P(Runs, CountStudiedDaysInARow) {
    const StudyDays days(GetParam().rows);
    EXPECT_EQ(days.currentRun(monday() + GetParam().today), GetParam().current);
    EXPECT_EQ(days.longestRun(), GetParam().longest);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Runs,
    ::testing::Values(
        RunCase{"Empty", {}, 0, 0, 0},
        RunCase{"TodayStudied", {row(-2, 45), row(-1, 45), row(0, 10)}, 0, 3, 3},
        // Today not yet studied: the run up to yesterday still stands.
        RunCase{"TodayNotYet", {row(-2, 45), row(-1, 45)}, 0, 2, 2},
        RunCase{"BrokenByADayWithoutStudy", {row(-5, 45), row(-4, 45), row(-3, 45), row(-1, 45)}, 0, 1, 3},
        RunCase{"TwoDaysAgoIsNoRun", {row(-2, 45)}, 0, 0, 1},
        // Less than a minute does not make a studied day.
        RunCase{"SecondsOnly", {row(-1, 45), {monday(), 30, ""}}, 0, 1, 1},
        // Lessons of one evening that ran past midnight count on both dates.
        RunCase{"DayAcrossMidnight", {row(-1, 45, "语文"), row(0, 45, "语文")}, 0, 2, 2},
        // The clock set back: days after today are left out of the current run, not of the longest.
        RunCase{"ClockSetBack", {row(-1, 45), row(0, 45), row(1, 45), row(2, 45)}, 0, 2, 4}),
    [](const auto& info) { return info.param.name; });

TEST(StudyDays, MinutesPerDayIncludeDaysWithoutStudy) {
    const StudyDays days({row(0, 45), row(0, 30), row(2, 45), {monday() + 3, 89, ""}, row(9, 45)});
    EXPECT_EQ(days.minutesPerDay(monday() - 1, monday() + 4), (std::vector<long long>{0, 75, 0, 45, 1, 0}));
}

struct WeekCase {
    const char* name;
    std::vector<LessonRow> rows;
    long long today;
    long long thisWeek;
    long long lastWeek;
};

class Weeks : public ::testing::TestWithParam<WeekCase> {};

TEST_P(Weeks, CompareThisWeekWithTheLast) {
    const auto weeks = StudyDays(GetParam().rows).compareWeeks(monday() + GetParam().today);
    EXPECT_EQ(weeks.thisWeek, GetParam().thisWeek);
    EXPECT_EQ(weeks.lastWeek, GetParam().lastWeek);
}

INSTANTIATE_TEST_SUITE_P(Table, Weeks,
                         ::testing::Values(WeekCase{"Empty", {}, 3, 0, 0},
                                           WeekCase{"MondayToSunday",
                                                    {row(-8, 5), row(-7, 10), row(-1, 20), row(0, 40),
                                                     row(6, 80), row(7, 160)},
                                                    3,
                                                    120,
                                                    30},
                                           WeekCase{"OnSunday", {row(0, 40), row(6, 80)}, 6, 120, 0},
                                           WeekCase{"OnMonday", {row(-1, 20), row(0, 40)}, 0, 40, 20}),
                         [](const auto& info) { return info.param.name; });

TEST(StudyDays, WeekdayAveragesCountDaysWithoutStudy) {
    // Two weeks: Monday 60 and 0, Wednesday 30 and 30, Sunday 90 once.
    const StudyDays days({row(0, 60), row(2, 30), row(9, 30), row(13, 90)});
    EXPECT_EQ(days.weekdayAverages(monday(), monday() + 13), (std::array<double, 7>{30, 0, 30, 0, 0, 0, 45}));
}

TEST(StudyStats, MinutesPerSubjectMostFirst) {
    const std::vector<LessonRow> rows{
        row(0, 45, "语文"), row(0, 45, "数学"), row(1, 45, "数学"), row(2, 20), {monday() + 3, 30, "语文"}};
    EXPECT_EQ(minutesPerSubject(rows), (std::vector<SubjectMinutes>{{"数学", 90}, {"语文", 45}, {"", 20}}));
}

TEST(StudyStats, MondayOf) {
    EXPECT_EQ(mondayOf(monday()), monday());
    EXPECT_EQ(mondayOf(monday() + 6), monday());
    EXPECT_EQ(mondayOf(monday() - 1), monday() - 7);
}

} // namespace
} // namespace qc
