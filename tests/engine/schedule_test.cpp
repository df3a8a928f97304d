/*
 * Tests the pure schedule functions apart from the engine. positionOf maps DayLengths (lesson and
 * break minutes, then the lesson count) and the elapsed seconds to a lesson number, a minute
 * within the cycle, a second, and whether the day is in a lesson or over. It yields no position
 * when the cycle is not positive. The other tests cover the cycle and day lengths, saturating
 * arithmetic on absurd stored values, the seconds to the next point where a position can change,
 * and the texts for the study strip and the boxes.
 */
#include "engine/schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace qc {
namespace {

// The expected fields of one position: whole minutes elapsed, lesson number, minute within the
// cycle and second within the minute.
struct PositionCase {
    const char* name;
    DayLengths lengths;
    long long elapsed;
    long long minutes, lesson, inCycle, second;
    bool inLesson, over;
};

TEST(Schedule, PositionFromElapsedSeconds) {
    const DayLengths day{45, 10, 8};
    const PositionCase cases[] = {
        {"first second", day, 0, 0, 1, 0, 0, true, false},
        {"break after lesson 2 at 9:49:30", day, 6570, 109, 2, 54, 30, false, false},
        {"lesson 1 ends at 8:45:00", day, 2700, 45, 1, 45, 0, false, false},
        {"lesson 2 begins at 8:55:00", day, 3300, 55, 2, 0, 0, true, false},
        {"the last second of the day", day, 25800, 430, 8, 45, 0, false, false},
        {"one second after the last lesson", day, 25801, 430, 8, 45, 1, false, true},
        {"clock set back", day, -90, 0, 1, 0, 0, true, false},
        {"clock ten cycles before the start", day, -60 * 550, 0, 1, 0, 0, true, false},
        {"one lesson ends L minutes on", {45, 10, 1}, 2700, 45, 1, 45, 0, false, false},
        {"one lesson, then over", {45, 10, 1}, 2701, 45, 1, 45, 1, false, true},
        {"no lessons: over at once", {45, 10, 0}, 0, 0, 1, 0, 0, true, true},
        {"fractions: cycle 46 + 10, day 434 minutes", {45.5, 10, 8}, 60 * 434, 434, 8, 42, 0, true, false},
        {"fractions: over after 434 minutes", {45.5, 10, 8}, 60 * 434 + 1, 434, 8, 42, 1, true, true},
        {"negative lesson length", {-5, 10, 2}, 600, 10, 3, 0, 0, false, true},
    };
    for (const auto& c : cases) {
        auto p = positionOf(c.lengths, c.elapsed);
        ASSERT_TRUE(p) << c.name;
        // positionOf clamps a negative elapsed time to 0 in its result.
        EXPECT_EQ(p->elapsed, std::max(c.elapsed, 0LL)) << c.name;
        EXPECT_EQ(p->minutes, c.minutes) << c.name;
        EXPECT_EQ(p->lesson, c.lesson) << c.name;
        EXPECT_EQ(p->inCycle, c.inCycle) << c.name;
        EXPECT_EQ(p->second, c.second) << c.name;
        EXPECT_EQ(p->inLesson, c.inLesson) << c.name;
        EXPECT_EQ(p->over, c.over) << c.name;
    }
}

// Out of sight the day wakes only where its position can turn: each whole minute, and the second
// after the day's last when that is no whole minute.
TEST(Schedule, SecondsToTheNextTurn) {
    const struct {
        const char* name;
        DayLengths lengths;
        long long elapsed;
        long long seconds;
    } cases[] = {
        {"the first second", {45, 10, 8}, 0, 60},
        {"mid-minute", {45, 10, 8}, 6570, 30},
        {"the last second of the day: its end", {45, 10, 8}, 25800, 1},
        {"after the end", {45, 10, 8}, 25801, 59},
        {"a day of 45¼ minutes ends mid-minute", {45.25, 10, 1}, 2700, 16},
    };
    for (const auto& c : cases)
        EXPECT_EQ(secondsToNextTurn(c.lengths, c.elapsed), c.seconds) << c.name;
}

TEST(Schedule, NoPositionWithoutACycle) {
    // A cycle below one minute, or a negative lesson, leaves positionOf empty.
    for (DayLengths d : {DayLengths{0, 0, 8}, DayLengths{0.4, 0.3, 8}, DayLengths{-5, 5, 8}})
        EXPECT_FALSE(positionOf(d, 100)) << d.lesson << "+" << d.brk;
    // dayMinutes is count*lesson plus (count-1)*break: 8*45+7*10 = 430, and zero lessons give -10.
    EXPECT_EQ(cycleMinutes({2.5, 3.5, 1}), 6);
    EXPECT_DOUBLE_EQ(dayMinutes({45, 10, 8}), 430);
    EXPECT_DOUBLE_EQ(dayMinutes({45, 10, 0}), -10);
}

TEST(Schedule, AbsurdStoredNumbersDoNotOverflow) {
    constexpr long long big = std::numeric_limits<long long>::max();
    // An absurd stored lesson length saturates the cycle at the largest long long instead of
    // overflowing.
    EXPECT_EQ(cycleMinutes({1e30, 10, 8}), big);
    // elapsedSeconds subtracts its second argument from its first, saturating at either end:
    // 6870-300 = 6570.
    EXPECT_EQ(elapsedSeconds(100, -big), big);
    EXPECT_EQ(elapsedSeconds(-100, big), std::numeric_limits<long long>::min());
    EXPECT_EQ(elapsedSeconds(6870, 300), 6570);
    // With a practically endless lesson, 6570 s is still lesson 1, 109 minutes in.
    auto p = positionOf({1e30, 10, 8}, 6570);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->lesson, 1);
    EXPECT_EQ(p->inCycle, 109);
}

TEST(Schedule, StudyStripCountsSecondsFromOne) {
    const std::pair<long long, const char*> cases[] = {
        {0, "您学习了 0 小时 0 分 1 秒"},      {59, "您学习了 0 小时 0 分 60 秒"},
        {60, "您学习了 0 小时 1 分 1 秒"},     {3661, "您学习了 1 小时 1 分 2 秒"},
        {25800, "您学习了 7 小时 10 分 1 秒"}, {-90, "您学习了 0 小时 -1 分 -29 秒"},
    };
    for (const auto& [elapsed, text] : cases)
        EXPECT_EQ(studyStripText(elapsed), text) << elapsed;
}

TEST(Schedule, LengthsAsTheBoxesShowThem) {
    // Whole numbers show with no decimal point and fractions keep only the digits they need.
    EXPECT_EQ(numberText(45), "45");
    EXPECT_EQ(numberText(-5), "-5");
    EXPECT_EQ(numberText(45.5), "45.5");
    EXPECT_EQ(numberText(0), "0");
}

} // namespace
} // namespace qc
