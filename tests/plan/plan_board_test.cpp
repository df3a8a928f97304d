/*
 * Tests PlanBoard over a plan saved to ok.ini in a temporary folder: its summary texts, month
 * paging, shifting the plan's start within a budget of spare days, and restoring it. The fixture
 * stores two subjects from 5 May to 31 July 2003 with weekends free, a budget of 10 days and 25
 * rest days. Each shift or restore opens a fresh board from the file, so the tests check what was
 * written under Plan: Date and SResidual move, while SDate and Residual keep the first start and
 * budget.
 */
#include "plan/plan_board.h"
#include "plan_fixture.h"
#include "settings/ini_file.h"

#include <gtest/gtest.h>

namespace qc {
namespace {

using test::day;
using test::subject;

class Board : public ::testing::Test {
protected:
    Board() {
        NewPlan plan = test::newPlan({subject("语文", 10, 3), subject("数学", 4, 1)}, day(2003, 5, 5),
                                     day(2003, 7, 31), {6, 7}, 10);
        plan.restDays = 25;
        EXPECT_TRUE(savePlan(ini(), plan));
    }
    std::filesystem::path ini() const { return dir / "ok.ini"; }
    PlanBoard open() const { return *PlanBoard::open(ini()); }
    std::string read(const char* key) const { return ReadSetting(ini(), "Plan", key, "missing"); }

    test::TempFolder dir;
};

TEST_F(Board, SummarisesThePlan) {
    PlanBoard board = open();
    // 5 to 31 May is 27 days, plus 30 in June and 31 in July: 88.
    EXPECT_EQ(board.totalDaysText(), "计划总天数：88 天");
    EXPECT_EQ(board.restDaysText(), "休息：25 天");
    EXPECT_EQ(board.budgetText(), "剩余：10 天");
    // Days to review are chapters times passes: 10 × 3 = 30 and 4 × 1 = 4.
    EXPECT_EQ(board.subjectLines(), (std::vector<std::string>{"语文：需要复习 30 天  共 10 章 学 3 遍",
                                                              "数学：需要复习 4 天  共 4 章 学 1 遍"}));
}

TEST_F(Board, PagingAvailability) {
    PlanBoard board = open(); // 34 study days and 2 review days from 5 May: ends in June
    EXPECT_FALSE(board.previousAvailable());
    EXPECT_TRUE(board.nextAvailable());
    board.next();
    EXPECT_EQ(board.page().month, 6);
    EXPECT_TRUE(board.previousAvailable());
    EXPECT_FALSE(board.nextAvailable());
    board.previous();
    EXPECT_EQ(board.page().month, 5);
    EXPECT_FALSE(board.previousAvailable());
    EXPECT_TRUE(board.nextAvailable());
}

TEST_F(Board, ClosingLeavesTheStoredRecordsAsTheyWere) {
    // The whole file is compared, so paging back and forth must write nothing that changes it.
    const std::string before = test::readBytes(ini());
    {
        PlanBoard board = open();
        board.next();
        board.previous();
    }
    EXPECT_EQ(test::readBytes(ini()), before);
}

TEST_F(Board, AShiftOfThreeDaysStartsTheStudyOnThursday) {
    // Shifting writes the file; a new board reads it back: 88 − 3 = 85 days and 10 − 3 = 7 left.
    ASSERT_TRUE(open().shift(3));
    PlanBoard board = open();
    // May 2003 begins on a Thursday: 8 May is cell 11.
    for (int cell = 1; cell < 11; ++cell)
        EXPECT_EQ(board.page().cells[static_cast<std::size_t>(cell - 1)].day, "") << cell;
    EXPECT_EQ(board.page().cells[10].subject, "语文");
    EXPECT_EQ(board.totalDaysText(), "计划总天数：85 天");
    EXPECT_EQ(board.budgetText(), "剩余：7 天");
}

struct ShiftCase {
    const char* name;
    std::vector<long long> shifts;
    bool restore;
    const char* date;
    const char* budget;
    std::vector<bool> accepted;
    bool restored;
};

class Shifting : public Board, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(Shifting, MovesThePlanDateWithinTheBudget) {
    const ShiftCase& c = GetParam();
    std::vector<bool> accepted;
    // Each shift opens its own board, so it starts from what the one before wrote: two shifts of 2
    // move 5 May to 9 May and leave 6; 0 and 11 (over the 10 left) are refused, and all 10 leaves
    // 0.
    for (long long days : c.shifts)
        accepted.push_back(open().shift(days));
    EXPECT_EQ(accepted, c.accepted);
    if (c.restore) {
        EXPECT_EQ(open().restore(), c.restored);
    }
    EXPECT_EQ(read("Date"), c.date);
    EXPECT_EQ(read("SResidual"), c.budget);
    EXPECT_EQ(read("SDate"), "2003-5-5");
    EXPECT_EQ(read("Residual"), "10");
}

INSTANTIATE_TEST_SUITE_P(
    Table, Shifting,
    ::testing::Values(ShiftCase{"Three", {3}, false, "2003-5-8", "7", {true}, false},
                      ShiftCase{"TwiceTwo", {2, 2}, false, "2003-5-9", "6", {true, true}, false},
                      ShiftCase{"TwiceTwoRestored", {2, 2}, true, "2003-5-5", "10", {true, true}, true},
                      ShiftCase{"Nothing", {0}, false, "2003-5-5", "10", {false}, false},
                      ShiftCase{"BeyondTheBudget", {11}, false, "2003-5-5", "10", {false}, false},
                      ShiftCase{"WholeBudget", {10}, false, "2003-5-15", "0", {true}, false},
                      ShiftCase{"RestoreUnshifted", {}, true, "2003-5-5", "10", {}, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(Board, RestoringFromAStartDateThatIsNoDateChangesNothing) {
    EXPECT_TRUE(open().shift(2));
    // A start date that does not parse makes restore refuse, and the date stays shifted by 2, at 7
    // May.
    EXPECT_TRUE(WriteSetting(ini(), "Plan", "SDate", "一号"));
    EXPECT_FALSE(open().restore());
    EXPECT_EQ(read("Date"), "2003-5-7");
}

// The clicks that shift and restore the plan: what the user is told, and whether the board closes.
TEST_F(Board, TheClicksSayWhatCameOfThem) {
    using Messages = std::vector<PlanMessage>;
    // A shift of 0 only warns and leaves the board open; restoring an unshifted plan does the
    // same.
    PlanReply reply = open().shiftPressed(0);
    EXPECT_EQ(reply.messages, (Messages{{"请先设定剩余天数值！", MessageIcon::Warning}}));
    EXPECT_FALSE(reply.close);
    reply = open().restorePressed();
    EXPECT_EQ(reply.messages, (Messages{{"您的计划无误不用还原！^-^", MessageIcon::Warning}}));
    EXPECT_FALSE(reply.close);
    // A shift that goes through says nothing and closes the board.
    reply = open().shiftPressed(3);
    EXPECT_EQ(reply.messages, Messages{});
    EXPECT_TRUE(reply.close);
    EXPECT_EQ(read("Date"), "2003-5-8");
    reply = open().restorePressed();
    EXPECT_EQ(reply.messages, (Messages{{"您的计划已成功恢复！^-^", MessageIcon::Information}}));
    EXPECT_TRUE(reply.close);
    EXPECT_EQ(read("Date"), "2003-5-5");
}

TEST(BoardOpening, NoPlanStored) {
    test::TempFolder dir;
    // Without a stored plan, open gives nothing that tests true.
    EXPECT_FALSE(PlanBoard::open(dir / "ok.ini"));
}

} // namespace
} // namespace qc
