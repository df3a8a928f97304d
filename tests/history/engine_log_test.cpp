// The lesson engine on a fake clock, logging its day through the recorder.
#include "engine/lesson_engine.h"
#include "fake_idle.h"
#include "history/away_watch.h"
#include "history/day_recorder.h"
#include "history/sleep_watch.h"
#include "history/stats_view.h"
#include "log_fixture.h"
#include "support/doubles.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <memory>

namespace qc {
namespace {

// One run of the program: its log, its recorder and its engine.
struct ProgramRun {
    ProgramRun(const ProgramFolder& folder, const Clock& clock)
        : log(folder.dataFile(kStudyLogFile)), recorder(log, folder.okIni(), clock, notifier),
          engine(folder, clock, bells, notifier, prompter) {
        engine.setDayListener(recorder);
    }
    test::RecordingAnnouncer bells;
    test::RecordingNotifier notifier;
    test::ScriptedPrompter prompter;
    StudyLog log;
    DayRecorder recorder;
    LessonEngine engine;
};

class EngineLogTest : public ::testing::Test {
protected:
    void runUntil(const DateTime& end) {
        while (clock.now() < end) {
            clock.advanceSeconds(1);
            if (run->engine.view().engineTickOn)
                run->engine.tick();
            if (run->engine.view().pauseTickOn)
                run->engine.pauseTick(1);
        }
    }

    test::TempFolder dir;
    ProgramFolder folder{dir.path()};
    test::FakeClock clock{DateTime{2003, 5, 6, 8, 0, 0}};
    std::unique_ptr<ProgramRun> run = std::make_unique<ProgramRun>(folder, clock);
};

TEST_F(EngineLogTest, ADayWithAPauseAndAResumeAfterARestartIsOneDay) {
    ASSERT_TRUE(run->engine.start({"3", "45", "10"}));
    runUntil(DateTime{2003, 5, 6, 8, 20, 0});
    run->engine.pause();
    runUntil(DateTime{2003, 5, 6, 8, 30, 0});
    run->engine.continueDay();
    runUntil(DateTime{2003, 5, 6, 9, 0, 0});
    run->engine.saveAtExit();
    run.reset();
    clock.set(DateTime{2003, 5, 6, 9, 40, 0});
    run = std::make_unique<ProgramRun>(folder, clock);
    ASSERT_TRUE(run->engine.resume());
    runUntil(DateTime{2003, 5, 6, 9, 50, 0});
    run->engine.stop();

    const auto file = folder.dataFile(kStudyLogFile);
    EXPECT_EQ(test::rowsOf(file, "SELECT start FROM days", 1),
              std::vector<std::string>{"2003-05-06 08:00:00"});
    EXPECT_EQ(test::lessonsOf(file), (std::vector<std::string>{
                                         "2003-05-06 08:00:00|1|2003-05-06|2003-05-06 08:00:00|2700|",
                                         "2003-05-06 08:00:00|2|2003-05-06|2003-05-06 09:05:00|2700|",
                                     }));
    EXPECT_EQ(test::rowsOf(file, "SELECT kind, at FROM day_events ORDER BY id", 2),
              (std::vector<std::string>{"started|2003-05-06 08:00:00", "paused|2003-05-06 08:20:00",
                                        "continued|2003-05-06 08:30:00", "resumed|2003-05-06 09:40:00",
                                        "stopped|2003-05-06 09:50:00"}));
}

TEST_F(EngineLogTest, TheEndOfTheDayLogsEveryLessonWhole) {
    ASSERT_TRUE(run->engine.start({"2", "45", "10"}));
    runUntil(DateTime{2003, 5, 6, 9, 45, 5});
    const auto file = folder.dataFile(kStudyLogFile);
    EXPECT_EQ(test::rowsOf(file, "SELECT lesson, seconds FROM lessons ORDER BY lesson", 2),
              (std::vector<std::string>{"1|2700", "2|2700"}));
    EXPECT_EQ(test::rowsOf(file, "SELECT kind FROM day_events ORDER BY id", 1),
              (std::vector<std::string>{"started", "ended"}));
}

// A day of 3 × 45 min from 8:00, the program ended at 9:10, 15 minutes into lesson 2, then picked up
// again or not: lesson 2 keeps its 15 minutes, and the day ends with the same totals either way.
TEST_F(EngineLogTest, EveryEndOfTheProgramKeepsTheLessonUnderWay) {
    using Rows = std::vector<std::string>;
    const Rows whole{"1|2700", "2|2700", "3|2700"};
    struct Case {
        const char* what;
        bool paused;        // at the end of the program
        DateTime resumedAt; // and run on to 11:30
        Rows after;
    };
    const Case cases[] = {
        {"resumed at 10:00", false, {2003, 5, 6, 10, 0, 0}, whole},
        {"resumed after the day's end", false, {2003, 5, 6, 11, 0, 0}, whole},
        {"paused, resumed after the day's end", true, {2003, 5, 6, 11, 0, 0}, whole},
    };
    for (const Case& c : cases) {
        test::TempFolder here;
        const ProgramFolder place{here.path()};
        clock.set({2003, 5, 6, 8, 0, 0});
        run = std::make_unique<ProgramRun>(place, clock);
        ASSERT_TRUE(run->engine.start({"3", "45", "10"}));
        runUntil({2003, 5, 6, 9, 10, 0});
        if (c.paused)
            run->engine.pause();
        run->engine.saveAtExit();
        const auto db = place.dataFile(kStudyLogFile);
        EXPECT_EQ(test::rowsOf(db, "SELECT lesson, seconds FROM lessons ORDER BY lesson", 2),
                  (Rows{"1|2700", "2|900"}))
            << c.what;
        run = std::make_unique<ProgramRun>(place, clock);
        clock.set(c.resumedAt);
        run->engine.resume();
        runUntil({2003, 5, 6, 11, 30, 0});
        run->engine.stop();
        EXPECT_EQ(test::rowsOf(db, "SELECT lesson, seconds FROM lessons ORDER BY lesson", 2), c.after)
            << c.what;
    }
}

// The tray stops the engine's tick: ending the program from there still counts the time since.
TEST_F(EngineLogTest, EndingFromTheTrayCountsTheTimeSinceTheLastTick) {
    ASSERT_TRUE(run->engine.start({"3", "45", "10"}));
    runUntil({2003, 5, 6, 8, 10, 0});
    run->engine.timerOff();
    clock.set({2003, 5, 6, 8, 30, 0});
    run->engine.saveAtExit();
    EXPECT_EQ(test::rowsOf(folder.dataFile(kStudyLogFile), "SELECT lesson, seconds FROM lessons", 2),
              std::vector<std::string>{"1|1800"});
}

// The computer sleeps from 8:10 to 8:40, in lesson 1, with no input between: the day goes on by the
// clock, the log counts only the time awake, with the away option on or off; the away watch, which
// finds the desk left since 8:10, takes nothing off twice.
TEST_F(EngineLogTest, TimeAsleepIsNeverStudied) {
    for (const bool awayOff : {false, true}) {
        test::TempFolder here;
        const ProgramFolder place{here.path()};
        clock.set({2003, 5, 6, 8, 0, 0});
        run = std::make_unique<ProgramRun>(place, clock);
        ASSERT_TRUE(run->log.setAwayNotCounted(awayOff));
        SleepWatch sleep(run->log, clock, run->notifier,
                         [this] { return run->engine.view().state != DayState::Idle; });
        test::FakeIdle idle;
        AwayWatch away(run->log, idle, clock, run->notifier);
        ASSERT_TRUE(run->engine.start({"3", "45", "10"}));
        runUntil({2003, 5, 6, 8, 10, 0});
        sleep.beat();
        clock.set({2003, 5, 6, 8, 40, 0}); // the wall clock moved, the monotonic count did not
        sleep.beat();
        idle.seconds = 30 * 60;
        away.beat();
        runUntil({2003, 5, 6, 8, 50, 0});
        EXPECT_EQ(run->engine.view().status, "现在下第 1 节课！") << awayOff;
        run->engine.stop();
        const LogContents log = readStudyLog(place.dataFile(kStudyLogFile));
        EXPECT_EQ(statsView(log, clock.now()).today, "今天 15 分钟，完成 0 节") << awayOff;
        EXPECT_TRUE(run->notifier.notices.empty()) << awayOff;
    }
}

// A second that turns while the day is stored: the log hears of the start moment ok.ini holds.
TEST_F(EngineLogTest, ADayStartedAcrossASecondIsOneDay) {
    class TurningClock final : public Clock {
    public:
        DateTime now() const override { return localOfEpoch(epochSeconds()); }
        long long epochSeconds() const override { return m_epoch++; }
        std::uint32_t milliseconds() const override { return 0; }

    private:
        mutable long long m_epoch = epochOfLocal({2003, 5, 6, 9, 1, 18});
    } turning;
    run = std::make_unique<ProgramRun>(folder, turning);
    ASSERT_TRUE(run->engine.start({"3", "45", "10"}));
    ASSERT_TRUE(run->engine.resume());
    EXPECT_EQ(test::rowsOf(folder.dataFile(kStudyLogFile), "SELECT start FROM days", 1),
              std::vector<std::string>{"2003-05-06 09:01:18"});
}

} // namespace
} // namespace qc
