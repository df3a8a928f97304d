#include "engine_fixture.h"

#include <gtest/gtest.h>

namespace qc {
namespace {

using test::at;
using Log = std::vector<std::string>;

class LessonEngineTest : public ::testing::Test, public test::EngineFixture {};

// Detailed sound bells, one file per Bell.ini row, named after its key.
void detailedSoundBells(test::EngineFixture& f) {
    WriteSetting(f.folder.okIni(), "Lesson", "INFO", "1");
    for (int n = 1; n <= 16; ++n) {
        const std::string key = n <= 8 ? "shangke" + std::to_string(n) : "xiake" + std::to_string(n);
        test::writeBytes(f.dir / (key + ".wav"), "RIFF");
        WriteSetting(f.folder.bellIni(), n <= 8 ? "ShangKe" : "XiaKe", key,
                     (f.dir / (key + ".wav")).string());
    }
    f.make(1);
}

const Log kDefaultDay = {
    "8:00:02 shangke1.wav",  "8:45:01 xiake9.wav",   "8:55:01 shangke2.wav",  "9:40:01 xiake10.wav",
    "9:50:01 shangke3.wav",  "10:35:01 xiake11.wav", "10:45:01 shangke4.wav", "11:30:01 xiake12.wav",
    "11:40:01 shangke5.wav", "12:25:01 xiake13.wav", "12:35:01 shangke6.wav", "13:20:01 xiake14.wav",
    "13:30:01 shangke7.wav", "14:15:01 xiake15.wav", "14:25:01 shangke8.wav", "15:10:01 xiake16.wav",
};

TEST_F(LessonEngineTest, DefaultDayRingsEveryBoundaryOnce) {
    detailedSoundBells(*this);
    ASSERT_TRUE(start());
    runUntil(at(8, 0, 1));
    EXPECT_EQ(view().status, "现在上第 1 节课！");
    EXPECT_TRUE(said.log.empty());
    runUntil(at(8, 0, 3));
    EXPECT_TRUE(view().text7Visible);
    EXPECT_EQ(view().text7, "您学习了 0 小时 0 分 3 秒"); // the previous refresh's time
    runUntil(at(8, 45, 0));
    EXPECT_EQ(view().status, "现在下第 1 节课！");
    EXPECT_EQ(view().text5, "0");
    EXPECT_EQ(view().minutesStudied, 45);
    runUntil(at(15, 10, 0));
    EXPECT_EQ(view().status, "现在下第 8 节课！");
    runUntil(at(16, 0, 0));
    EXPECT_EQ(said.log, kDefaultDay);

    const EngineView& v = view();
    EXPECT_EQ(v.status, "本次全部课程学习完毕，谢谢！");
    EXPECT_EQ(v.command1, "开始");
    EXPECT_EQ(v.command2, "退出");
    EXPECT_EQ(v.text3 + v.text4 + v.text5, "000");
    EXPECT_FALSE(v.timer5);
    EXPECT_FALSE(v.text7Visible);
    EXPECT_EQ(v.text7, "");
    EXPECT_FALSE(v.settingsLocked);
    EXPECT_TRUE(v.frame1Enabled);
    EXPECT_EQ(v.minutesStudied, 0);
    EXPECT_EQ(stored("Old Time"), "2003-5-6 8:00:00"); // the finished day stays stored
}

TEST_F(LessonEngineTest, TwoTicksASecondStillRingEachBoundaryOnce) {
    detailedSoundBells(*this);
    ASSERT_TRUE(start());
    runUntil(at(16, 0, 0), 2);
    // The second tick of a second announces what the first one found.
    ASSERT_EQ(said.log.size(), kDefaultDay.size());
    for (std::size_t i = 0; i < kDefaultDay.size(); ++i)
        EXPECT_EQ(said.log[i].substr(said.log[i].find(' ')), kDefaultDay[i].substr(kDefaultDay[i].find(' ')));
    EXPECT_EQ(said.log[1], "8:45:00 xiake9.wav");
    EXPECT_EQ(said.log.back(), "15:10:01 xiake16.wav");
}

TEST_F(LessonEngineTest, StartStoresTheDayInOrderAndLocksTheSettings) {
    make(0);
    ASSERT_TRUE(start());
    EXPECT_EQ(test::readBytes(folder.okIni()),
              "[Time]\r\nTEXT2=10\r\nTEXT1=45\r\nOption=8\r\nXiaKe=False\r\n"
              "Old Time=2003-5-6 8:00:00\r\nFirstSave=YES\r\nPause_Time=0\r\n");
    const EngineView& v = view();
    EXPECT_EQ(v.command1, "停止");
    EXPECT_EQ(v.command2, "暂停");
    EXPECT_TRUE(v.timer5);
    EXPECT_TRUE(v.settingsLocked);
    EXPECT_FALSE(v.frame1Enabled);
    EXPECT_EQ(v.status, "欢 迎 使 用 晴 窗 书 院"); // no refresh before the first tick
}

TEST_F(LessonEngineTest, StartRefusesALengthThatReadsAsZero) {
    struct Case {
        const char* lesson;
        const char* brk;
        bool accepted;
    };
    for (const Case& c : {Case{"abc", "10", false}, Case{"0", "10", false}, Case{"45", "无", false},
                          Case{"-5", "10", true}, Case{"45分", "10", true}}) {
        test::EngineFixture f;
        f.make(0);
        f.text1 = c.lesson;
        f.text2 = c.brk;
        EXPECT_EQ(f.start(), c.accepted) << c.lesson;
        EXPECT_EQ(f.view().command1, c.accepted ? "停止" : "开始") << c.lesson;
        EXPECT_EQ(f.stored("TEXT1"), c.accepted ? c.lesson : "<none>") << c.lesson;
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
        const char* text3;
        const char* text4;
        const char* text5;
        const char* text1Back;
    };
    const Case cases[] = {
        {"break after lesson 2", "8", "45", at(9, 49, 30), "现在下第 2 节课！", "0", "30", "9", "45"},
        {"clock set back, E = -90", "8", "45", at(7, 58, 30), "现在上第 1 节课！", "-1", "-30", "0", "45"},
        {"typed text is rewritten as read", "8节", "45分", at(8, 20, 5), "现在上第 1 节课！", "20", "5", "0",
         "45"},
        {"fractions kept for the break", "8", "45.5", at(8, 46, 0), "现在下第 1 节课！", "0", "0", "0.5",
         "45.5"},
    };
    for (const auto& c : cases) {
        test::EngineFixture f;
        f.make(0);
        f.keshi = c.keshi;
        f.text1 = c.lesson;
        ASSERT_TRUE(f.start()) << c.name;
        f.runUntil(at(8, 0, 1));
        f.clock.set(c.moment);
        f.fireTimers();
        EXPECT_EQ(f.view().status, c.status) << c.name;
        EXPECT_EQ(f.view().text3, c.text3) << c.name;
        EXPECT_EQ(f.view().text4, c.text4) << c.name;
        EXPECT_EQ(f.view().text5, c.text5) << c.name;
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
        {"1", {"8:00:02 上", "8:45:01 放"}},
        {"0", {"8:00:01 放"}},
        {"abc", {"8:00:01 放"}},
    };
    for (const auto& c : cases) {
        test::EngineFixture f;
        f.simpleTextBells();
        f.keshi = c.keshi;
        ASSERT_TRUE(f.start()) << c.keshi;
        f.runUntil(at(9, 0, 0));
        EXPECT_EQ(f.said.log, c.said) << c.keshi;
        EXPECT_EQ(f.view().status, "本次全部课程学习完毕，谢谢！") << c.keshi;
        EXPECT_EQ(f.view().command1, "开始") << c.keshi;
    }
}

TEST_F(LessonEngineTest, FiveMinutePauseIsNotStudyTime) {
    simpleTextBells();
    ASSERT_TRUE(start());
    runUntil(at(8, 10, 0));
    engine->pause();
    EXPECT_EQ(view().command2, "继续");
    EXPECT_FALSE(view().timer5);
    EXPECT_TRUE(view().timer6);
    runUntil(at(8, 15, 0));
    EXPECT_EQ(view().text3, "10"); // the display stands still
    EXPECT_EQ(stored("Pause_Time"), "0");
    engine->continueDay();
    EXPECT_EQ(stored("Pause_Time"), "300");
    EXPECT_EQ(view().command2, "暂停");
    EXPECT_FALSE(view().timer6);
    runUntil(at(8, 15, 1));
    EXPECT_EQ(view().text3, "10");
    EXPECT_EQ(view().text4, "1");
    runUntil(at(8, 51, 0));
    EXPECT_EQ(said.log, (Log{"8:00:02 上", "8:50:01 下"}));
}

TEST_F(LessonEngineTest, StopKeepsTheStoredDay) {
    simpleTextBells();
    ASSERT_TRUE(start());
    runUntil(at(8, 20, 30));
    engine->stop();
    const EngineView& v = view();
    EXPECT_EQ(v.status, "欢 迎 使 用 晴 窗 书 院");
    EXPECT_EQ(v.command1, "开始");
    EXPECT_EQ(v.command2, "退出");
    EXPECT_EQ(v.text3, "0");
    EXPECT_EQ(v.text4, "30"); // left as it was
    EXPECT_TRUE(v.timer5);    // on but idle
    EXPECT_FALSE(v.settingsLocked);
    EXPECT_EQ(v.minutesStudied, 0);
    runUntil(at(9, 0, 0));
    EXPECT_EQ(said.log, Log{"8:00:02 上"});
    EXPECT_EQ(stored("Old Time"), "2003-5-6 8:00:00");
}

TEST_F(LessonEngineTest, StopWhilePausedStoresThePause) {
    make(0);
    ASSERT_TRUE(start());
    runUntil(at(8, 10, 0));
    engine->pause();
    runUntil(at(8, 12, 0));
    engine->stop();
    EXPECT_EQ(stored("Pause_Time"), "120");
    EXPECT_FALSE(view().timer6);
    EXPECT_EQ(view().command1, "开始");
    engine->resume();
    EXPECT_EQ(view().text3, "10");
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
    const Case cases[] = {
        {"stopped in mid-lesson",
         interrupted(at(8, 20, 0), &LessonEngine::stop, at(8, 20, 30)),
         true,
         "现在上第 1 节课！",
         {"8:00:02 上", "8:20:31 上", "8:45:01 下", "8:55:01 上"}},
        {"after a restart",
         storedDay("2003-5-6 7:00:00"),
         true,
         "现在上第 2 节课！",
         {"8:00:01 上", "8:40:01 下", "8:50:01 上"}},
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
         {"8:00:02 上", "8:50:01 下", "8:55:01 上"}},
        {"paused: the pause is stored first",
         interrupted(at(8, 10, 0), &LessonEngine::pause, at(8, 30, 0)),
         true,
         "现在上第 1 节课！",
         {"8:00:02 上", "9:05:01 下", "9:15:01 上"}},
    };
    for (const auto& c : cases) {
        test::EngineFixture f;
        f.simpleTextBells();
        c.before(f);
        f.engine->resume();
        EXPECT_EQ(f.view().timer5, c.runs) << c.name;
        EXPECT_EQ(f.view().status, c.status) << c.name;
        EXPECT_EQ(f.view().command1, c.runs ? "停止" : "开始") << c.name;
        f.runUntil(at(9, 30, 0));
        EXPECT_EQ(f.said.log, c.said) << c.name;
        for (const auto& title : f.said.titles)
            EXPECT_EQ(title, "晴 窗 书 院") << c.name;
    }
}

TEST_F(LessonEngineTest, DayOverUnderResumeKeepsTheButtonsUntilStop) {
    simpleTextBells();
    ASSERT_TRUE(start());
    runUntil(at(14, 0, 0));
    engine->timerOff();
    clock.set(at(16, 0, 0));
    said.during = [this] { fireTimers(); }; // the popup is modal; timers go on meanwhile
    engine->resume();
    EXPECT_EQ(said.log.back(), "16:00:00 本次学习完毕,请重新设定！");
    EXPECT_EQ(said.log.size(), 14u); // 13 bells up to lesson 7's start, then only the notice
    EXPECT_FALSE(view().timer5);
    EXPECT_FALSE(view().text7Visible);
    EXPECT_EQ(view().command1, "停止");
    EXPECT_EQ(view().command2, "暂停");
    engine->stop();
    EXPECT_EQ(view().command1, "开始");
}

TEST_F(LessonEngineTest, TicksDuringAModalBellAnnounceNothingNew) {
    simpleTextBells();
    said.during = [this] {
        for (int i = 0; i < 3; ++i)
            fireTimers();
    };
    keshi = "1";
    ASSERT_TRUE(start());
    runUntil(at(9, 0, 0));
    EXPECT_EQ(said.log, (Log{"8:00:02 上", "8:45:01 放"}));
    EXPECT_EQ(view().status, "本次全部课程学习完毕，谢谢！");
}

TEST_F(LessonEngineTest, ProgressShowsTheUsedShareOfThePhase) {
    struct Case {
        DateTime moment;
        const char* text1;
        const char* text2;
        double share;
    };
    const Case cases[] = {
        {at(8, 22, 30), "45", "10", 22.0 / 45}, {at(8, 50, 0), "45", "10", 5.0 / 10},
        {at(8, 22, 30), "abc", "10", 0}, // a whole that is no positive number
        {at(8, 22, 30), "-45", "10", 0},        {at(8, 22, 30), "20", "10", 0}, // used beyond the whole
        {at(8, 22, 30), "22", "10", 0},                                         // used equals the whole
        {at(7, 59, 0), "45", "10", 0},                                          // clock set back: Text3 is -1
    };
    for (const auto& c : cases) {
        test::EngineFixture f;
        f.make(0);
        ASSERT_TRUE(f.start());
        f.runUntil(at(8, 0, 1));
        f.clock.set(c.moment);
        f.engine->tick();
        f.engine->progressTick(c.text1, c.text2);
        EXPECT_DOUBLE_EQ(f.view().progress, c.share) << c.text1 << " " << f.view().text3;
        f.engine->progressTick("45", "10"); // the tick goes on after odd input
        EXPECT_TRUE(f.view().timer8);
        if (c.moment == at(8, 22, 30)) {
            EXPECT_DOUBLE_EQ(f.view().progress, 22.0 / 45);
        }
    }
}

TEST_F(LessonEngineTest, ExitStoresThePauseCountOnlyForADayOfThisRun) {
    struct Case {
        const char* name;
        std::function<void(test::EngineFixture&)> run;
        const char* stored;
    };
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
        f.make(0);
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
    make(0);
    engine->showStudyStrip();
    EXPECT_FALSE(view().text7Visible); // empty
    ASSERT_TRUE(start());
    runUntil(at(8, 0, 5));
    engine->hideStudyStrip();
    EXPECT_FALSE(view().text7Visible);
    engine->showStudyStrip();
    EXPECT_TRUE(view().text7Visible);
    EXPECT_EQ(view().text7, "您学习了 0 小时 0 分 5 秒");
}

} // namespace
} // namespace qc
