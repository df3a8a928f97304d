/*
 * Tests applyCountingChoice and the counting settings it stores, using a temporary program folder,
 * a fake clock and recording doubles for autostart, program start and notices. Each test checks
 * what a Start or Stop choice leaves behind: the stored keys, the autostart entry, whether the dll
 * file was started, the counting strip of TimeStrips and the notices shown. Every test begins with
 * an empty folder, so it also shows the defaults.
 */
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

class CountingTest : public ::testing::Test {
protected:
    // A missing key reads as "?", so an absent setting can never match an expected "0" or "1".
    template <class Key> std::string key(const Key& k) const {
        return ReadSetting(folder.okIni(), k.section, k.name, "?");
    }
    // The choice is expected to succeed even with no dll file or a refusing autostart; those cases
    // show up only as notices.
    void apply(CountingChoice choice) {
        EXPECT_TRUE(applyCountingChoice(folder, choice, {autostart, starter, notifier}, strips));
    }
    // Only the file's existence matters here: with it, Start hands its path to the starter;
    // without it, Start gives the missing-dll notice.
    void dllPresent() { test::writeBytes(dir / "dll", "#!"); }

    test::TempFolder dir;
    ProgramFolder folder{dir.path()};
    test::FakeClock clock;
    TimeStrips strips{folder, clock, 0};
    test::RecordingAutostart autostart;
    test::RecordingStarter starter;
    test::RecordingNotifier notifier;
};

TEST_F(CountingTest, TheStoredChoiceAndTheCount) {
    // With nothing stored, OptRead gives 1 and LoadTime gives "0".
    EXPECT_EQ(OptRead(folder), 1);
    EXPECT_EQ(LoadTime(folder), "0");
    // Start is stored as 0 and Stop as 1, both in kOptSave and, through ONSave, in kOnOff.
    EXPECT_TRUE(
        WriteSettings(folder.okIni(), {OptSave(CountingChoice::Start), ONSave(CountingChoice::Stop)}));
    EXPECT_EQ(OptRead(folder), 0);
    EXPECT_EQ(key(countdownkeys::kOnOff), "1");
    // A stored value that is not a plain number, such as "0.4分", still reads back as 0.
    EXPECT_TRUE(
        WriteSetting(folder.okIni(), countdownkeys::kOptSave.section, countdownkeys::kOptSave.name, "0.4分"));
    EXPECT_EQ(OptRead(folder), 0);
    EXPECT_TRUE(WriteSetting(folder.okIni(), countdownkeys::kTimeS, "95"));
    EXPECT_EQ(LoadTime(folder), "95");
    // ClearTime resets kTimeS to "0", so the count reads as it did before anything was stored.
    EXPECT_TRUE(WriteSettings(folder.okIni(), {ClearTime()}));
    EXPECT_EQ(LoadTime(folder), "0");
}

TEST_F(CountingTest, StartingWritesTheEntryStartsDllAndShowsTheCount) {
    dllPresent();
    EXPECT_TRUE(WriteSetting(folder.okIni(), countdownkeys::kTimeS, "7"));
    apply(CountingChoice::Start);
    const auto dll = (dir / "dll").string();
    EXPECT_EQ(autostart.entries.at("Dll").program, dll);
    EXPECT_EQ(starter.started, std::vector<std::string>{dll});
    // Start writes "0" into both kOnOff and kOptSave.
    EXPECT_EQ(key(countdownkeys::kOnOff), "0");
    EXPECT_EQ(key(countdownkeys::kOptSave), "0");
    EXPECT_TRUE(strips.view().timer4);
    // The stored count 7 gives the text "7分钟" with Timer4 on, but the strip is only made visible
    // by the Timer4 tick below.
    EXPECT_EQ(strips.view().counting.text, "7分钟");
    EXPECT_TRUE(notifier.notices.empty());
    strips.timer4Tick();
    EXPECT_TRUE(strips.view().counting.visible);
}

TEST_F(CountingTest, AMissingDllIsToldOnceAfterEveryStep) {
    // Without the dll file the autostart entry is still written and the keys stored, but nothing
    // is started; the strip shows the default count "0分钟" and exactly one notice is given.
    apply(CountingChoice::Start);
    EXPECT_TRUE(starter.started.empty());
    EXPECT_EQ(autostart.entries.count("Dll"), 1U);
    EXPECT_EQ(key(countdownkeys::kOptSave), "0");
    EXPECT_EQ(key(countdownkeys::kOnOff), "0");
    EXPECT_EQ(strips.view().counting.text, "0分钟");
    ASSERT_EQ(notifier.notices.size(), 1U);
    EXPECT_EQ(notifier.notices[0].message, "找不到计时程序 dll，不能统计开机用时。");
}

TEST_F(CountingTest, StoppingRemovesTheEntryResetsTheCountAndHidesTheStripEvenWhenNeverOn) {
    EXPECT_TRUE(WriteSetting(folder.okIni(), countdownkeys::kTimeS, "42"));
    // Stop works even when counting was never on: the entry is gone, both keys read "1", the count
    // 42 is reset to "0" and the counting strip returns to its default state.
    apply(CountingChoice::Stop);
    EXPECT_TRUE(autostart.entries.empty());
    EXPECT_EQ(key(countdownkeys::kOnOff), "1");
    EXPECT_EQ(key(countdownkeys::kOptSave), "1");
    EXPECT_EQ(key(countdownkeys::kTimeS), "0");
    EXPECT_FALSE(strips.view().timer4);
    EXPECT_EQ(strips.view().counting, StripState{});

    dllPresent();
    apply(CountingChoice::Start);
    strips.timer4Tick();
    EXPECT_TRUE(WriteSetting(folder.okIni(), countdownkeys::kTimeS, "42")); // what the companion wrote
    apply(CountingChoice::Stop);
    EXPECT_EQ(key(countdownkeys::kTimeS), "0");
    EXPECT_EQ(strips.view().counting, StripState{});
    // Only the Start started the dll; Stop never starts anything.
    EXPECT_TRUE(starter.started.size() == 1U);
}

// An autostart folder that cannot be written: the choice is stored and applied, and the entry that
// could not be changed is told after every step, on and off.
TEST_F(CountingTest, AnEntryThatCannotBeChangedIsToldAfterEveryStep) {
    dllPresent();
    // With a refusing autostart, Start and Stop each store their choice and still act on the dll
    // and the strip; each gives the same notice, two in all.
    autostart.refuses = true;
    apply(CountingChoice::Start);
    EXPECT_EQ(key(countdownkeys::kOptSave), "0");
    EXPECT_EQ(starter.started.size(), 1U);
    EXPECT_TRUE(strips.view().timer4);
    apply(CountingChoice::Stop);
    EXPECT_EQ(key(countdownkeys::kOptSave), "1");
    EXPECT_FALSE(strips.view().timer4);
    EXPECT_EQ(notifier.notices,
              (std::vector<test::Notice>(2, {"无法更改计时程序 dll 的开机启动项。", "晴 窗 书 院"})));
}

} // namespace
} // namespace qc
