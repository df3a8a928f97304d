/*
 * Tests the hourly announcement against the fake clock. It checks which hours are told, by voice
 * or by notice, for stored settings and for choices made in the open window. It checks what
 * confirm does when ok.ini or the autostart entry cannot be changed, and what start-up and the
 * window read from the stored settings. It also checks the fallback from a missing voice file to a
 * notice. Each test builds a fresh AnnounceFixture, runs the timers with TimerRunner and compares
 * the whole telling log.
 */
#include "announce/announcement_model.h"
#include "announce/voice_settings.h"
#include "announce_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace qc {
namespace {

using test::Settings;
using Lines = std::vector<std::string>;

// The two differ only in Option2. With 1 the hours are played as voice files, and with 2 they are
// shown as notices. RunWin 2 is the with-the-program run place, as the restore cases show.
const Settings kEveryHourVoice = {{"RunWin", "2"}, {"SaveVoice", "1"}, {"Option1", "1"}, {"Option2", "1"}};
const Settings kEveryHourText = {{"RunWin", "2"}, {"SaveVoice", "1"}, {"Option1", "1"}, {"Option2", "2"}};

// Ticked hours told as text with the program; the three arguments go to CheckVal, CheckNum and
// AllSaveCheck as stored.
Settings chosenHours(const char* checkVal, const char* checkNum, const char* flags) {
    return {{"RunWin", "2"},        {"SaveVoice", "2"},     {"Option1", "2"},       {"Option2", "2"},
            {"CheckVal", checkVal}, {"CheckNum", checkNum}, {"AllSaveCheck", flags}};
}

// The program starts at the given moment with the stored settings and runs for a while.
struct TellingCase {
    const char* name;
    Settings stored;
    DateTime start;
    // Counted from the start moment; it is how long TimerRunner runs.
    long long runSeconds;
    std::function<void(AnnouncementModel&)> meanwhile; // done in the open window right after start
    // The exact log expected, line for line; empty means nothing is told.
    Lines told;
};

// Starts with the same separator that LogNotifier writes between message and title.
const char* kTitle = " | 晴窗书院为您报时";

// Builds the log line of a notice: notice("13:00:00.000", text) gives 13:00:00.000 notice, then
// the text, then the title.
std::string notice(const std::string& at, const char* text) {
    return at + " notice " + text + kTitle;
}

class AnnouncementSchedule : public ::testing::TestWithParam<TellingCase> {};

TEST_P(AnnouncementSchedule, TellsTheHoursOnTheClock) {
    const TellingCase& c = GetParam();
    test::AnnounceFixture f;
    f.store(c.stored);
    f.clock.set(c.start);
    // Start-up reads the stored settings from the folder. Every case here stores settings it
    // accepts, so a value must come back.
    const auto start = startUpAnnouncement(f.folder);
    ASSERT_TRUE(start.has_value());
    AnnouncementModel model(f.folder, f.announcement, f.parts());
    model.begin(*start);
    if (c.meanwhile)
        c.meanwhile(model);
    // The runner is built after begin and meanwhile, so its first sync takes whatever timers they
    // left enabled and counts them from here.
    test::TimerRunner timers(f.announcement, f.clock);
    timers.runSeconds(c.runSeconds);
    EXPECT_EQ(f.log.lines, c.told);
}

const std::string kMidnightFlags = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1";
const std::string kEightAndTwentyFlags = "0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0,0";

// Voice tellings play the part-of-day file on the hour and the number 1700 ms later, or 2000 ms
// after ClearMorning at 3 am. Hours are said in twelve-hour form, 13 as 1 and 0 as 12. Box 24
// stands for midnight: from 0:30, a 26-hour run reaches the next midnight and tells only that.
// Started at 9:00:40, still in minute 0, the hour is told two seconds later. Choosing Off in the
// window stops telling without confirm, and hours ticked there count at once.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnnouncementSchedule,
    ::testing::Values(TellingCase{"VoiceAtOnePm",
                                  kEveryHourVoice,
                                  {2003, 5, 6, 12, 59, 58},
                                  2 + 3600 + 5,
                                  {},
                                  {"13:00:00.000 Meds Voice/PM.wav", "13:00:01.700 Meds2 Voice/1.wav",
                                   "14:00:00.000 Meds Voice/PM.wav", "14:00:01.700 Meds2 Voice/2.wav"}},
                      TellingCase{
                          "VoiceAtThreeAmWaitsLonger",
                          kEveryHourVoice,
                          {2003, 5, 6, 2, 59, 58},
                          10,
                          {},
                          {"3:00:00.000 Meds Voice/ClearMorning.wav", "3:00:02.000 Meds2 Voice/3.wav"}},
                      TellingCase{"TextAtMidnight",
                                  kEveryHourText,
                                  {2003, 5, 5, 23, 59, 58},
                                  10,
                                  {},
                                  {notice("0:00:00.000", "现在是凌晨：12 点整")}},
                      TellingCase{"TextAtNoon",
                                  kEveryHourText,
                                  {2003, 5, 6, 11, 59, 58},
                                  10,
                                  {},
                                  {notice("12:00:00.000", "现在是中午：12 点整")}},
                      TellingCase{"Box24IsMidnightOnly",
                                  chosenHours("24", "1", "0"),
                                  {2003, 5, 6, 0, 30, 0},
                                  26 * 3600,
                                  {},
                                  {notice("0:00:00.000", "现在是凌晨：12 点整")}},
                      TellingCase{"Boxes8And20",
                                  chosenHours("8,20", "2", "0"),
                                  {2003, 5, 6, 0, 30, 0},
                                  24 * 3600,
                                  {},
                                  {notice("8:00:00.000", "现在是早晨：8 点整"),
                                   notice("20:00:00.000", "现在是晚上：8 点整")}},
                      TellingCase{"StartedFortySecondsIntoTheHour",
                                  kEveryHourText,
                                  {2003, 5, 6, 9, 0, 40},
                                  3500,
                                  {},
                                  {notice("9:00:42.000", "现在是早晨：9 点整")}},
                      TellingCase{"ModeOffInTheOpenWindowWithoutConfirming",
                                  kEveryHourText,
                                  {2003, 5, 6, 12, 59, 0},
                                  2 * 3600,
                                  [](AnnouncementModel& m) { m.chooseMode(AnnounceMode::Off); },
                                  {}},
                      TellingCase{"HoursTickedInTheWindowCountAtOnce",
                                  chosenHours("8", "1", "0"),
                                  {2003, 5, 6, 7, 30, 0},
                                  2 * 3600,
                                  [](AnnouncementModel& m) {
                                      // Unticks the stored hour 8 and ticks 9 without confirming;
                                      // from 7:30, over two hours, only 9:00 is told.
                                      m.setHour(8, false);
                                      m.setHour(9, true);
                                  },
                                  {notice("9:00:00.000", "现在是早晨：9 点整")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnnouncementSchedule, SwitchingToTheTickedHoursWithinTheHourDoesNotTellItAgain) {
    // 13:00 is told within the first 20 seconds. After confirming ticked hours with 13 ticked,
    // that hour is not told again, and 14 is not ticked, so one line remains.
    test::AnnounceFixture f;
    f.store(kEveryHourText);
    f.startAt(12, 59, 58);
    AnnouncementModel model(f.folder, f.announcement, f.parts());
    test::TimerRunner timers(f.announcement, f.clock);
    timers.runSeconds(20);
    model.chooseMode(AnnounceMode::ChosenHours);
    model.setHour(13, true);
    EXPECT_EQ(model.confirm(), WindowAfter::Hide);
    // confirm changes the timers outside a tick, so the runner must sync before running on.
    timers.sync();
    timers.runSeconds(3600);
    EXPECT_EQ(f.log.lines, Lines{notice("13:00:00.000", "现在是下午：1 点整")});
}

TEST(AnnouncementSchedule, ClosingAndOpeningTheWindowAgainWithinTheHourTellsItOnce) {
    test::AnnounceFixture f;
    f.store(kEveryHourText);
    f.startAt(12, 59, 58);
    test::TimerRunner timers(f.announcement, f.clock);
    {
        AnnouncementModel window(f.folder, f.announcement, f.parts());
        // TimerRunner was built before this window, so it needs an explicit sync to see the timers
        // the window starts.
        timers.sync();
        // Five seconds from 12:59:58 pass 13:00, which is told here.
        timers.runSeconds(5);
        ASSERT_EQ(window.cancel(), WindowAfter::Close);
        // After cancel and closed, the window goes out of scope at the block's end.
        window.closed();
        timers.sync();
    }
    // A new window within the same hour turns the hour timer on again, yet 50 more seconds, still
    // in minute 13:00, add no second line.
    const AnnouncementModel reopened(f.folder, f.announcement, f.parts());
    timers.sync();
    EXPECT_TRUE(f.announcement.timer(AnnounceTimer::Timer1).enabled);
    timers.runSeconds(50);
    EXPECT_EQ(f.log.lines, Lines{notice("13:00:00.000", "现在是下午：1 点整")});
}

// ok.ini cannot be written (a folder in its place): the confirm is told and changes nothing else.
TEST(AnnouncementConfirm, ChoicesThatCannotBeStoredAreToldAndNothingElseHappens) {
    test::AnnounceFixture f;
    // A folder at the ok.ini path makes every settings write fail.
    std::filesystem::create_directory(f.folder.okIni());
    f.startAt(8, 0, 0);
    AnnouncementModel model(f.folder, f.announcement, f.parts());
    model.chooseMode(AnnounceMode::EveryHour);
    EXPECT_EQ(model.confirm(), WindowAfter::Stay);
    // The notice names the file and uses a title different from the hourly one.
    EXPECT_EQ(f.log.lines,
              Lines{"8:00:00.000 notice 无法保存设置文件：" + f.folder.okIni().string() + " | 晴 窗 书 院"});
    EXPECT_TRUE(f.autostart.entries.empty());
    EXPECT_TRUE(f.starter.started.empty());
    // The chosen mode stays in the window for another try.
    EXPECT_EQ(model.mode(), AnnounceMode::EveryHour);
    EXPECT_TRUE(model.enabling().kindFrame);
}

// An autostart folder that cannot be written: the choices are stored and the window hides; the
// entry that could not be changed is told after the steps, in both run places.
TEST(AnnouncementConfirm, AnEntryThatCannotBeChangedIsToldOnceTheChoicesAreStored) {
    // A fresh fixture for each run place, so nothing carries over between them.
    for (const RunPlace place : {RunPlace::AtLogon, RunPlace::WithProgram}) {
        test::AnnounceFixture f;
        // A Tocka file in the program folder, with an autostart that refuses every change.
        test::writeBytes(f.dir / "Tocka", "#!");
        f.autostart.refuses = true;
        f.startAt(8, 0, 0);
        AnnouncementModel model(f.folder, f.announcement, f.parts());
        model.chooseMode(AnnounceMode::EveryHour);
        model.chooseRunPlace(place);
        // Storing still succeeds and the window hides; only the notice about the entry follows.
        EXPECT_EQ(model.confirm(), WindowAfter::Hide);
        EXPECT_EQ(readStoredVoice(f.folder).saveVoice, 1);
        EXPECT_EQ(f.log.lines,
                  Lines{"8:00:00.000 notice 无法更改报时程序 Tocka 的开机启动项。 | 晴 窗 书 院"});
    }
}

TEST(AnnouncementStart, StartUpDecidesByTheStoredSettings) {
    struct Case {
        const char* name;
        Settings stored;
        std::optional<int> which;
        std::vector<int> hours;
    };
    // which holds what start-up returns. Here 1 comes with SaveVoice 1 and RunWin 2, and 2 comes
    // with ticked hours or with nothing stored, then with no hours. An empty or unknown SaveVoice,
    // or RunWin 1, gives no value.
    const Case cases[] = {
        {"nothing stored", {}, 2, {}},
        {"every full hour", {{"SaveVoice", "1"}}, 1, {}},
        {"ticked hours", {{"SaveVoice", "2"}, {"CheckVal", "8,20"}, {"CheckNum", "2"}}, 2, {8, 20}},
        {"off", {{"SaveVoice", ""}}, std::nullopt, {}},
        {"unknown mode", {{"SaveVoice", "3"}}, std::nullopt, {}},
        {"Tocka tells", {{"RunWin", "1"}, {"SaveVoice", "1"}}, std::nullopt, {}},
        {"run with the program", {{"RunWin", "2"}, {"SaveVoice", "1"}}, 1, {}},
    };
    for (const Case& c : cases) {
        test::AnnounceFixture f;
        f.store(c.stored);
        const auto start = startUpAnnouncement(f.folder);
        // The name is streamed so a failing row can be told apart.
        ASSERT_EQ(start.has_value(), c.which.has_value()) << c.name;
        if (start) {
            EXPECT_EQ(start->which, *c.which) << c.name;
            EXPECT_EQ(addCheck(start->hours), c.hours) << c.name;
        }
    }
}

TEST(AnnouncementStart, NoVoiceSectionRunsTheHourCheckButTellsNothing) {
    test::AnnounceFixture f;
    f.startAt(7, 59, 0);
    AnnouncementModel model(f.folder, f.announcement, f.parts());
    // With nothing stored, start-up still returns a value, as the table above shows, so the
    // dereference holds.
    model.begin(*startUpAnnouncement(f.folder));
    // The hour check's timer runs, yet with mode Off a whole day passes with nothing told.
    EXPECT_TRUE(f.announcement.timer(AnnounceTimer::Timer2).enabled);
    EXPECT_EQ(model.mode(), AnnounceMode::Off);
    test::TimerRunner timers(f.announcement, f.clock);
    timers.runSeconds(24 * 3600);
    EXPECT_TRUE(f.log.lines.empty());
}

TEST(AnnouncementStart, TheWindowRestoresTheStoredChoices) {
    struct Case {
        const char* name;
        Settings stored;
        AnnounceMode mode;
        OutputKind kind;
        RunPlace place;
        bool timer1, timer2;
        std::vector<int> hours;
    };
    // Eight flags with the eighth set give box 8; fewer than 24 flags are accepted.
    const std::string flags = "0,0,0,0,0,0,0,1";
    // With RunWin 2, Timer1 runs for SaveVoice 1 and Timer2 for SaveVoice 2. With RunWin 1 or
    // nothing stored neither runs, and Timer3 never runs. Option1 7 leaves the mode Off while
    // SaveVoice 2 still starts Timer2. AllSaveCheck is read only in the ticked-hours mode.
    const Case cases[] = {
        {"nothing stored", {}, AnnounceMode::Off, OutputKind::Text, RunPlace::AtLogon, false, false, {}},
        {"every hour by voice",
         {{"RunWin", "2"}, {"SaveVoice", "1"}, {"Option1", "1"}, {"Option2", "1"}},
         AnnounceMode::EveryHour,
         OutputKind::Voice,
         RunPlace::WithProgram,
         true,
         false,
         {}},
        {"ticked hours",
         chosenHours("8", "1", flags.c_str()),
         AnnounceMode::ChosenHours,
         OutputKind::Text,
         RunPlace::WithProgram,
         false,
         true,
         {8}},
        {"ticked hours told by Tocka",
         {{"RunWin", "1"},
          {"SaveVoice", "2"},
          {"Option1", "2"},
          {"Option2", "1"},
          {"AllSaveCheck", flags.c_str()}},
         AnnounceMode::ChosenHours,
         OutputKind::Voice,
         RunPlace::AtLogon,
         false,
         false,
         {8}},
        {"flags read only in the ticked-hours mode",
         {{"RunWin", "2"}, {"SaveVoice", "1"}, {"Option1", "1"}, {"AllSaveCheck", flags.c_str()}},
         AnnounceMode::EveryHour,
         OutputKind::Text,
         RunPlace::WithProgram,
         true,
         false,
         {}},
        {"unknown tags keep the first choices",
         {{"RunWin", "2"}, {"SaveVoice", "2"}, {"Option1", "7"}, {"Option2", "x"}},
         AnnounceMode::Off,
         OutputKind::Text,
         RunPlace::WithProgram,
         false,
         true,
         {}},
    };
    for (const Case& c : cases) {
        test::AnnounceFixture f;
        f.store(c.stored);
        const AnnouncementModel model(f.folder, f.announcement, f.parts());
        EXPECT_EQ(model.mode(), c.mode) << c.name;
        EXPECT_EQ(model.kind(), c.kind) << c.name;
        EXPECT_EQ(model.runPlace(), c.place) << c.name;
        EXPECT_EQ(f.announcement.timer(AnnounceTimer::Timer1).enabled, c.timer1) << c.name;
        EXPECT_EQ(f.announcement.timer(AnnounceTimer::Timer2).enabled, c.timer2) << c.name;
        EXPECT_FALSE(f.announcement.timer(AnnounceTimer::Timer3).enabled) << c.name;
        EXPECT_EQ(addCheck(model.hours()), c.hours) << c.name;
    }
}

TEST(AnnouncementOutput, AMissingOrUnplayableVoiceIsToldAsText) {
    test::AnnounceFixture f;
    f.store(kEveryHourVoice);
    // Without 2.wav, the 14:00 telling falls back to a notice, and nothing of that hour is played.
    std::filesystem::remove(f.dir / "Voice" / "2.wav");
    f.startAt(13, 59, 58);
    AnnouncementModel model(f.folder, f.announcement, f.parts());
    test::TimerRunner timers(f.announcement, f.clock);
    timers.runSeconds(3);
    EXPECT_EQ(f.log.lines, Lines{notice("14:00:00.000", "现在是下午：2 点整")});

    f.log.lines.clear();
    // The clock stands at 14:00:01 here, so this run ends at 15:00:03, after both files of 15:00
    // have played.
    timers.runSeconds(3600 + 2);
    // Failures reported after the playing give a single notice, stamped with the current time of
    // 15:00:03.
    f.announcement.voiceFailed();
    f.announcement.voiceFailed(); // the second player fails as well: still one notice
    EXPECT_EQ(f.log.lines, (Lines{"15:00:00.000 Meds Voice/PM.wav", "15:00:01.700 Meds2 Voice/3.wav",
                                  notice("15:00:03.000", "现在是下午：3 点整")}));
}

TEST(AnnouncementOutput, EnablingRulesByMode) {
    // Off turns on only the first flag; EveryHour leaves the fourth and fifth off; ChosenHours
    // turns all seven on.
    EXPECT_EQ(ShowSet(AnnounceMode::Off), (Enabling{true, false, false, false, false, false, false}));
    EXPECT_EQ(ShowSet(AnnounceMode::EveryHour), (Enabling{true, true, true, false, false, true, true}));
    EXPECT_EQ(ShowSet(AnnounceMode::ChosenHours), (Enabling{true, true, true, true, true, true, true}));
}

} // namespace
} // namespace qc
