/*
 * Tests AwayWatch, which on each beat asks a fake desktop how long there has been no input. With
 * the log's away option on, it records a span of at least the chosen minutes (five by default)
 * against the lesson the span overlaps. Each test replays a 45-minute lesson minute by minute on a
 * fake clock, raising the idle count, then reads the log back. The lesson's own seconds stay
 * stored whole; the away minutes come off only while the option is on. A span that cannot be
 * written is reported to the notifier once.
 */
#include "history/away_watch.h"

#include "fake_idle.h"

#include "history/sqlite_db.h"
#include "history/stats_view.h"
#include "history/study_log.h"
#include "support/doubles.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace qc {
namespace {

class AwayWatchTest : public ::testing::Test {
protected:
    // A lesson of 45 minutes from 8:00, logged whole; the user leaves at 8:10 for `minutes`.
    void awayFrom810(long long minutes) {
        // One lesson of 2700 s (45 minutes) from 8:00 is logged before any beat.
        const DateTime start{2003, 5, 14, 8, 0, 0};
        ASSERT_TRUE(log.record(std::nullopt, {{start, 1, start, 2700, "语文", 2700}}));
        for (long long m = 1; m <= 45; ++m) {
            clock.set(addSeconds(start, m * 60));
            // The idle count grows by 60 s a minute from minute 11 to minute 10 + minutes, then
            // drops to 0; for minutes = 12 it runs 60..720 s at minutes 11..22, so the longest
            // span is 720 s.
            const long long since = m - 10;
            idle.seconds = since > 0 && since <= minutes ? since * 60 : 0;
            // One beat per simulated minute, after both the clock and the idle count are set.
            watch.beat();
        }
    }

    test::TempFolder dir;
    StudyLog log{dir / "StudyLog.db"};
    test::FakeIdle idle;
    test::FakeClock clock{DateTime{2003, 5, 14, 8, 0, 0}};
    test::RecordingNotifier notifier;
    AwayWatch watch{log, idle, clock, notifier};
};

TEST_F(AwayWatchTest, ASpanOfFiveMinutesOrMoreComesOffTheLessonItOverlaps) {
    ASSERT_TRUE(log.setAwayNotCounted(true));
    awayFrom810(12);
    const LogContents contents = readStudyLog(log.file());
    ASSERT_EQ(contents.lessons.size(), 1u);
    // 720 s away leaves 2700 - 720 = 1980 s, which is the 33 minutes in the stats line.
    EXPECT_EQ(contents.lessons[0].away, 12 * 60);
    EXPECT_EQ(contents.lessons[0].seconds, 2700 - 12 * 60);
    EXPECT_EQ(statsView(contents, clock.now()).today, "今天 33 分钟，完成 0 节，离开 12 分钟");
    ASSERT_TRUE(log.setAwayNotCounted(false)); // the lesson's own record never changed
    EXPECT_EQ(readStudyLog(log.file()).lessons[0].seconds, 2700);
}

// A log that refuses the span, as a full disk would: told once, however many minutes try again.
TEST_F(AwayWatchTest, ASpanThatCannotBeLoggedIsToldOnce) {
    ASSERT_TRUE(log.setAwayNotCounted(true));
    {
        // The second connection lives only inside this block; its trigger makes every insert into
        // away fail.
        SqliteDb db(log.file(), SqliteDb::Mode::ReadWrite);
        ASSERT_TRUE(
            db.exec("CREATE TRIGGER refuse BEFORE INSERT ON away BEGIN SELECT RAISE(ABORT, 'full'); END"));
    }
    awayFrom810(12);
    // Exactly one notice, though the span grows on each of twelve beats and is tried again each
    // time.
    EXPECT_EQ(notifier.notices,
              (std::vector<test::Notice>{{"无法保存学习记录文件：" + log.file().string(), "晴 窗 书 院"}}));
    EXPECT_EQ(readStudyLog(log.file()).lessons[0].away, 0);
}

TEST_F(AwayWatchTest, ShortBreaksAndTheOptionOffLogNothing) {
    const struct {
        const char* what;
        bool on;
        long long minutes;
    } cases[] = {{"four minutes away", true, 4}, {"option off", false, 20}};
    for (const auto& c : cases) {
        test::TempFolder here;
        StudyLog own(here / "StudyLog.db");
        AwayWatch ownWatch(own, idle, clock, notifier);
        ASSERT_TRUE(own.setAwayNotCounted(c.on));
        const DateTime start{2003, 5, 14, 8, 0, 0};
        ASSERT_TRUE(own.record(std::nullopt, {{start, 1, start, 2700, "语文", 2700}}));
        for (long long m = 1; m <= 45; ++m) {
            clock.set(addSeconds(start, m * 60));
            idle.seconds = m > 10 && m - 10 <= c.minutes ? (m - 10) * 60 : 0;
            ownWatch.beat();
        }
        EXPECT_EQ(readStudyLog(own.file()).lessons[0].seconds, 2700) << c.what;
    }
}

// The desktop's idle count costs a round trip to the display: it is asked only while the option is on.
TEST_F(AwayWatchTest, TheDesktopIsAskedOnlyWhileTheOptionIsOn) {
    for (const bool on : {false, true}) {
        ASSERT_TRUE(log.setAwayNotCounted(on));
        // The count is reset on each pass, and five beats are made in each, so the expected count
        // is 5 with the option on and 0 with it off.
        idle.asked = 0;
        for (int minute = 0; minute < 5; ++minute)
            watch.beat();
        EXPECT_EQ(idle.asked, on ? 5 : 0) << on;
    }
}

// The minutes without input that make a span are the user's choice, five until chosen.
TEST_F(AwayWatchTest, TheChosenMinutesMakeASpan) {
    const struct {
        std::optional<long long> chosen;
        long long minutes; // without input
        long long away;    // taken off
    } cases[] = {{std::nullopt, 4, 0}, {std::nullopt, 6, 6}, {3, 4, 4},
                 {10, 8, 0},           {10, 12, 12},         {15, 14, 0}};
    for (const auto& c : cases) {
        test::TempFolder here;
        StudyLog own(here / "StudyLog.db");
        AwayWatch ownWatch(own, idle, clock, notifier);
        ASSERT_TRUE(own.setAwayNotCounted(true));
        if (c.chosen) {
            ASSERT_TRUE(own.setAwayAfterMinutes(*c.chosen));
        }
        const DateTime start{2003, 5, 14, 8, 0, 0};
        ASSERT_TRUE(own.record(std::nullopt, {{start, 1, start, 2700, "语文", 2700}}));
        for (long long m = 1; m <= 45; ++m) {
            clock.set(addSeconds(start, m * 60));
            idle.seconds = m > 10 && m - 10 <= c.minutes ? (m - 10) * 60 : 0;
            ownWatch.beat();
        }
        EXPECT_EQ(readStudyLog(own.file()).lessons[0].away, c.away * 60)
            << c.chosen.value_or(0) << " chosen, " << c.minutes << " without input";
    }
}

TEST_F(AwayWatchTest, ADesktopThatCannotTellLogsNothing) {
    ASSERT_TRUE(log.setAwayNotCounted(true));
    // An empty idle count means the desktop cannot tell; the beat records nothing, even though the
    // lesson is logged only afterwards.
    idle.seconds.reset();
    watch.beat();
    const DateTime start{2003, 5, 14, 8, 0, 0};
    ASSERT_TRUE(log.record(std::nullopt, {{start, 1, start, 2700, "语文", 2700}}));
    EXPECT_EQ(readStudyLog(log.file()).lessons[0].away, 0);
}

} // namespace
} // namespace qc
