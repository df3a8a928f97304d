/*
 * Most tests here drive LessonEngine through EngineFixture. A test starts a day from the three
 * boxes or resumes one from ok.ini, then moves the fake clock on second by second with runUntil,
 * which fires only the timers the view reports as running. It then checks three things: the
 * announcements logged with their clock time, the EngineView fields, and what ok.ini holds.
 * Table-driven tests build a fresh test::EngineFixture for each case, so every case has its own
 * folder, clock and engine.
 */
#include "engine_fixture.h"
#include "support/berlin_time.h"
#include "support/file_replacements.h"
#include "support/held_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qc {
namespace {

using test::at;
using Log = std::vector<std::string>;

// Joins the gtest fixture with EngineFixture, so TEST_F bodies reach start, runUntil, said, view
// and store directly.
class LessonEngineTest : public ::testing::Test, public test::EngineFixture {};

// The default 8 lessons of 45 minutes with 10-minute breaks, started at 8:00:00. A boundary is
// found by the tick at its exact second (8:45:00 for lesson 1's end) and rung by the next tick, so
// it is logged one second later. The day is 8*45+7*10 = 430 minutes, so its last second is
// 15:10:00, and the end bell, marked "放" instead of "下", is logged at 15:10:01.
const Log kDefaultDay = {
    "8:00:02 上1",  "8:45:01 下1",  "8:55:01 上2",  "9:40:01 下2",  "9:50:01 上3",  "10:35:01 下3",
    "10:45:01 上4", "11:30:01 下4", "11:40:01 上5", "12:25:01 下5", "12:35:01 上6", "13:20:01 下6",
    "13:30:01 上7", "14:15:01 下7", "14:25:01 上8", "15:10:01 放8",
};

TEST_F(LessonEngineTest, DefaultDayRingsEveryBoundaryOnce) {
    ASSERT_TRUE(start());
    // The first tick at 8:00:01 sets the status but rings nothing yet.
    runUntil(at(8, 0, 1));
    EXPECT_EQ(view().status, "现在上第 1 节课！");
    EXPECT_TRUE(said.log.empty());
    // The strip shows the elapsed time read at 8:00:02, which is 2 seconds; studyStripText counts
    // from one, so it reads 3 seconds.
    runUntil(at(8, 0, 3));
    EXPECT_TRUE(view().studyStripVisible);
    EXPECT_EQ(view().studyStrip, "您学习了 0 小时 0 分 3 秒"); // the previous refresh's time
    // The tick at 8:45:00 already shows the break, one second before its bell is logged; 45
    // minutes have been studied.
    runUntil(at(8, 45, 0));
    EXPECT_EQ(view().status, "现在下第 1 节课！");
    EXPECT_EQ(view().breakMinutes, "0");
    EXPECT_EQ(view().minutesStudied, 45);
    runUntil(at(15, 10, 0));
    EXPECT_EQ(view().status, "现在下第 8 节课！");
    runUntil(at(16, 0, 0));
    EXPECT_EQ(said.log, kDefaultDay);

    // Once the day ends, the view returns to the idle captions with zeroed displays and unlocked
    // settings.
    const EngineView& v = view();
    EXPECT_EQ(v.status, "本次全部课程学习完毕，谢谢！");
    EXPECT_EQ(v.command1(), "开始");
    EXPECT_EQ(v.command2(), "退出");
    EXPECT_EQ(v.lessonMinutes + v.second + v.breakMinutes, "000");
    EXPECT_FALSE(v.engineTickOn);
    EXPECT_FALSE(v.studyStripVisible);
    EXPECT_EQ(v.studyStrip, "");
    EXPECT_FALSE(v.settingsLocked);
    EXPECT_TRUE(v.lessonCountEnabled);
    EXPECT_EQ(v.minutesStudied, 0);
    EXPECT_EQ(stored("Old Time"), "2003-5-6 8:00:00"); // the finished day stays stored
}

// Each second fires the timers twice, as when two timer events land in one second.
TEST_F(LessonEngineTest, TwoTicksASecondStillRingEachBoundaryOnce) {
    ASSERT_TRUE(start());
    runUntil(at(16, 0, 0), 2);
    // The second tick of a second announces what the first one found.
    ASSERT_EQ(said.log.size(), kDefaultDay.size());
    // Only the part after the space, the kind and lesson number, must match the one-tick day; the
    // times may differ.
    for (std::size_t i = 0; i < kDefaultDay.size(); ++i)
        EXPECT_EQ(said.log[i].substr(said.log[i].find(' ')), kDefaultDay[i].substr(kDefaultDay[i].find(' ')));
    // The second tick of 8:45:00 rings the break found by the first, so it is logged one second
    // earlier than in kDefaultDay.
    EXPECT_EQ(said.log[1], "8:45:00 下1");
    // The end is first found at 15:10:01, one second past the day's last second, so it is logged
    // then in both runs.
    EXPECT_EQ(said.log.back(), "15:10:01 放8");
}

// Start writes every key of the day in one [Time] section with CRLF line ends. Old Time is the
// clock at start, and Pause_Time is reset to 0.
TEST_F(LessonEngineTest, StartStoresTheDayInOrderAndLocksTheSettings) {
    ASSERT_TRUE(start());
    EXPECT_EQ(test::readBytes(folder.okIni()),
              "[Time]\r\nTEXT2=10\r\nTEXT1=45\r\nOption=8\r\nXiaKe=False\r\n"
              "Old Time=2003-5-6 8:00:00\r\nFirstSave=YES\r\nPause_Time=0\r\n");
    const EngineView& v = view();
    EXPECT_EQ(v.command1(), "停止");
    EXPECT_EQ(v.command2(), "暂停");
    EXPECT_TRUE(v.engineTickOn);
    EXPECT_TRUE(v.settingsLocked);
    EXPECT_FALSE(v.lessonCountEnabled);
    // The status text changes only on a tick, so it still shows the welcome right after start.
    EXPECT_EQ(v.status, "欢 迎 使 用 晴 窗 书 院"); // no refresh before the first tick
}

// Readers never find the new start beside the old day's pause count.
TEST_F(LessonEngineTest, StartStoresTheDayInOneWrite) {
    // A pause count left from an earlier day must be replaced in the same write as the new Old
    // Time.
    store("Pause_Time", "120");
    test::FileReplacements replaced(dir.path());
    ASSERT_TRUE(start());
    // FileReplacements counts how often each file in the folder was replaced; one replacement of
    // ok.ini means all of start's keys went in together.
    EXPECT_EQ(replaced.byName()["ok.ini"], 1);
    EXPECT_EQ(stored("Pause_Time"), "0");
}

// Start while ok.ini cannot be written: one notice, and no day runs.
void expectStartRefusedWithNotice(test::EngineFixture& f) {
    // A refused start shows exactly one notice, titled with the program's title. The first button
    // keeps its start caption and the engine tick stays off.
    EXPECT_FALSE(f.start());
    EXPECT_EQ(f.said.log, (Log{"8:00:00 无法保存设置文件：" + f.folder.okIni().string()}));
    EXPECT_EQ(f.said.titles, (Log{"晴 窗 书 院"}));
    EXPECT_EQ(f.view().command1(), "开始");
    EXPECT_FALSE(f.view().engineTickOn);
    // A minute on, the log still holds only the notice.
    f.runUntil(test::at(8, 1, 0));
    EXPECT_EQ(f.said.log.size(), 1u); // no bell of any day
}

TEST_F(LessonEngineTest, StartThatCannotStoreTheDaySaysSoAndStartsNothing) {
    // A directory at ok.ini's path makes every write to it fail; the test then checks it is left
    // in place.
    std::filesystem::create_directory(folder.okIni());
    expectStartRefusedWithNotice(*this);
    EXPECT_TRUE(std::filesystem::is_directory(folder.okIni()));
}

// The day's other writes that ok.ini refuses (a folder in its place) are told the same way; a
// load that cannot store its start resumes nothing.
TEST(LessonEngineUnstored, EveryWriteThatCannotBeStoredIsTold) {
    // Each case names an action, whether a running day must exist first, and the day state
    // expected after the failed write.
    struct Case {
        const char* name;
        bool startFirst;
        std::function<void(test::EngineFixture&)> act;
        DayState after;
    };
    const Case cases[] = {
        {"load", false,
         [](test::EngineFixture& f) {
             // load reports false when it cannot store the start it would resume.
             EXPECT_FALSE(f.engine->load({7, 30, 0, false}));
         },
         DayState::Idle},
        {"continue", true, [](test::EngineFixture& f) { f.engine->continueDay(); }, DayState::Running},
        {"exit", true, [](test::EngineFixture& f) { f.engine->saveAtExit(); }, DayState::Paused},
    };
    for (const Case& c : cases) {
        test::EngineFixture f;
        // The day is started and paused while ok.ini can still be written. The file is then
        // removed so that a directory can be created at its path.
        if (c.startFirst) {
            ASSERT_TRUE(f.start()) << c.name;
            f.engine->pause();
            std::filesystem::remove(f.folder.okIni());
        }
        std::filesystem::create_directory(f.folder.okIni());
        c.act(f);
        EXPECT_EQ(f.said.log, (Log{"8:00:00 无法保存设置文件：" + f.folder.okIni().string()})) << c.name;
        EXPECT_EQ(f.said.titles, (Log{"晴 窗 书 院"})) << c.name;
        // The failed write leaves load Idle; continueDay still resumes running and saveAtExit
        // stays Paused.
        EXPECT_EQ(f.view().state, c.after) << c.name;
    }
}

// Another program holding the folder delays the day's settings, never the day: they are kept
// and stored once it lets go.
TEST_F(LessonEngineTest, StartWhileTheFolderIsHeldRunsTheDayAndStoresItLater) {
    // A start from yesterday, so the new start cannot be taken for a resume of a running day.
    store("Old Time", "2003-5-5 8:00:00"); // yesterday's day: over long ago
    const std::string before = test::readBytes(folder.okIni());
    // With writes tried once and the folder held by another process, start still runs the day
    // without any notice. ok.ini stays byte for byte as it was.
    test::WritesTryOnce asTheWindowDoes;
    test::HeldFolder other(dir.path());
    ASSERT_TRUE(start());
    EXPECT_TRUE(said.log.empty());
    EXPECT_EQ(view().command1(), "停止");
    EXPECT_EQ(test::readBytes(folder.okIni()), before);
    // After the hold is released, storePendingSettings writes the kept settings and today's start
    // appears as Old Time.
    other.release();
    EXPECT_TRUE(storePendingSettings().done());
    EXPECT_EQ(stored("Old Time"), "2003-5-6 8:00:00");
}

TEST_F(LessonEngineTest, StartRefusesALengthThatReadsAsZero) {
    struct Case {
        const char* lesson;
        const char* brk;
        bool accepted;
    };
    // "abc", "0" and "无" read as zero and are refused. "-5" is nonzero and "45分" reads as 45, so
    // both are accepted.
    for (const Case& c : {Case{"abc", "10", false}, Case{"0", "10", false}, Case{"45", "无", false},
                          Case{"-5", "10", true}, Case{"45分", "10", true}}) {
        test::EngineFixture f;
        f.text1 = c.lesson;
        f.text2 = c.brk;
        EXPECT_EQ(f.start(), c.accepted) << c.lesson;
        EXPECT_EQ(f.view().command1(), c.accepted ? "停止" : "开始") << c.lesson;
        EXPECT_EQ(f.stored("TEXT1"), c.accepted ? c.lesson : "<none>") << c.lesson;
        // Each refusal asks exactly one critical question through the prompter; an accepted start
        // asks none.
        ASSERT_EQ(f.prompter.questions.size(), c.accepted ? 0u : 1u) << c.lesson;
        if (!c.accepted) {
            EXPECT_EQ(f.prompter.questions[0].message, "您输入的数不能为零！");
            EXPECT_EQ(f.prompter.questions[0].title, "晴窗书院：");
            EXPECT_EQ(f.prompter.questions[0].icon, MessageIcon::Critical);
        }
    }
}

TEST_F(LessonEngineTest, PositionsOfTheWorkedCases) {
    struct Case {
        const char* name;
        const char* keshi;
        const char* lesson;
        DateTime moment; // ticked once after the first refresh at 8:00:01
        const char* status;
        const char* lessonMinutes;
        const char* second;
        const char* breakMinutes;
        const char* text1Back;
    };
    // 9:49:30 is 6570 s, that is 109 min 30 s. With a 55-minute cycle that is lesson 2, minute 54,
    // 9 minutes into its break. A clock set back gives a negative elapsed time, clamped to the
    // first second. "8节" and "45分" read as 8 and 45 and are written back to the boxes that way.
    // With 45.5 minutes, 8:46:00 is minute 46, so 0.5 minute into the break.
    const Case cases[] = {
        {"break after lesson 2", "8", "45", at(9, 49, 30), "现在下第 2 节课！", "0", "30", "9", "45"},
        {"clock set back, E = -90", "8", "45", at(7, 58, 30), "现在上第 1 节课！", "0", "0", "0", "45"},
        {"clock a day back", "8", "45", at(8, 0, 0, 5), "现在上第 1 节课！", "0", "0", "0", "45"},
        {"typed text is rewritten as read", "8节", "45分", at(8, 20, 5), "现在上第 1 节课！", "20", "5", "0",
         "45"},
        {"fractions kept for the break", "8", "45.5", at(8, 46, 0), "现在下第 1 节课！", "0", "0", "0.5",
         "45.5"},
    };
    for (const auto& c : cases) {
        test::EngineFixture f;
        f.keshi = c.keshi;
        f.text1 = c.lesson;
        // The boxes start the day; the fixture then follows the engine's rewrites of them through
        // syncBoxes.
        ASSERT_TRUE(f.start()) << c.name;
        f.runUntil(at(8, 0, 1));
        // Jumping straight to the moment and firing once shows the position a single late refresh
        // computes.
        f.clock.set(c.moment);
        f.fireTimers();
        EXPECT_EQ(f.view().status, c.status) << c.name;
        EXPECT_EQ(f.view().lessonMinutes, c.lessonMinutes) << c.name;
        EXPECT_EQ(f.view().second, c.second) << c.name;
        EXPECT_EQ(f.view().breakMinutes, c.breakMinutes) << c.name;
        EXPECT_EQ(f.text1, c.text1Back) << c.name;
        EXPECT_EQ(f.keshi, "8") << c.name;
    }
}

TEST_F(LessonEngineTest, ShortDaysEndWithTheirOwnBell) {
    struct Case {
        const char* keshi;
        Log said;
    };
    const Case cases[] = {
        {"1", {"8:00:02 上1", "8:45:01 放1"}},
        {"0", {"8:00:01 放1"}},
        {"abc", {"8:00:01 放1"}},
    };
    for (const auto& c : cases) {
        test::EngineFixture f;
        f.keshi = c.keshi;
        ASSERT_TRUE(f.start()) << c.keshi;
        f.runUntil(at(9, 0, 0));
        EXPECT_EQ(f.said.log, c.said) << c.keshi;
        EXPECT_EQ(f.view().status, "本次全部课程学习完毕，谢谢！") << c.keshi;
        EXPECT_EQ(f.view().command1(), "开始") << c.keshi;
    }
}

TEST_F(LessonEngineTest, FiveMinutePauseIsNotStudyTime) {
    // Pause at 8:10:00 stops the engine tick and starts the pause tick.
    ASSERT_TRUE(start());
    runUntil(at(8, 10, 0));
    engine->pause();
    EXPECT_EQ(view().command2(), "继续");
    EXPECT_FALSE(view().engineTickOn);
    EXPECT_TRUE(view().pauseTickOn);
    runUntil(at(8, 15, 0));
    // While paused, the display stays where the pause began.
    EXPECT_EQ(view().lessonMinutes, "10"); // the display stands still
    // The pause count is stored only when the day continues, not while it lasts.
    EXPECT_EQ(stored("Pause_Time"), "0");
    engine->continueDay();
    // 8:10:00 to 8:15:00 gives 300 paused seconds.
    EXPECT_EQ(stored("Pause_Time"), "300");
    EXPECT_EQ(view().command2(), "暂停");
    EXPECT_FALSE(view().pauseTickOn);
    // At 8:15:01, 901 s since start minus 300 paused leaves 601 s, which shows as 10 min 1 s.
    runUntil(at(8, 15, 1));
    EXPECT_EQ(view().lessonMinutes, "10");
    EXPECT_EQ(view().second, "1");
    runUntil(at(8, 51, 0));
    // The 300 paused seconds push lesson 1's end from 8:45:00 to 8:50:00.
    EXPECT_EQ(said.log, (Log{"8:00:02 上1", "8:50:01 下1"}));
}

TEST_F(LessonEngineTest, StopKeepsTheStoredDay) {
    // Stop returns the view to idle but leaves ok.ini as it was, so Resume can take the day up
    // again.
    ASSERT_TRUE(start());
    runUntil(at(8, 20, 30));
    engine->stop();
    const EngineView& v = view();
    EXPECT_EQ(v.status, "欢 迎 使 用 晴 窗 书 院");
    EXPECT_EQ(v.command1(), "开始");
    EXPECT_EQ(v.command2(), "退出");
    EXPECT_EQ(v.lessonMinutes, "0");
    // Stop leaves the displays as they were and keeps the engine tick running with no day behind
    // it, so nothing more rings.
    EXPECT_EQ(v.second, "30");   // left as it was
    EXPECT_TRUE(v.engineTickOn); // on but idle
    EXPECT_FALSE(v.settingsLocked);
    EXPECT_EQ(v.minutesStudied, 0);
    runUntil(at(9, 0, 0));
    EXPECT_EQ(said.log, Log{"8:00:02 上1"});
    EXPECT_EQ(stored("Old Time"), "2003-5-6 8:00:00");
}

TEST_F(LessonEngineTest, StopWhilePausedStoresThePause) {
    // Stop during a pause must store the pause itself, since no continue will follow to store it.
    ASSERT_TRUE(start());
    runUntil(at(8, 10, 0));
    engine->pause();
    runUntil(at(8, 12, 0));
    engine->stop();
    // 8:10:00 to 8:12:00 gives 120 s.
    EXPECT_EQ(stored("Pause_Time"), "120");
    EXPECT_FALSE(view().pauseTickOn);
    EXPECT_EQ(view().command1(), "开始");
    // The resumed day subtracts the stored 120 s: 720 s since start minus 120 leaves 10 minutes.
    engine->resume();
    EXPECT_EQ(view().lessonMinutes, "10");
}

// Resume takes up what ok.ini holds; each case prepares the folder and this run, then resumes.
TEST_F(LessonEngineTest, ResumeTakesUpTheStoredDay) {
    struct Case {
        const char* name;
        std::function<void(test::EngineFixture&)> before;
        bool runs;
        const char* status;
        Log said; // up to 9:30:00
    };
    // Writes a whole day into ok.ini as Start would, from the given start moment and lengths.
    auto storedDay = [](const char* start, const char* lesson = "45", const char* brk = "10") {
        return [=](test::EngineFixture& f) {
            f.store("TEXT1", lesson);
            f.store("TEXT2", brk);
            f.store("Option", "8");
            f.store("Old Time", start);
            f.store("Pause_Time", "0");
        };
    };
    // Start, run to `from`, interrupt the day, run on to `until`.
    auto interrupted = [](DateTime from, void (LessonEngine::*interrupt)(), DateTime until) {
        return [=](test::EngineFixture& f) {
            ASSERT_TRUE(f.start());
            f.runUntil(from);
            (f.engine.get()->*interrupt)();
            f.runUntil(until);
        };
    };
    const char* welcome = "欢 迎 使 用 晴 窗 书 院";
    const Log nothingToResume = {"8:00:00 没有可以继续的课程，请先设定课程并点“开始”！"};
    // A resumed day rings its current phase at the next tick, even one that was already rung. From
    // a 7:00 start, 8:00 is minute 60, inside lesson 2 (minutes 55 to 100), so lesson 2 ends at
    // 8:40. A start on the day before is over and gets its own notice. Missing or unreadable data
    // gets the nothing-to-resume notice; so does a cycle of 0 minutes. After a 20-minute pause,
    // lesson 1 ends at 9:05.
    const Case cases[] = {
        {"stopped in mid-lesson",
         interrupted(at(8, 20, 0), &LessonEngine::stop, at(8, 20, 30)),
         true,
         "现在上第 1 节课！",
         {"8:00:02 上1", "8:20:31 上1", "8:45:01 下1", "8:55:01 上2"}},
        {"after a restart",
         storedDay("2003-5-6 7:00:00"),
         true,
         "现在上第 2 节课！",
         {"8:00:01 上2", "8:40:01 下2", "8:50:01 上3"}},
        {"the day ended long ago",
         storedDay("2003-5-5 8:00:00"),
         false,
         welcome,
         {"8:00:00 本次学习完毕,请重新设定！"}},
        {"nothing stored", [](test::EngineFixture&) {}, false, welcome, nothingToResume},
        {"start moment not a date-time", storedDay("yesterday"), false, welcome, nothingToResume},
        {"cycle of 0 minutes", storedDay("2003-5-6 7:00:00", "0.4", "0.3"), false, welcome, nothingToResume},
        {"hidden in the tray across a lesson end",
         interrupted(at(8, 44, 0), &LessonEngine::timerOff, at(8, 50, 0)),
         true,
         "现在下第 1 节课！",
         {"8:00:02 上1", "8:50:01 下1", "8:55:01 上2"}},
        {"paused: the pause is stored first",
         interrupted(at(8, 10, 0), &LessonEngine::pause, at(8, 30, 0)),
         true,
         "现在上第 1 节课！",
         {"8:00:02 上1", "9:05:01 下1", "9:15:01 上2"}},
    };
    for (const auto& c : cases) {
        test::EngineFixture f;
        c.before(f);
        // Every case resumes at 8:00:00 unless its preparation moved the clock on.
        f.engine->resume();
        EXPECT_EQ(f.view().engineTickOn, c.runs) << c.name;
        EXPECT_EQ(f.view().status, c.status) << c.name;
        EXPECT_EQ(f.view().command1(), c.runs ? "停止" : "开始") << c.name;
        f.runUntil(at(9, 30, 0));
        EXPECT_EQ(f.said.log, c.said) << c.name;
        // Every notice Resume shows carries the program's title.
        for (const auto& title : f.said.titles)
            EXPECT_EQ(title, "晴 窗 书 院") << c.name;
    }
}

// A tick that comes late across a boundary (a machine waking from sleep, a clock step), or the first
// tick after a Resume in the last second before one: the new phase rings once, not once more later.
TEST_F(LessonEngineTest, ABoundaryCrossedByALateTickRingsOnce) {
    struct Case {
        const char* name;
        std::function<void(test::EngineFixture&)> before; // leaves the clock before the late tick
        DateTime lateTick;
        Log said;
    };
    const Case cases[] = {
        {"resumed in the last second of a lesson",
         [](test::EngineFixture& f) {
             // A new engine replaces the started one and reads the stored day from ok.ini, as
             // after a restart, and is resumed one second before lesson 1 ends.
             ASSERT_TRUE(f.start());
             f.engine = std::make_unique<LessonEngine>(f.folder, f.clock, f.said, f.said, f.prompter);
             f.clock.set(at(8, 44, 59));
             f.engine->resume();
         },
         at(8, 45, 0),
         {"8:45:00 下1"}},
        {"asleep from the first refresh into the break",
         [](test::EngineFixture& f) {
             // After the first refresh, which rings nothing itself, the machine sleeps until well
             // into the break. Lesson 1's start bell is then never logged; only the break rings.
             ASSERT_TRUE(f.start());
             f.runUntil(at(8, 0, 1));
         },
         at(8, 47, 30),
         {"8:47:30 下1"}},
    };
    for (const auto& c : cases) {
        test::EngineFixture f;
        c.before(f);
        // One tick at the late moment, then normal ticking until 8:54:00, which is before lesson 2
        // starts.
        f.clock.set(c.lateTick);
        f.fireTimers();
        f.runUntil(at(8, 54, 0));
        EXPECT_EQ(f.said.log, c.said) << c.name;
    }
}

// An NTP correction just after a boundary sets the clock back into the phase before it: that phase
// and the one after it were announced in this day already, so nothing rings again.
TEST_F(LessonEngineTest, AClockStepBackAfterABoundaryRingsNothing) {
    ASSERT_TRUE(start());
    runUntil(at(8, 45, 2));
    // Ten times the clock steps back two seconds before the 8:45:00 boundary and crosses it again;
    // no crossing adds a bell.
    for (int i = 0; i < 10; ++i) {
        clock.set(at(8, 44, 58));
        runUntil(at(8, 45, 2));
    }
    runUntil(at(8, 56, 0));
    EXPECT_EQ(said.log, (Log{"8:00:02 上1", "8:45:01 下1", "8:55:01 上2"}));
}

// The day counts absolute seconds: a daylight-saving change moves the clock, not the day.
TEST_F(LessonEngineTest, DaylightSavingChangesMoveNoBell) {
    // The fixture's DateTime values are read as local times in a zone with daylight saving, so a
    // day can span a clock change.
    test::BerlinTime berlin;
    struct Case {
        const char* name;
        DateTime start, end;
        Log said;
        long long minutesStudied; // at the end
    };
    // In spring, lesson 2 starts at 1:55 and runs 45 absolute minutes. The skipped hour makes its
    // end read 3:40. In autumn, the hour after 3:00 repeats from 2:00, so lesson 2, begun at 2:25,
    // ends 45 minutes later at a clock time of 2:10.
    const Case cases[] = {
        {"spring: 2:00 becomes 3:00",
         {2026, 3, 29, 1, 0, 0},
         {2026, 3, 29, 4, 0, 0},
         {"1:00:02 上1", "1:45:01 下1", "1:55:01 上2", "3:40:01 下2", "3:50:01 上3"},
         120},
        {"autumn: 3:00 becomes 2:00 again",
         {2026, 10, 25, 1, 30, 0},
         {2026, 10, 25, 3, 30, 0},
         {"1:30:02 上1", "2:15:01 下1", "2:25:01 上2", "2:10:01 下2", "2:20:01 上3", "3:05:01 下3",
          "3:15:01 上4"},
         180},
    };
    for (const auto& c : cases) {
        test::EngineFixture f;
        f.clock.set(c.start);
        ASSERT_TRUE(f.start()) << c.name;
        long long studied = 0;
        while (f.clock.now() < c.end) {
            f.clock.advanceSeconds(1);
            f.fireTimers();
            // The studied minutes must never drop, even when the local time goes back.
            EXPECT_GE(f.view().minutesStudied, studied) << c.name << " " << formatTime(f.clock.now());
            studied = f.view().minutesStudied;
        }
        EXPECT_EQ(f.said.log, c.said) << c.name;
        // These are whole minutes since the start, breaks included: two absolute hours in spring
        // give 120 and three in autumn give 180.
        EXPECT_EQ(studied, c.minutesStudied) << c.name;
    }
}

TEST_F(LessonEngineTest, DayOverUnderResumeKeepsTheButtonsUntilStop) {
    ASSERT_TRUE(start());
    // Hidden until 14:00 with its timer off, the day then resumes at 16:00, after its end.
    runUntil(at(14, 0, 0));
    engine->timerOff();
    clock.set(at(16, 0, 0));
    // Timers fired inside the notice must neither ring the missed bells nor end the day a second
    // time.
    said.during = [this] { fireTimers(); }; // the popup is modal; timers go on meanwhile
    engine->resume();
    EXPECT_EQ(said.log.back(), "16:00:00 本次学习完毕,请重新设定！");
    // The 13 bells run up to lesson 7's start at 13:30:01; nothing was rung while the timer was
    // off.
    EXPECT_EQ(said.log.size(), 14u); // 13 bells up to lesson 7's start, then only the notice
    EXPECT_FALSE(view().engineTickOn);
    EXPECT_FALSE(view().studyStripVisible);
    // The day is over, but the buttons keep their running captions until Stop is pressed.
    EXPECT_EQ(view().command1(), "停止");
    EXPECT_EQ(view().command2(), "暂停");
    engine->stop();
    EXPECT_EQ(view().command1(), "开始");
}

TEST_F(LessonEngineTest, TicksDuringAModalBellAnnounceNothingNew) {
    // Each bell or notice fires the timers three more times while it is open, so announcing
    // reenters the engine.
    said.during = [this] {
        for (int i = 0; i < 3; ++i)
            fireTimers();
    };
    keshi = "1";
    ASSERT_TRUE(start());
    runUntil(at(9, 0, 0));
    EXPECT_EQ(said.log, (Log{"8:00:02 上1", "8:45:01 放1"}));
    EXPECT_EQ(view().status, "本次全部课程学习完毕，谢谢！");
}

// Today's plan may stand in for the idle welcome only, not for a day's status or its end.
TEST_F(LessonEngineTest, TheViewMarksTheIdleWelcome) {
    // The welcome flag is set while idle, cleared by a running day, set again by Stop and left
    // clear by the end-of-day status.
    EXPECT_TRUE(view().welcome);
    keshi = "1";
    ASSERT_TRUE(start());
    runUntil(at(8, 0, 5));
    EXPECT_FALSE(view().welcome);
    engine->stop();
    EXPECT_TRUE(view().welcome);
    ASSERT_TRUE(start());
    runUntil(at(9, 0, 0));
    EXPECT_EQ(view().status, "本次全部课程学习完毕，谢谢！");
    EXPECT_FALSE(view().welcome);
}

// The whole is the length the day runs with: what Start stored, or what a refresh read back.
TEST_F(LessonEngineTest, ProgressShowsTheUsedShareOfThePhase) {
    struct Case {
        DateTime moment;
        const char* text1; // the lengths the day was started with
        const char* text2;
        double share;
    };
    // At 8:22:30, 22 whole minutes of the 45-minute lesson are used and the half minute is
    // dropped. 8:50:00 is 5 minutes into the 10-minute break. A negative lesson length ends the
    // day at once and shows 0. The 45.5/9.5 case shows 0 where used equals the whole. A clock set
    // before the start also shows 0.
    const Case cases[] = {
        {at(8, 22, 30), "45", "10", 22.0 / 45}, {at(8, 50, 0), "45", "10", 5.0 / 10},
        {at(8, 22, 30), "-45", "10", 0},   // a whole that is no positive number: the day ended at once
        {at(8, 55, 30), "45.5", "9.5", 0}, // used equals the whole: both halves rounded up into the cycle
        {at(7, 59, 0), "45", "10", 0},     // clock set back
    };
    for (const auto& c : cases) {
        test::EngineFixture f;
        f.text1 = c.text1;
        f.text2 = c.text2;
        ASSERT_TRUE(f.start());
        f.runUntil(at(8, 0, 1));
        f.clock.set(c.moment);
        // One engine tick computes the position, then progressTick reads the share from it.
        f.engine->tick();
        f.engine->progressTick();
        EXPECT_DOUBLE_EQ(f.view().progress, c.share) << c.text1 << " " << f.view().lessonMinutes;
        // A second progress tick must leave the progress timer running after these lengths too.
        f.engine->progressTick(); // the tick goes on after odd lengths
        EXPECT_TRUE(f.view().progressTickOn);
    }
}

TEST_F(LessonEngineTest, ProgressOfAResumedDayTakesTheStoredLengths) {
    // "30分" is stored as typed and read back as 30 by Resume.
    store("TEXT1", "30分");
    store("TEXT2", "10");
    store("Old Time", "2003-5-6 7:45:00");
    // At 8:00:00, 15 minutes after the stored start, progress shows 15 of 30.
    ASSERT_TRUE(engine->resume());
    engine->progressTick();
    EXPECT_DOUBLE_EQ(view().progress, 15.0 / 30);
    clock.set(at(8, 20, 0)); // 35 minutes: the break, 5 of 10
    engine->tick();
    engine->progressTick();
    EXPECT_DOUBLE_EQ(view().progress, 5.0 / 10);
}

// saveAtExit writes Pause_Time only when a day was paused during this run; otherwise the stored
// 120 stays.
TEST_F(LessonEngineTest, ExitStoresThePauseCountOnlyForADayOfThisRun) {
    struct Case {
        const char* name;
        std::function<void(test::EngineFixture&)> run;
        const char* stored;
    };
    // Resumed and paused for 60 s, the count grows from the stored 120 to 180. A new Start after
    // an ended day's resume has already written 0, which exit keeps.
    const Case cases[] = {
        {"no day this run", [](test::EngineFixture&) {}, "120"},
        {"resumed", [](test::EngineFixture& f) { f.engine->resume(); }, "120"},
        {"resumed, then stopped",
         [](test::EngineFixture& f) {
             f.engine->resume();
             f.engine->stop();
         },
         "120"},
        {"resumed and paused",
         [](test::EngineFixture& f) {
             f.engine->resume();
             f.engine->pause();
             f.runUntil(at(8, 1, 0));
         },
         "180"},
        {"an ended day resumed, then a new one started",
         [](test::EngineFixture& f) {
             f.store("Old Time", "2003-5-5 7:30:00");
             f.engine->resume();
             ASSERT_TRUE(f.start());
         },
         "0"},
    };
    for (const auto& c : cases) {
        test::EngineFixture f;
        // Every case starts from the same stored day begun at 7:30 with 120 paused seconds.
        f.store("TEXT1", "45");
        f.store("TEXT2", "10");
        f.store("Old Time", "2003-5-6 7:30:00");
        f.store("Pause_Time", "120");
        c.run(f);
        f.engine->saveAtExit();
        EXPECT_EQ(f.stored("Pause_Time"), c.stored) << c.name;
    }
}

TEST_F(LessonEngineTest, StudyStripHidesAndShowsOnlyWithText) {
    // Showing the strip while its text is still empty leaves it hidden.
    engine->showStudyStrip();
    EXPECT_FALSE(view().studyStripVisible); // empty
    ASSERT_TRUE(start());
    runUntil(at(8, 0, 5));
    engine->hideStudyStrip();
    EXPECT_FALSE(view().studyStripVisible);
    engine->showStudyStrip();
    EXPECT_TRUE(view().studyStripVisible);
    // The text was last set by the refresh at 8:00:04, elapsed 4, shown counted from one.
    EXPECT_EQ(view().studyStrip, "您学习了 0 小时 0 分 5 秒");
}

TEST_F(LessonEngineTest, TheTwoButtonsStepThroughTheStatesAndTheirCaptions) {
    struct Step {
        const char* click;
        bool result; // command1: a day started; command2: "退出" is to be confirmed
        DayState state;
        const char* command1;
        const char* command2;
    };
    // In Idle, the second button asks to exit and returns true. The first button starts the day
    // and returns true. In a running day, the second button toggles between Paused and Running,
    // and the first stops the day and returns false.
    const Step steps[] = {
        {"2", true, DayState::Idle, "开始", "退出"},    {"1", true, DayState::Running, "停止", "暂停"},
        {"2", false, DayState::Paused, "停止", "继续"}, {"2", false, DayState::Running, "停止", "暂停"},
        {"2", false, DayState::Paused, "停止", "继续"}, {"1", false, DayState::Idle, "开始", "退出"},
    };
    for (const Step& s : steps) {
        // The first character of click picks the button; the first button passes the current box
        // texts, just as Start does.
        const bool result = *s.click == '1' ? engine->command1({keshi, text1, text2}) : engine->command2();
        EXPECT_EQ(result, s.result) << s.click << " " << s.command1 << s.command2;
        EXPECT_EQ(view().state, s.state) << s.command1 << s.command2;
        EXPECT_EQ(view().command1(), s.command1);
        EXPECT_EQ(view().command2(), s.command2);
    }
}

} // namespace
} // namespace qc
