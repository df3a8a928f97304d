// The lesson engine on a fake clock, logging its day through the recorder.
#include "engine/lesson_engine.h"
#include "history/day_recorder.h"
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
        : log(folder.dataFile(kStudyLogFile)), recorder(log, folder.okIni()),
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
                run->engine.pauseTick();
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

} // namespace
} // namespace qc
