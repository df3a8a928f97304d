/*
 * Tests DayRecorder, which turns each DayTurn into rows in the study log. A turn carries a day's
 * start, the moment it happens, the lengths and the seconds studied net of pauses. The recorder
 * writes one lesson row for each lesson reached, dated by when it began, and one event row for
 * each start, pause, continue, resume and stop; a phase change writes lessons but no event. With a
 * plan saved in ok.ini the lessons carry a subject name; without one the name is empty. Between
 * turns, beat() brings the running lesson up to the clock. Lessons that cannot be stored wait in
 * the log's queue.
 */
#include "history/day_recorder.h"
#include "log_fixture.h"
#include "plan/plan_store.h"
#include "support/doubles.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace qc {
namespace {

using test::eventsOf;
using test::lessonsOf;

// 45-minute lessons, 10-minute breaks, 3 lessons: lesson n begins (n - 1) × 55 study minutes after
// the start.
const DayLengths kLengths{45, 10, 3};

class DayRecorderTest : public ::testing::Test {
protected:
    // Turns of a day that started at `start`, at `seconds` past it with `paused` seconds paused.
    void turn(DayRecorder& recorder, DayTurn t, const DateTime& start, long long seconds,
              long long paused = 0) {
        // The last field is the seconds studied: the seconds elapsed minus the seconds paused.
        recorder.dayTurned(t, {start, addSeconds(start, seconds), kLengths, seconds - paused});
    }

    test::TempFolder dir;
    std::filesystem::path file = dir / "StudyLog.db";
    test::FakeClock clock;
    test::RecordingNotifier notifier;
};

TEST_F(DayRecorderTest, ADayWithAPauseAndAResumeAfterARestart) {
    NewPlan plan;
    plan.records = {{"语文", 5, 5, 0}, {"数学", 5, 5, 0}};
    plan.start = DateTime{2003, 5, 5};
    plan.end = DateTime{2003, 6, 30};
    EXPECT_TRUE(savePlan(dir / "ok.ini", plan));
    const DateTime start{2003, 5, 6, 8, 0, 0};
    {
        StudyLog log(file);
        DayRecorder recorder(log, dir / "ok.ini", clock, notifier);
        turn(recorder, DayTurn::Started, start, 0);
        turn(recorder, DayTurn::PhaseChanged, start, 1);
        turn(recorder, DayTurn::Paused, start, 1200);
        turn(recorder, DayTurn::Continued, start, 1800, 600);
        turn(recorder, DayTurn::PhaseChanged, start, 3300, 600);
    } // the program ends; the day goes on in ok.ini
    StudyLog log(file);
    DayRecorder recorder(log, dir / "ok.ini", clock, notifier);
    // At 6000 s with 600 s paused, 5400 s have been studied: lesson 1 is whole and lesson 2, begun
    // at 3300 study seconds, reaches 2700.
    turn(recorder, DayTurn::Resumed, start, 6000, 600);
    turn(recorder, DayTurn::Stopped, start, 6600, 600);
    // Lesson 2 begins at 09:05 because the 55 minutes of study to it come on top of the 10-minute
    // pause.
    EXPECT_EQ(lessonsOf(file), (std::vector<std::string>{
                                   "2003-05-06 08:00:00|1|2003-05-06|2003-05-06 08:00:00|2700|数学",
                                   "2003-05-06 08:00:00|2|2003-05-06|2003-05-06 09:05:00|2700|数学",
                               }));
    EXPECT_EQ(eventsOf(file), (std::vector<std::string>{
                                  "2003-05-06 08:00:00|started|2003-05-06 08:00:00",
                                  "2003-05-06 08:00:00|paused|2003-05-06 08:20:00",
                                  "2003-05-06 08:00:00|continued|2003-05-06 08:30:00",
                                  "2003-05-06 08:00:00|resumed|2003-05-06 09:40:00",
                                  "2003-05-06 08:00:00|stopped|2003-05-06 09:50:00",
                              }));
}

// Between two turns the day's minute brings the lesson under way up to date; a pause stops it.
TEST_F(DayRecorderTest, TheDaysMinuteKeepsTheLessonUnderWayUpToDate) {
    StudyLog log(file);
    DayRecorder recorder(log, dir / "ok.ini", clock, notifier);
    const DateTime start = clock.now();
    turn(recorder, DayTurn::Started, start, 0);
    // Twenty minutes on the clock; the beat writes lesson 1 at 1200 s with no subject, since no
    // plan was saved.
    clock.advanceSeconds(20 * 60);
    recorder.beat();
    EXPECT_EQ(lessonsOf(file),
              std::vector<std::string>{"2003-05-06 08:00:00|1|2003-05-06|2003-05-06 08:00:00|1200|"});
    turn(recorder, DayTurn::Paused, start, 20 * 60);
    // While paused, the beat adds nothing, so the row stays at 1200 s.
    clock.advanceSeconds(10 * 60);
    recorder.beat();
    EXPECT_EQ(lessonsOf(file),
              std::vector<std::string>{"2003-05-06 08:00:00|1|2003-05-06|2003-05-06 08:00:00|1200|"});
}

TEST_F(DayRecorderTest, ALessonCountsOnTheDateItBegan) {
    StudyLog log(file);
    DayRecorder recorder(log, dir / "ok.ini", clock, notifier);
    const DateTime lateStart{2003, 5, 6, 23, 30, 0};
    // Ending at 3 × 55 × 60 = 9900 s: lesson 2 begins at 00:25 the next day, so it is dated
    // 2003-05-07 although the day began on 05-06.
    turn(recorder, DayTurn::Ended, lateStart, 3 * 55 * 60);
    EXPECT_EQ(lessonsOf(file), (std::vector<std::string>{
                                   "2003-05-06 23:30:00|1|2003-05-06|2003-05-06 23:30:00|2700|",
                                   "2003-05-06 23:30:00|2|2003-05-07|2003-05-07 00:25:00|2700|",
                                   "2003-05-06 23:30:00|3|2003-05-07|2003-05-07 01:20:00|2700|",
                               }));
}

TEST_F(DayRecorderTest, AClockSetBackBeforeTheStartLogsNoLesson) {
    StudyLog log(file);
    DayRecorder recorder(log, dir / "ok.ini", clock, notifier);
    const DateTime start{2003, 5, 6, 8, 0, 0};
    // A negative elapsed time logs only the pause event and no lesson row.
    turn(recorder, DayTurn::Paused, start, -90);
    EXPECT_TRUE(lessonsOf(file).empty());
    EXPECT_EQ(eventsOf(file).size(), 1u);
}

// Lessons that cannot be stored wait in memory: the user hears of it once per run, with the file's
// name, and a file that is only busy is tried again without a word.
TEST_F(DayRecorderTest, AFileThatCannotBeWrittenIsToldOncePerRun) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> spoil;
        std::size_t notices;
    };
    // The cases are a damaged file, a directory where the file should be, and a healthy file held
    // busy by another connection.
    const Case cases[] = {
        {"damaged", [](const std::filesystem::path& f) { test::writeBytes(f, "not a database"); }, 1},
        {"a folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); }, 1},
        {"busy", [](const std::filesystem::path&) {}, 0},
    };
    for (const Case& c : cases) {
        test::TempFolder here;
        const auto db = here / "StudyLog.db";
        c.spoil(db);
        StudyLog log(db);
        test::RecordingNotifier told;
        DayRecorder recorder(log, here / "ok.ini", clock, told);
        std::optional<SqliteDb> other;
        if (c.notices == 0) {
            // In WAL mode, the open EXCLUSIVE transaction holds the lock until `other` is
            // destroyed at the end of this pass, so every write fails only as busy.
            other.emplace(db, SqliteDb::Mode::ReadWrite);
            ASSERT_TRUE(other->exec("PRAGMA journal_mode = WAL; BEGIN EXCLUSIVE; CREATE TABLE t(x)"));
        }
        const DateTime start{2003, 5, 6, 8, 0, 0};
        // Three phase changes, each of which fails to store and leaves its lesson queued, so three
        // wait in memory.
        for (long long s : {60, 120, 180})
            recorder.dayTurned(DayTurn::PhaseChanged, {start, addSeconds(start, s), kLengths, s});
        // The two broken files give one notice for all three failures; the busy file gives none.
        ASSERT_EQ(told.notices.size(), c.notices) << c.what;
        EXPECT_EQ(log.queued(), 3u) << c.what;
        if (c.notices) {
            EXPECT_EQ(told.notices[0].message, "无法保存学习记录文件：" + db.string()) << c.what;
        }
    }
}

} // namespace
} // namespace qc
