/*
 * Checks which day of a stored plan a calendar date falls on, and the text shown for it.
 * plannedDay maps a StoredPlan, or the plan read from ok.ini, and a date to a study, review or
 * rest day, or to nothing outside the plan. todayText turns that day into today's line. TodayPlan
 * joins a path and a clock and reflects both the current date and a plan saved after it was built.
 */
#include "plan/plan_day.h"
#include "plan_fixture.h"
#include "support/fake_clock.h"

#include <gtest/gtest.h>

namespace qc {
namespace {

using test::day;
using test::subject;

// Builds a plan as it reads back from the store, with weekdays 6 and 7 as the weekend rest days.
StoredPlan storedPlan(std::vector<SubjectRecord> records, const DateTime& planDate) {
    StoredPlan plan;
    plan.records = std::move(records);
    plan.restWeekdays = {6, 7};
    plan.planDate = planDate;
    return plan;
}

struct DayCase {
    DateTime date;
    std::optional<std::string> text; // nothing outside the plan
};

class PlanDayText : public ::testing::TestWithParam<DayCase> {};

// A of 2 chapters once and B of 1 chapter twice from Monday 5 May 2003, weekends free.
TEST_P(PlanDayText, NamesTheDaysWork) {
    const auto plan = storedPlan({subject("A", 2, 1), subject("B", 1, 2)}, day(2003, 5, 5));
    const auto planned = plannedDay(plan, GetParam().date);
    ASSERT_EQ(planned.has_value(), GetParam().text.has_value());
    if (planned) {
        EXPECT_EQ(todayText(*planned), *GetParam().text);
    }
}

// Review days follow the last study day: Friday 9 May, then after the weekend Monday 12 May. 4 May
// lies before the plan and 13 May after it. The 23:59:59 case shows that the time of day does not
// change which plan day a date is.
INSTANTIATE_TEST_SUITE_P(
    Days, PlanDayText,
    ::testing::Values(DayCase{day(2003, 5, 4), std::nullopt}, DayCase{day(2003, 5, 5), "今日复习：A 第 1 章"},
                      DayCase{DateTime{2003, 5, 7, 23, 59, 59}, "今日复习：A 第 2 章"},
                      DayCase{day(2003, 5, 8), "今日复习：B 第 1 章"},
                      DayCase{day(2003, 5, 9), "今日：总复习"}, DayCase{day(2003, 5, 10), "今日休息"},
                      DayCase{day(2003, 5, 12), "今日：总复习"}, DayCase{day(2003, 5, 13), std::nullopt},
                      DayCase{day(2003, 6, 2), std::nullopt}));

TEST(PlanDay, FollowsThePlanIntoTheNextMonth) {
    const auto plan = storedPlan({subject("A", 1, 1), subject("B", 1, 1)}, day(2003, 5, 28));
    // Saturday and Sunday between the two review days still count as plan days, shown as rest with
    // an empty chapter.
    EXPECT_EQ(plannedDay(plan, day(2003, 6, 1)), (PlannedDay{PlannedDay::Kind::Rest, "休息日", ""}));
    EXPECT_EQ(plannedDay(plan, day(2003, 6, 2)), (PlannedDay{PlannedDay::Kind::FinalReview, "总复习", ""}));
    EXPECT_EQ(plannedDay(plan, day(2003, 6, 3)), std::nullopt);
}

TEST(PlanDay, AFarOffDayOfAPlanThatNeverEndsIsOutsideIt) {
    const auto plan = storedPlan({subject("A", kMaxSubjectCount, kMaxSubjectCount)}, day(2003, 5, 5));
    EXPECT_EQ(plannedDay(plan, day(9999, 12, 31)), std::nullopt);
    // The 262 weekdays from Monday 5 May 2003 to Tuesday 4 May 2004 make Wednesday 5 May 2004 the
    // 263rd study day. With one subject that is chapter 263.
    EXPECT_EQ(plannedDay(plan, day(2004, 5, 5)), (PlannedDay{PlannedDay::Kind::Study, "A", "第 263 章"}));
}

TEST(PlanDay, ReadsThePlanFromOkIni) {
    test::TempFolder dir;
    // Before anything is saved, the missing file reads as no plan.
    EXPECT_EQ(plannedDay(dir / "ok.ini", day(2003, 5, 5)), std::nullopt);
    EXPECT_TRUE(savePlan(dir / "ok.ini", test::newPlan({subject("语文", 10, 3)}, day(2003, 5, 5),
                                                       day(2003, 8, 1), {6, 7}, 0)));
    // 7 May is the plan's third weekday, so the only subject is on chapter 3.
    EXPECT_EQ(plannedDay(dir / "ok.ini", day(2003, 5, 7)),
              (PlannedDay{PlannedDay::Kind::Study, "语文", "第 3 章"}));
}

TEST(TodayPlan, FollowsTheDateAndAPlanSavedMeanwhile) {
    test::TempFolder dir;
    test::FakeClock clock{DateTime{2003, 5, 9, 23, 59, 59}};
    TodayPlan today(dir / "ok.ini", clock);
    // With no file yet, the text is empty.
    EXPECT_EQ(today.text(), "");
    EXPECT_TRUE(savePlan(dir / "ok.ini", test::newPlan({subject("A", 2, 1), subject("B", 1, 2)},
                                                       day(2003, 5, 5), day(2003, 5, 31), {6, 7}, 0)));
    // The plan saved after construction is picked up on the next call.
    EXPECT_EQ(today.text(), "今日：总复习");
    clock.advanceSeconds(1);
    // One second later it is Saturday 10 May, a rest day.
    EXPECT_EQ(today.text(), "今日休息");
}

} // namespace
} // namespace qc
