/*
 * Tests PlanCalendar, which lays out a month of calendar cells from subject records, rest weekdays
 * and a plan date, with its paging and the calendar helpers. Cells are numbered from 1 to
 * kCalendarCells; day d of a month sits at d plus the offset of the month's first weekday, Monday
 * first, and other cells stay empty. study, rest, review and plain build the expected cells: a
 * subject with its chapter, a red rest day, a 总复习 day and a blank one. NextDateS goes a month
 * forward, laying one out when needed; ReadReview goes back and ReadReviewS forward among the kept
 * pages.
 */
#include "plan/plan_calendar.h"
#include "plan_fixture.h"

#include <gtest/gtest.h>

#include <map>

namespace qc {
namespace {

using test::day;
using test::subject;

// The four fields are the day text, the subject, the chapter text and whether the cell is red.
CalendarCell study(const char* d, const char* name, int chapter) {
    return {d, name, "第 " + std::to_string(chapter) + " 章", false};
}
CalendarCell rest(const char* d) {
    return {d, "休息日", "", true};
}
CalendarCell review(const char* d) {
    return {d, "总复习", "", false};
}
CalendarCell plain(const char* d) {
    return {d, "", "", false};
}

struct LayoutCase {
    const char* name;
    std::vector<SubjectRecord> records;
    std::vector<int> rest;
    DateTime planDate;
    int pagesForward; // months laid out after the first
    int year;
    int month;
    std::map<int, CalendarCell> cells; // every other cell is empty
    bool ended;
};

class Layout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, FillsTheCells) {
    const LayoutCase& c = GetParam();
    PlanCalendar calendar(c.records, c.rest, c.planDate);
    for (int i = 0; i < c.pagesForward; ++i)
        calendar.NextDateS();
    const CalendarPage& page = calendar.page();
    EXPECT_EQ(page.year, c.year);
    EXPECT_EQ(page.month, c.month);
    for (int cell = 1; cell <= kCalendarCells; ++cell) {
        // count before at keeps the const map from gaining entries; a cell not listed must equal a
        // default cell.
        auto expected = c.cells.count(cell) ? c.cells.at(cell) : CalendarCell{};
        const CalendarCell& actual = page.cells[static_cast<std::size_t>(cell - 1)];
        EXPECT_EQ(actual, expected) << "cell " << cell << ": " << actual.day << "|" << actual.subject << "|"
                                    << actual.chapter << "|" << actual.red;
    }
    EXPECT_EQ(calendar.ended(), c.ended);
}

// A month laid out from day `from` with one subject of many chapters and no rest: cell c holds
// day c - shift.
std::map<int, CalendarCell> everyDay(int shift, int from, int last, int firstChapter) {
    std::map<int, CalendarCell> cells;
    for (int d = from; d <= last; ++d) {
        std::string text = std::to_string(d);
        cells[d + shift] = {text, "A", "第 " + std::to_string(firstChapter + d - from) + " 章", false};
    }
    return cells;
}

// In these cases each subject gets one review day once all study is done; rest weekdays still come
// first, as 10 and 11 May show between the two reviews.
INSTANTIATE_TEST_SUITE_P(
    Table, Layout,
    ::testing::Values(
        // May 2003 begins on a Thursday: day d is cell 3 + d.
        LayoutCase{"TwoSubjectsTakingTurns",
                   {{"A", 2, 2, 0}, {"B", 1, 1, 1}},
                   {6, 7},
                   day(2003, 5, 5),
                   0,
                   2003,
                   5,
                   {{8, study("5", "A", 1)},
                    {9, study("6", "B", 1)},
                    {10, study("7", "A", 2)},
                    {11, study("8", "B", 1)},
                    {12, review("9")},
                    {13, rest("10")},
                    {14, rest("11")},
                    {15, review("12")}},
                   true},
        LayoutCase{
            "FinalReviewPendingAtTheMonthEnd",
            {subject("A", 1, 1), subject("B", 1, 1)},
            {6, 7},
            day(2003, 5, 28),
            0,
            2003,
            5,
            {{31, study("28", "A", 1)}, {32, study("29", "B", 1)}, {33, review("30")}, {34, rest("31")}},
            false},
        // June 2003 begins on a Sunday: day d is cell 6 + d.
        LayoutCase{"FinalReviewGoesOnNextMonth",
                   {subject("A", 1, 1), subject("B", 1, 1)},
                   {6, 7},
                   day(2003, 5, 28),
                   1,
                   2003,
                   6,
                   {{7, rest("1")}, {8, review("2")}},
                   true},
        LayoutCase{"PlanDateOnARestWeekday",
                   {subject("A", 1, 1), subject("B", 1, 1)},
                   {6, 7},
                   day(2003, 5, 3),
                   0,
                   2003,
                   5,
                   {{6, rest("3")},
                    {7, rest("4")},
                    {8, study("5", "A", 1)},
                    {9, study("6", "B", 1)},
                    {10, review("7")},
                    {11, review("8")}},
                   true},
        LayoutCase{"ASubjectFinishingEarly",
                   {subject("A", 1, 1), subject("B", 3, 1), subject("C", 2, 1)},
                   {},
                   day(2003, 5, 5),
                   0,
                   2003,
                   5,
                   {{8, study("5", "A", 1)},
                    {9, study("6", "B", 1)},
                    {10, study("7", "C", 1)},
                    {11, study("8", "B", 2)},
                    {12, study("9", "C", 2)},
                    {13, study("10", "B", 3)},
                    {14, review("11")},
                    {15, review("12")},
                    {16, review("13")}},
                   true},
        LayoutCase{"NoRestWeekdays",
                   {subject("A", 2, 1)},
                   {},
                   day(2003, 5, 10),
                   0,
                   2003,
                   5,
                   {{13, study("10", "A", 1)}, {14, study("11", "A", 2)}, {15, review("12")}},
                   true},
        // February 2004 begins on a Sunday and has a 29th; February 2003 begins on a Saturday.
        LayoutCase{"LeapFebruary",
                   {subject("A", 60, 1)},
                   {},
                   day(2004, 1, 31),
                   1,
                   2004,
                   2,
                   everyDay(6, 1, 29, 2),
                   false},
        LayoutCase{"CommonFebruary",
                   {subject("A", 60, 1)},
                   {},
                   day(2003, 1, 31),
                   1,
                   2003,
                   2,
                   everyDay(5, 1, 28, 2),
                   false},
        LayoutCase{"DecemberIntoJanuary",
                   {subject("A", 60, 1)},
                   {},
                   day(2003, 12, 31),
                   1,
                   2004,
                   1,
                   everyDay(3, 1, 31, 2),
                   false}),
    [](const auto& info) { return info.param.name; });

// A page laid out going forward and shown again going back still marks Sunday 4 May red; cell 1 is
// blank because May begins in cell 4.
TEST(Layout, RestDaysKeepTheirRedOnEveryPage) {
    PlanCalendar calendar({subject("A", 40, 1)}, {7}, day(2003, 5, 1));
    calendar.NextDateS();
    calendar.ReadReview();
    EXPECT_EQ(calendar.page().cells[6], rest("4")); // Sunday 4 May, cell 7
    EXPECT_EQ(calendar.page().cells[0], plain(""));
}

// 200 chapters keep the plan going, so May to August make four pages; two steps back from page 4
// show page 2.
TEST(Paging, KeptPagesComeBackBeforeANewMonthIsLaidOut) {
    PlanCalendar calendar({subject("A", 200, 1)}, {6, 7}, day(2003, 5, 1));
    std::vector<CalendarPage> laidOut{calendar.page()};
    for (int i = 0; i < 3; ++i) {
        calendar.NextDateS();
        laidOut.push_back(calendar.page());
    }
    calendar.ReadReview();
    calendar.ReadReview();
    EXPECT_EQ(calendar.shownPage(), 2);
    EXPECT_EQ(calendar.page().cells, laidOut[1].cells);
    calendar.NextDateS(); // not from a kept page in the middle: nothing is laid out
    EXPECT_EQ(calendar.keptPages(), 4);
    calendar.ReadReviewS();
    EXPECT_EQ(calendar.page().cells, laidOut[2].cells);
    calendar.ReadReviewS();
    EXPECT_EQ(calendar.page().month, 8);
    EXPECT_EQ(calendar.page().cells, laidOut[3].cells);
    // Moving forward stops at the last kept page; only from there does NextDateS lay out September
    // as a fifth page.
    calendar.ReadReviewS(); // past the last kept page: nothing
    EXPECT_EQ(calendar.shownPage(), 4);
    calendar.NextDateS();
    EXPECT_EQ(calendar.keptPages(), 5);
    EXPECT_EQ(calendar.page().month, 9);
}

TEST(Paging, NothingIsLaidOutAfterThePlanEnded) {
    // One chapter ends the plan within May, so no further page is laid out.
    PlanCalendar calendar({subject("A", 1, 1)}, {}, day(2003, 5, 5));
    ASSERT_TRUE(calendar.ended());
    calendar.NextDateS();
    EXPECT_EQ(calendar.keptPages(), 1);
}

TEST(Layout, TheWorkingCopyAdvancesAndTheTopPicksTheFirstSubject) {
    PlanCalendar calendar({subject("A", 3, 2), subject("B", 3, 1)}, {}, day(2003, 5, 30), 2);
    // May 2003 begins on a Thursday, so index 32 (cell 33) is 30 May and index 33 is 31 May.
    EXPECT_EQ(calendar.page().cells[32], study("30", "B", 1)); // cell 33
    EXPECT_EQ(calendar.page().cells[33], study("31", "A", 1));
    EXPECT_EQ(calendar.workingCopy(), (std::vector<SubjectRecord>{{"A", 2, 3, 1}, {"B", 2, 3, 0}}));
}

TEST(CalendarSupport, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(IsLeapYear(2004));
    EXPECT_FALSE(IsLeapYear(2003));
    // 1900 is divisible by 100 but not by 400, so it is no leap year; 2000 is divisible by 400, so
    // it is one.
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_EQ(TotalInMonth(day(2004, 2, 10)), 29);
    EXPECT_EQ(TotalInMonth(day(2003, 2, 1)), 28);
    EXPECT_EQ(TotalInMonth(day(2003, 12, 31)), 31);
    EXPECT_EQ(TotalInMonth(day(2003, 4, 30)), 30);
}

TEST(CalendarSupport, IsWeekEndFollowsTheRestWeekdays) {
    PlanCalendar weekends({subject("A", 1, 1)}, {6, 7}, day(2003, 5, 5));
    // 10 May 2003 is a Saturday (weekday 6) and 9 May a Friday; with no rest weekdays no day
    // counts as a weekend.
    EXPECT_TRUE(weekends.IsWeekEnd(day(2003, 5, 10)));
    EXPECT_FALSE(weekends.IsWeekEnd(day(2003, 5, 9)));
    PlanCalendar none({subject("A", 1, 1)}, {}, day(2003, 5, 5));
    EXPECT_FALSE(none.IsWeekEnd(day(2003, 5, 10)));
}

} // namespace
} // namespace qc
