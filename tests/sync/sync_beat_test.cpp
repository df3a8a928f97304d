/*
 * Drives a SyncBeat one second at a time on a FakeClock and counts the syncs it starts through its
 * callback. It expects one sync at the first beat, none while one is running, the next after
 * syncEnded when it is due, an earlier one after a local change, and none when disabled.
 */
#include "sync/sync_beat.h"

#include "beat/program_beat.h"
#include "beat/timed_jobs.h"
#include "reminders/reminder_store.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace qc {
namespace {

class SyncBeatTest : public ::testing::Test {
protected:
    // Runs the beat once a second for `seconds`.
    void run(long long seconds) {
        // Each step beats at the current time and only then advances, so the first beat of a run
        // falls on the clock's time before the call.
        for (long long i = 0; i < seconds; ++i) {
            sync.beat();
            clock.advanceSeconds(1);
        }
    }

    test::TempFolder dir;
    ProgramFolder folder{dir.path()};
    test::FakeClock clock;
    int started = 0;
    SyncBeat sync{folder, clock, [this] { ++started; }};
    void SetUp() override { sync.setEnabled(true); }
};

TEST_F(SyncBeatTest, OnceAtStartThenEveryFewMinutesNeverTwoAtOnce) {
    run(1);
    EXPECT_EQ(started, 1);
    run(SyncBeat::kEverySeconds * 2);
    EXPECT_EQ(started, 1) << "the first has not ended";
    sync.syncEnded();
    run(1);
    EXPECT_EQ(started, 2) << "overdue: at once";
    sync.syncEnded();
    // After syncEnded, kEverySeconds - 1 beats pass quietly and the next one starts the third
    // sync.
    run(SyncBeat::kEverySeconds - 1);
    EXPECT_EQ(started, 2);
    run(1);
    EXPECT_EQ(started, 3);
}

TEST_F(SyncBeatTest, AChangeHereIsSentAFewSecondsLater) {
    run(1);
    sync.syncEnded();
    run(30);
    // Writing a reminder into the folder shortens the wait to kAfterChangeSeconds.
    ASSERT_TRUE(SaveCalendarTime(folder, {2026, 3, 14}, {}, "交作业"));
    EXPECT_EQ(sync.secondsToNextBeat(), SyncBeat::kAfterChangeSeconds);
    run(SyncBeat::kAfterChangeSeconds);
    EXPECT_EQ(started, 1);
    run(1);
    EXPECT_EQ(started, 2);
}

TEST_F(SyncBeatTest, OffItNeitherLooksNorWakes) {
    sync.setEnabled(false);
    run(SyncBeat::kEverySeconds * 3);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(sync.secondsToNextBeat(), std::nullopt);
}

TEST_F(SyncBeatTest, ItsRowWakesTheRestOnlyWhenASyncIsDue) {
    ProgramBeat beat(clock);
    addCalendarSync(beat, sync);
    beat.start();
    EXPECT_TRUE(beat.runs("CalendarSync"));
    beat.fire("CalendarSync");
    EXPECT_EQ(started, 1);
    sync.syncEnded();
    EXPECT_EQ(sync.secondsToNextBeat(), SyncBeat::kEverySeconds);
    sync.syncSoon();
    EXPECT_EQ(sync.secondsToNextBeat(), 0);
}

} // namespace
} // namespace qc
