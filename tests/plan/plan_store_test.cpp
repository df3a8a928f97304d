/*
 * Checks how a plan is written to and read from the [Plan] section of ok.ini. Each test starts
 * from a fresh folder. saveMay stores a May 2003 plan through savePlan, the helpers read and
 * overwrite single keys, and readStoredPlan must then return the plan or nothing. FileReplacements
 * counts how often ok.ini is replaced, showing that each save, shift or restore writes the file
 * exactly once.
 */
#include "plan/plan_store.h"
#include "plan_fixture.h"
#include "settings/gb18030.h"
#include "settings/ini_file.h"
#include "support/file_replacements.h"

#include <gtest/gtest.h>

namespace qc {
namespace {

using test::day;
using test::subject;

class PlanStore : public ::testing::Test {
protected:
    // Returns "missing" when the key is absent, so an empty value and a missing key can be told
    // apart.
    std::string read(const char* key, const char* fallback = "missing") {
        return ReadSetting(ini(), "Plan", key, fallback);
    }
    void write(const char* key, const std::string& value) {
        EXPECT_TRUE(WriteSetting(ini(), "Plan", key, value));
    }
    std::filesystem::path ini() const { return dir / "ok.ini"; }
    // Saves a May 2003 plan with weekends free, 4 spare days, 9 rest days and 15 used days. The
    // numbers differ enough to see which key holds which.
    void saveMay(std::vector<SubjectRecord> records) {
        NewPlan plan = test::newPlan(std::move(records), day(2003, 5, 1), day(2003, 5, 31), {6, 7}, 4);
        plan.restDays = 9;
        plan.usedDays = 15;
        EXPECT_TRUE(savePlan(ini(), plan));
    }

    test::TempFolder dir;
};

TEST_F(PlanStore, SavesEveryKeyInItsOrderInOneWrite) {
    test::FileReplacements replaced(dir.path());
    saveMay({subject("语文", 10, 1), subject("数学", 5, 1)});
    EXPECT_EQ(replaced.byName()["ok.ini"], 1);
    // The file is stored as GB18030 bytes. Date and SDate both hold the start, Residual and
    // SResidual the 4 spare days, ReView_Day the review count 2, and SurPlus the 15 used days.
    // Dates carry no zero padding, and AddRest ends in a comma.
    EXPECT_EQ(gbToUtf8(test::readBytes(ini())),
              "[Plan]\r\n1=语文,10,10,0\r\n2=数学,5,5,0\r\nXiuXi=9\r\nDate=2003-5-1\r\nSDate=2003-5-1\r\n"
              "Residual=4\r\nSResidual=4\r\nEnd_Date=2003-5-31\r\nReView_Day=2\r\nSurPlus=15\r\nTOP=1\r\n"
              "Count=2\r\nAddRest=6,7,\r\nWeekcount=2\r\n");
}

TEST_F(PlanStore, ASmallerPlanLeavesTheOldRecordsUnread) {
    saveMay(
        {subject("A", 1, 1), subject("B", 1, 1), subject("C", 1, 1), subject("D", 1, 1), subject("E", 1, 1)});
    saveMay({subject("X", 2, 1), subject("Y", 2, 1), subject("Z", 2, 1)});
    EXPECT_EQ(read("Count"), "3");
    // Record 4 of the earlier plan stays in the file, but Count 3 keeps it from being read.
    EXPECT_EQ(read("4"), "D,1,1,0");
    auto plan = readStoredPlan(ini());
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->records.size(), 3u);
    EXPECT_EQ(plan->records[2].name, "Z");
}

TEST_F(PlanStore, NoRestWeekdaysStoreAnEmptyList) {
    NewPlan plan = test::newPlan({subject("A", 1, 1)}, day(2003, 5, 1), day(2003, 5, 31), {}, 0);
    EXPECT_TRUE(savePlan(ini(), plan));
    EXPECT_EQ(read("AddRest"), "");
    EXPECT_EQ(read("Weekcount"), "0");
    EXPECT_TRUE(readStoredPlan(ini())->restWeekdays.empty());
}

TEST_F(PlanStore, ReadsThePlanTheWizardSaved) {
    saveMay({subject("语文", 10, 3)});
    auto plan = readStoredPlan(ini());
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->records, (std::vector<SubjectRecord>{{"语文", 10, 10, 2}}));
    EXPECT_EQ(plan->restWeekdays, (std::vector<int>{6, 7}));
    EXPECT_EQ(plan->planDate, day(2003, 5, 1));
    EXPECT_EQ(plan->endDate, day(2003, 5, 31));
    EXPECT_EQ(plan->shiftBudget, 4);
    EXPECT_EQ(plan->residual, 4);
    EXPECT_EQ(plan->restDays, 9);
    EXPECT_EQ(plan->top, 1);
}

struct RestCase {
    const char* addRest;
    const char* weekCount;
    std::vector<int> expected;
};

class RestWeekdays : public PlanStore, public ::testing::WithParamInterface<RestCase> {};

// Weekcount says how many list entries to read. Entries that are not weekdays 1 to 7 are dropped,
// as "9,x,3," with count 3 shows. A count beyond the list reads all of it.
TEST_P(RestWeekdays, AreTheFirstEntriesOfTheList) {
    saveMay({subject("A", 1, 1)});
    write("AddRest", GetParam().addRest);
    write("Weekcount", GetParam().weekCount);
    EXPECT_EQ(readStoredPlan(ini())->restWeekdays, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, RestWeekdays,
                         ::testing::Values(RestCase{"6,7,", "2", {6, 7}}, RestCase{"6,7,", "1", {6}},
                                           RestCase{"6,7,", "5", {6, 7}}, RestCase{"", "0", {}},
                                           RestCase{"0", "0", {}}, RestCase{"9,x,3,", "3", {3}},
                                           RestCase{"1,2,3,4,5,6,7,", "7", {1, 2, 3, 4, 5, 6, 7}}));

struct BrokenCase {
    const char* key;
    const char* value;
};

class NoUsablePlan : public PlanStore, public ::testing::WithParamInterface<BrokenCase> {};

// Breaking any single key makes the whole plan unreadable, rather than partly read.
TEST_P(NoUsablePlan, ReadsAsNoPlan) {
    saveMay({subject("A", 1, 1), subject("B", 1, 1)});
    write(GetParam().key, GetParam().value);
    EXPECT_FALSE(readStoredPlan(ini()));
}

// Count 3 names a record that was never written. Count 0 and Count 51 are rejected too.
INSTANTIATE_TEST_SUITE_P(Table, NoUsablePlan,
                         ::testing::Values(BrokenCase{"Date", "someday"}, BrokenCase{"2", "B,1,1"},
                                           BrokenCase{"Count", "0"}, BrokenCase{"Count", "3"},
                                           BrokenCase{"Count", "51"}));

TEST_F(PlanStore, AnEmptyFolderHoldsNoPlan) {
    EXPECT_FALSE(readStoredPlan(ini()));
}

TEST_F(PlanStore, ATopOutsideTheSubjectsStartsAtTheFirst) {
    saveMay({subject("A", 1, 1), subject("B", 1, 1)});
    write("TOP", "7");
    // An out-of-range TOP is read as 1 rather than rejecting the plan.
    EXPECT_EQ(readStoredPlan(ini())->top, 1);
}

TEST_F(PlanStore, ShiftingSpendsTheBudgetAndRestoringGivesItBack) {
    NewPlan saved = test::newPlan({subject("A", 3, 1)}, day(2003, 5, 5), day(2003, 6, 30), {6, 7}, 10);
    EXPECT_TRUE(savePlan(ini(), saved));
    auto plan = readStoredPlan(ini());
    test::FileReplacements replaced(dir.path());
    // Shifting by 4 moves Date from 5 to 9 May and takes 4 from SResidual, leaving 6 of 10.
    EXPECT_TRUE(shiftPlan(ini(), *plan, 4));
    EXPECT_EQ(replaced.byName()["ok.ini"], 1);
    EXPECT_EQ(read("SResidual"), "6");
    EXPECT_EQ(read("Date"), "2003-5-9");
    auto shifted = readStoredPlan(ini());
    // Restoring puts Date back to the start and returns the budget. A second restore of the
    // restored plan returns false.
    EXPECT_TRUE(restorePlan(ini(), *shifted));
    EXPECT_EQ(replaced.byName()["ok.ini"], 2);
    EXPECT_EQ(read("Date"), "2003-5-5");
    EXPECT_EQ(read("SResidual"), "10");
    EXPECT_FALSE(restorePlan(ini(), *readStoredPlan(ini())));
}

} // namespace
} // namespace qc
