/*
 * Tests TimeStrips, which drives two strips from a fake clock: the countdown strip, updated on
 * each Timer7 tick, and the counting strip, which Timer4 reveals. The listener records the
 * countdown strip at each change, so holds() can count how often the end text appeared, and
 * holdLasts() ticks a second at a time to measure how long it stays. Settings are written straight
 * into the ini file between calls to mimic the rest of the program. The end text is held for two
 * seconds and then cleared, and only the user's own countdown reaching zero sends an end notice.
 */
#include "countdown/countdown.h"
#include "countdown/countdown_keys.h"
#include "countdown/counting.h"
#include "countdown/time_strips.h"
#include "settings/ini_file.h"
#include "support/doubles.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace qc {
namespace {

class TimeStripsTest : public ::testing::Test {
protected:
    TimeStripsTest() {
        // Appends the countdown strip after every change; shown is the history that holds() reads.
        strips.setListener([this] { shown.push_back(strips.view().countdown); });
        strips.setEndNotifier(endNotices);
    }

    void store(int unit, const DateTime& end, const char* name = "自考") {
        // Each countdown starts on 2026-12-01; only its end and unit vary between tests.
        EXPECT_TRUE(SaveDownTime(folder.okIni(), {name, DateTime{2026, 12, 1}, end, unit}));
    }
    const StripState& countdown() const { return strips.view().countdown; }
    const StripState& counting() const { return strips.view().counting; }
    // How many end sequences began: each puts the end text on the strip.
    std::size_t holds() const {
        // Counts only the entries where the end text appears after something else: the texts "x",
        // end, end, "" count as 1.
        std::size_t count = 0;
        for (std::size_t i = 0; i < shown.size(); ++i)
            count += shown[i].text == kEnded && (i == 0 || shown[i - 1].text != kEnded);
        return count;
    }
    // The seconds' ticks until the end text leaves the strip.
    int holdLasts() {
        // The limit of 10 ends the loop if the end text never leaves; a normal hold returns 2.
        int seconds = 0;
        while (countdown().text == kEnded && seconds < 10) {
            clock.advanceSeconds(1);
            strips.timer7Tick();
            ++seconds;
        }
        return seconds;
    }
    static constexpr const char* kEnded = "倒计时结束！";

    test::TempFolder dir;
    ProgramFolder folder{dir.path()};
    // All tests start at 2026-12-14 10:00:00.
    test::FakeClock clock{DateTime{2026, 12, 14, 10, 0, 0}};
    TimeStrips strips{folder, clock};
    std::vector<StripState> shown; // the countdown strip at every change
    test::RecordingNotifier endNotices;
};

TEST_F(TimeStripsTest, StartUpWithoutACountdownHoldsTheEndTextTwoSecondsOnTheHiddenStrip) {
    // With no countdown stored, start-up still runs one end sequence on the hidden strip (visible
    // false), then empties it; nothing is notified.
    strips.startUp();
    EXPECT_EQ(holds(), 1U);
    EXPECT_EQ(holdLasts(), 2);
    ASSERT_GE(shown.size(), 2U);
    EXPECT_EQ(shown[0], (StripState{"倒计时结束！", false}));
    EXPECT_EQ(countdown(), StripState{});
    EXPECT_FALSE(strips.view().timer4);
    EXPECT_TRUE(endNotices.notices.empty()) << "no countdown of the user's ended";
}

TEST_F(TimeStripsTest, StartUpShowsARunningCountdownAndTheTickFollowsIt) {
    // The end is 4 s after the clock's start, so the first text shows 4 s and one tick later 3 s.
    store(kUnitSeconds, DateTime{2026, 12, 14, 10, 0, 4});
    strips.startUp();
    EXPECT_EQ(countdown(), (StripState{"距自考还有：0 天 0 小时 0 分 4 秒", true}));
    clock.advanceSeconds(1);
    strips.timer7Tick();
    EXPECT_EQ(countdown().text, "距自考还有：0 天 0 小时 0 分 3 秒");

    // Hidden at 10:00:02 the text stays at 3 s; shown again at 10:00:03 it has 1 s left, so the
    // end only begins at the next tick, at 10:00:04.
    strips.hideCountdown(); // a hidden strip is not refreshed
    clock.advanceSeconds(1);
    strips.timer7Tick();
    EXPECT_EQ(countdown().text, "距自考还有：0 天 0 小时 0 分 3 秒");
    strips.showCountdownAgain();
    clock.advanceSeconds(1);
    strips.timer7Tick();
    EXPECT_EQ(holds(), 0U);
    clock.advanceSeconds(1);
    strips.timer7Tick(); // exactly 0 s left
    EXPECT_EQ(holds(), 1U);
    EXPECT_EQ(holdLasts(), 2);
    EXPECT_EQ(countdown(), StripState{});
    EXPECT_EQ(endNotices.notices, (std::vector<test::Notice>{{"倒计时结束！", "晴 窗 书 院"}}));
}

TEST_F(TimeStripsTest, ATickDuringTheHoldDoesNotStartTheEndAgain) {
    store(kUnitSeconds, DateTime{2026, 12, 14, 10, 0, 1});
    strips.startUp();
    clock.advanceSeconds(1);
    strips.timer7Tick();
    EXPECT_EQ(countdown(), (StripState{"倒计时结束！", true}));
    EXPECT_TRUE(strips.view().countdownEnding);
    // A tick and a refresh one second into the hold keep the end text; only the tick at two
    // seconds clears the strip and countdownEnding, and no second end sequence starts.
    clock.advanceMilliseconds(1000);
    strips.timer7Tick();
    strips.RefreshCountdown();
    EXPECT_EQ(countdown(), (StripState{"倒计时结束！", true})) << "held for two seconds";
    clock.advanceMilliseconds(1000);
    strips.timer7Tick();
    EXPECT_EQ(holds(), 1U);
    EXPECT_EQ(countdown(), StripState{});
    EXPECT_FALSE(strips.view().countdownEnding);
}

TEST_F(TimeStripsTest, ACountdownStartedDuringTheHoldKeepsItsStrip) {
    // The countdown started during the start-up hold must not be cleared when that hold ends; from
    // 12-14 to 12-20 leaves 6 days.
    strips.startUp();
    store(kUnitDays, DateTime{2026, 12, 20});
    strips.countdownStarted();
    clock.advanceSeconds(2);
    strips.timer7Tick();
    EXPECT_EQ(countdown(), (StripState{"距自考还有：6 天", true}));
}

TEST_F(TimeStripsTest, UnitZeroEndingInThePastShowsAnEmptyStripAfterTheStart) {
    // An end on 12-10 is already past: one end sequence, then a visible empty strip that later
    // ticks leave alone, so no second end starts.
    store(kUnitDays, DateTime{2026, 12, 10});
    strips.countdownStarted();
    EXPECT_EQ(holds(), 1U);
    EXPECT_EQ(holdLasts(), 2);
    EXPECT_EQ(countdown(), (StripState{"", true}));
    strips.timer7Tick(); // an empty strip is not refreshed
    EXPECT_EQ(holds(), 1U);
}

TEST_F(TimeStripsTest, NoUnitLeavesTheTextAsItWas) {
    store(kUnitDays, DateTime{2026, 12, 20});
    strips.countdownStarted();
    // List index 4 is a case with no unit, so the tick keeps the last text rather than changing
    // it.
    EXPECT_TRUE(WriteSettings(folder.okIni(), {{countdownkeys::kListIndex, 4}}));
    strips.timer7Tick();
    EXPECT_EQ(countdown().text, "距自考还有：6 天");
}

// Once the strip shows, Timer4 has nothing left to do and rests; the second's tick follows the count.
TEST_F(TimeStripsTest, CountingOnAtStartShowsTheStoredCountAtTheNextTickThenFollowsItEachSecond) {
    // kOptSave 0 means counting is on. Start-up turns Timer4 on with the strip hidden; the Timer4
    // tick shows "12分钟" and turns it off, and later Timer7 ticks follow kTimeS, 13 giving "13分钟".
    EXPECT_TRUE(WriteSettings(folder.okIni(), {{countdownkeys::kOptSave, 0}}));
    EXPECT_TRUE(WriteSetting(folder.okIni(), countdownkeys::kTimeS, "12"));
    strips.startUp();
    EXPECT_TRUE(strips.view().timer4);
    EXPECT_FALSE(counting().visible);
    strips.timer4Tick();
    EXPECT_EQ(counting(), (StripState{"12分钟", true}));
    EXPECT_FALSE(strips.view().timer4);

    EXPECT_TRUE(WriteSetting(folder.okIni(), countdownkeys::kTimeS, "13"));
    strips.timer7Tick();
    EXPECT_EQ(counting().text, "13分钟");
}

TEST_F(TimeStripsTest, CountingOnWithoutACountStaysHiddenUntilSwitchedOn) {
    // With counting on but no count stored, the Timer4 tick shows nothing, and showCountingAgain
    // leaves Timer4 in whatever state it had.
    EXPECT_TRUE(WriteSettings(folder.okIni(), {{countdownkeys::kOptSave, 0}}));
    strips.startUp();
    clock.advanceSeconds(2);
    strips.timer4Tick();
    EXPECT_EQ(counting(), StripState{});
    strips.showCountingAgain(); // nothing to show: Timer4 stays as it was
    strips.setTimer4(false);
    strips.showCountingAgain();
    EXPECT_FALSE(strips.view().timer4);
}

// Timer4 runs only while Text8 has text and is hidden: otherwise a tick would only wake the program.
TEST_F(TimeStripsTest, Timer4RestsWhileTheCountingStripHasNothingToShow) {
    // Each step is paired with the Timer4 state expected after it, which is on only while the
    // counting strip has text and is hidden: for example, countingOn("5分钟") turns it on, and
    // setTimer4(true) after countingOff leaves it off.
    const std::pair<std::function<void()>, bool> steps[] = {
        {[this] { strips.setTimer4(true); }, false}, // a day started, counting off
        {[this] { strips.countingOn("5分钟"); }, true},
        {[this] { strips.setTimer4(false); }, false}, // sent to the tray
        {[this] { strips.showCountingAgain(); }, true},
        {[this] { strips.timer4Tick(); }, false}, // shown
        {[this] { strips.countingOff(); }, false},
        {[this] { strips.setTimer4(true); }, false},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        steps[i].first();
        EXPECT_EQ(strips.view().timer4, steps[i].second) << "step " << i;
    }
}

TEST_F(TimeStripsTest, CountingOffAtStartLeavesTimer4AndTheStripAlone) {
    // With kOptSave unset, counting is off, so neither start-up nor a forced Timer4 tick shows the
    // stored count 12.
    EXPECT_TRUE(WriteSetting(folder.okIni(), countdownkeys::kTimeS, "12"));
    strips.startUp();
    EXPECT_FALSE(strips.view().timer4);
    strips.setTimer4(true); // a day started
    clock.advanceSeconds(2);
    strips.timer4Tick();
    EXPECT_EQ(counting(), StripState{});
}

} // namespace
} // namespace qc
