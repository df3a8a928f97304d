/*
 * Checks the page-two planning table and the row pager. PlanWizard counts the days from start to
 * end, the rest days among them, and the work days left after one review day per row. Each row's
 * name, chapter count and pass position then decide which pass counts are offered, whether the
 * pass box is locked, which warning change is returned, and the footer of used and left days.
 * plan() turns the named rows into a NewPlan or a SaveRefused.
 */
#include "plan/plan_wizard.h"
#include "plan/row_pager.h"
#include "plan_fixture.h"

#include <gtest/gtest.h>

namespace qc {
namespace {

using test::day;

struct BudgetCase {
    const char* name;
    DateTime start;
    DateTime end;
    std::vector<int> rest;
    int rows;
    long long total;
    long long restDays;
    long long work;
    bool tooShort;
};

class WizardBudget : public ::testing::TestWithParam<BudgetCase> {};

TEST_P(WizardBudget, CountsTheDays) {
    const BudgetCase& c = GetParam();
    PlanWizard wizard(c.start, c.end, c.rest, c.rows);
    EXPECT_EQ(wizard.totalDays(), c.total);
    EXPECT_EQ(wizard.restDays(), c.restDays);
    EXPECT_EQ(wizard.workDays(), c.work);
    EXPECT_EQ(wizard.tooShort(), c.tooShort);
}

// workDays is total − rest − rows, and the plan is too short when that is below the row count. For
// 4 rows, 3 work days are too short and 4 are not. A start after the end counts 6 days from 10
// back to 5 May and finds no rest days, even with weekends set.
INSTANTIATE_TEST_SUITE_P(
    Table, WizardBudget,
    ::testing::Values(
        BudgetCase{"MayWithWeekends", day(2003, 5, 1), day(2003, 5, 31), {6, 7}, 3, 31, 9, 19, false},
        BudgetCase{"WorkDaysOneShort", day(2003, 5, 1), day(2003, 5, 7), {}, 4, 7, 0, 3, true},
        BudgetCase{"WorkDaysJustEnough", day(2003, 5, 1), day(2003, 5, 8), {}, 4, 8, 0, 4, false},
        BudgetCase{"EveryDayRests", day(2003, 5, 3), day(2003, 5, 4), {6, 7}, 1, 2, 2, -1, true},
        BudgetCase{"StartAfterEnd", day(2003, 5, 10), day(2003, 5, 5), {6, 7}, 1, 6, 0, 5, false},
        BudgetCase{"OneDay", day(2004, 2, 29), day(2004, 2, 29), {}, 1, 1, 0, 0, true}),
    [](const auto& info) { return info.param.name; });

class Wizard : public ::testing::Test {
protected:
    // 1 to 31 May 2003, weekends free, three rows: 19 work days.
    PlanWizard wizard{day(2003, 5, 1), day(2003, 5, 31), {6, 7}, 3};
};

TEST_F(Wizard, AChapterCountOffersThePassesThatFit) {
    wizard.setName(1, "语文");
    EXPECT_EQ(wizard.chooseChapters(1, 10), WarningChange::None);
    // A row's days are chapters × passes, and the passes are the chosen position plus one. 19 work
    // days allow 19 / 10 = 1 pass of 10 chapters.
    EXPECT_EQ(wizard.row(1).passItems, 1);
    EXPECT_TRUE(wizard.row(1).passEnabled);
    EXPECT_EQ(wizard.choosePasses(1, 0), WarningChange::Hide);
    EXPECT_EQ(wizard.footer().usedDays, 10);
    // 19 − 10 = 9 days are left.
    EXPECT_EQ(wizard.footer().leftDays, 9);
    EXPECT_TRUE(wizard.footer().saveEnabled);

    wizard.setName(2, "数学");
    wizard.chooseChapters(2, 3);
    EXPECT_EQ(wizard.row(2).passItems, 3); // (19 - 10) / 3
}

TEST_F(Wizard, OnlyNamedRowsCountWhenChaptersAreChosen) {
    wizard.chooseChapters(1, 9);
    wizard.choosePasses(1, 1); // 18 days by an unnamed row
    EXPECT_EQ(wizard.footer().usedDays, 18);
    wizard.chooseChapters(2, 4);
    EXPECT_EQ(wizard.row(2).passItems, 4); // the unnamed row 1 is not counted: 19 / 4
    // Choosing chapters recomputes the footer from named rows only, dropping row 1's 18 days.
    EXPECT_EQ(wizard.footer().usedDays, 0);
}

TEST_F(Wizard, TooManyChaptersLockThePassBoxAndFlashTheWarning) {
    wizard.setName(1, "A");
    // 20 chapters do not fit even one pass in 19 days.
    EXPECT_EQ(wizard.chooseChapters(1, 20), WarningChange::Flash);
    EXPECT_FALSE(wizard.row(1).passEnabled);
    EXPECT_EQ(wizard.chooseChapters(1, 5), WarningChange::None); // a smaller count fits again
    EXPECT_TRUE(wizard.row(1).passEnabled);
    EXPECT_EQ(wizard.row(1).passItems, 3);
}

TEST_F(Wizard, APassCountThatNoLongerFitsFallsBackToTheLastOneThatDid) {
    wizard.setName(1, "A");
    wizard.setName(2, "B");
    wizard.chooseChapters(1, 3);
    wizard.choosePasses(1, 1); // 6 days
    wizard.chooseChapters(2, 2);
    wizard.choosePasses(2, 3); // 8 days: 14 used
    wizard.chooseChapters(1, 3);
    EXPECT_EQ(wizard.row(1).passItems, 3); // (19 - 8) / 3
    wizard.choosePasses(1, 2);             // 9 days: 17 used
    wizard.choosePasses(2, 4);             // 10 days would make 19, still fits: not remembered
    wizard.choosePasses(2, 5);             // 12 days would make 21: back to 4 passes
    EXPECT_EQ(wizard.row(2).passes, 4);
    EXPECT_TRUE(wizard.row(2).passEnabled);
    // Row 2 is back at its 8 days, so the footer shows 9 + 8 = 17.
    EXPECT_EQ(wizard.footer().usedDays, 17);
}

TEST_F(Wizard, WithoutALaterCountToFallBackOnThePassBoxEmptiesAndLocks) {
    wizard.setName(1, "A");
    wizard.setName(2, "B");
    wizard.chooseChapters(1, 5);
    wizard.choosePasses(1, 0); // 5 days, remembered position 0
    wizard.chooseChapters(2, 5);
    wizard.choosePasses(2, 1);                                 // 10 days: 15 used
    // Two passes of 5 would give row 1 10 days and the plan 20 in total. With nothing to fall back
    // on, row 1's box is emptied and locked and the warning is shown.
    EXPECT_EQ(wizard.choosePasses(1, 1), WarningChange::Show); // 10 + 10 is more than 19
    EXPECT_FALSE(wizard.row(1).passEnabled);
    EXPECT_EQ(wizard.row(1).passes, 0);
    EXPECT_EQ(wizard.row(1).passItems, 0);
    EXPECT_EQ(wizard.footer().usedDays, 15); // the footer is left as it was
}

TEST_F(Wizard, ARememberedCountThatNoLongerFitsLocksThePassBox) {
    wizard.setName(1, "A");
    wizard.setName(2, "B");
    wizard.chooseChapters(1, 3);
    wizard.choosePasses(1, 1); // 6 days
    wizard.chooseChapters(2, 2);
    wizard.choosePasses(2, 3);   // 8 days, remembered position 3
    wizard.chooseChapters(2, 2); // B's passes are emptied; A may now take more
    wizard.chooseChapters(1, 5);
    wizard.choosePasses(1, 2);                                 // 15 days
    EXPECT_EQ(wizard.choosePasses(2, 2), WarningChange::Show); // 6 more do not fit, nor do the 8 remembered
    EXPECT_FALSE(wizard.row(2).passEnabled);
    EXPECT_EQ(wizard.footer().usedDays, 15);
}

TEST_F(Wizard, RefusesTheSaveOfANamedRowWithoutCounts) {
    wizard.setName(2, "英语");
    wizard.setName(1, "语文");
    wizard.chooseChapters(1, 4);
    wizard.choosePasses(1, 1);
    auto plan = wizard.plan();
    ASSERT_TRUE(std::holds_alternative<SaveRefused>(plan));
    // The refused row is reported by number. Row 2 is still the one refused, though it was named
    // before row 1.
    EXPECT_EQ(std::get<SaveRefused>(plan).row, 2);
    EXPECT_EQ(refusalMessage(std::get<SaveRefused>(plan)), "请为第 2 个科目选好章数和复习遍数！");
}

TEST_F(Wizard, RefusesToSaveAPlanWithoutSubjects) {
    wizard.chooseChapters(1, 4);
    wizard.choosePasses(1, 1);
    auto plan = wizard.plan();
    ASSERT_TRUE(std::holds_alternative<SaveRefused>(plan));
    // Row 0 stands for there being no named row at all.
    EXPECT_EQ(std::get<SaveRefused>(plan).row, 0);
}

TEST(WizardSave, NamedRowsBecomeRecordsWithoutGaps) {
    // Rest weekdays given as {7, 6} come out sorted.
    PlanWizard wizard(day(2003, 5, 1), day(2003, 5, 31), {7, 6}, 4);
    const char* names[] = {"语文", "", "数,学", "英语"};
    for (int row = 1; row <= 4; ++row) {
        wizard.setName(row, names[row - 1]);
        wizard.chooseChapters(row, 2);
        wizard.choosePasses(row, row == 4 ? 1 : 0);
    }
    auto plan = std::get<NewPlan>(wizard.plan());
    // The unnamed row 2 is skipped without leaving a gap. The comma in 数,学 becomes full width, and
    // the pass position becomes passesToCome.
    EXPECT_EQ(plan.records,
              (std::vector<SubjectRecord>{{"语文", 2, 2, 0}, {"数，学", 2, 2, 0}, {"英语", 2, 2, 1}}));
    // 8 = 2 + 2 + 2 × 2; the unnamed row's 2 days are not counted.
    EXPECT_EQ(plan.usedDays, 8);
    EXPECT_EQ(plan.spareDays, 18 - 8); // 31 - 9 - 4 work days
    // reviewDays follows the 4 rows, not the 3 records.
    EXPECT_EQ(plan.reviewDays, 4);
    EXPECT_EQ(plan.restDays, 9);
    EXPECT_EQ(plan.restWeekdays, (std::vector<int>{6, 7}));
    EXPECT_EQ(wizard.saveMessage(plan),
              "实际学习了:8剩余天数:10经过天数：31总复习：4休息天数：9除休息日外的工作日：18");
}

TEST(WizardSave, StartAfterEndShowsTheSpanTwoDaysShort) {
    PlanWizard wizard(day(2003, 5, 10), day(2003, 5, 5), {}, 1);
    wizard.setName(1, "A");
    wizard.chooseChapters(1, 1);
    wizard.choosePasses(1, 0);
    auto plan = std::get<NewPlan>(wizard.plan());
    // The wizard counts 6 days from 10 back to 5 May, yet the message shows 4 elapsed. Work days 6
    // − 1 = 5 and left days 5 − 1 = 4 still use the count of 6.
    EXPECT_EQ(wizard.saveMessage(plan),
              "实际学习了:1剩余天数:4经过天数：4总复习：1休息天数：0除休息日外的工作日：5");
}

TEST(RowPager, StepsOneRowAtATime) {
    // Six rows are seen four at a time. The window starts at rows 1 to 4 and moves one row per
    // step. A step past either end returns false, and the title shows the window's bounds and the
    // row total.
    RowPager window(6);
    EXPECT_FALSE(window.canStepUp());
    EXPECT_TRUE(window.stepDown());
    EXPECT_EQ(window.title(), "Min= 2  Max= 5KEMU 6");
    EXPECT_TRUE(window.stepDown());
    EXPECT_FALSE(window.canStepDown());
    EXPECT_FALSE(window.stepDown());
    EXPECT_TRUE(window.contains(6));
    EXPECT_FALSE(window.contains(2));
    EXPECT_TRUE(window.stepUp());
    EXPECT_TRUE(window.stepUp());
    EXPECT_FALSE(window.stepUp());
    EXPECT_EQ(window.title(), "Min= 1  Max= 4KEMU 6");
}

TEST(RowPager, FourRowsOrFewerNeverStep) {
    // With four or fewer rows everything fits in the window, so it cannot move.
    EXPECT_FALSE(RowPager(4).canStepDown());
    EXPECT_FALSE(RowPager(2).canStepDown());
}

} // namespace
} // namespace qc
