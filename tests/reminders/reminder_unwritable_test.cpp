/*
 * Tests that a check shows each due reminder once even when its line cannot be removed, because
 * the folder is held, the work-file path is a folder, or the folder is read-only. Later checks
 * make the owed removals. A save waits out a held folder by the clock set through setWriteWait,
 * then keeps its record pending until release. An entry whose store path is a folder reports
 * NotStored.
 */
#include "reminder_fixture.h"
#include "reminders/reminder_entry.h"
#include "support/held_folder.h"

#include <unistd.h>

namespace qc {
namespace {

using test::ReminderFixture;
using Lines = std::vector<std::string>;

// The second check, a second later, must not show 一 again even though its line is still in the
// file.
TEST_F(ReminderFixture, ARemovalThatFindsTheFolderHeldIsTriedOnLaterChecksAndShowsNothingTwice) {
    writeStore({"2003-5-6 9:00:00%一", "2003-5-8 8:00:00%后天"});
    test::HeldFolder holder(dir.path());
    ASSERT_TRUE(holder.held());
    check.CheckReminders();
    clock.advanceSeconds(1);
    check.CheckReminders();
    EXPECT_EQ(popup.shown, Lines{"一"});
    EXPECT_EQ(storeLines(), (Lines{"2003-5-6 9:00:00%一", "2003-5-8 8:00:00%后天"}));

    holder.release();
    clock.advanceSeconds(1);
    check.CheckReminders();
    EXPECT_EQ(popup.shown, Lines{"一"});
    EXPECT_EQ(storeLines(), Lines{"2003-5-8 8:00:00%后天"});
}

// Ways a store cannot be rewritten; a folder made read-only does not stop the superuser.
enum class Blocker { WorkFileIsAFolder, ReadOnlyFolder };

class UnwritableStore : public ReminderFixture, public ::testing::WithParamInterface<Blocker> {
protected:
    void SetUp() override {
        // Permission bits do not stop the superuser, so the read-only case would write anyway and
        // is skipped.
        if (GetParam() == Blocker::ReadOnlyFolder && ::geteuid() == 0)
            GTEST_SKIP() << "the superuser writes a read-only folder";
    }
    void block() {
        // A read-only folder blocks creating the work file. A folder with an entry inside, sitting
        // at the work file's path, blocks writing it too.
        if (GetParam() == Blocker::ReadOnlyFolder) {
            std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::owner_exec);
        } else {
            std::filesystem::create_directories(calendarWorkFile(folder) / "kept");
        }
    }
    void unblock() {
        // Restores full permissions first, so the work-file path can then be removed whatever is
        // there.
        std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
        std::filesystem::remove_all(calendarWorkFile(folder));
    }
};

TEST_P(UnwritableStore, ShowsEachDueReminderOnceAndSaysOnceThatTheStoreCannotBeWritten) {
    writeStore({"2003-5-6 9:00:00%一", "2003-5-8 8:00:00%后天", "2003-5-6 9:10:00%二"});
    block();
    for (int tick = 0; tick < 3; ++tick) {
        check.CheckReminders();
        clock.advanceSeconds(1);
    }
    const std::string cannot = "无法保存提醒文件：" + calendarFile(folder).string();
    // Across three ticks each due reminder shows once, and the cannot-save notice appears once,
    // between 一 and 二. The file stays as written.
    EXPECT_EQ(popup.shown, (Lines{"一", cannot, "二"}));
    EXPECT_EQ(storeLines(), (Lines{"2003-5-6 9:00:00%一", "2003-5-8 8:00:00%后天", "2003-5-6 9:10:00%二"}));

    unblock(); // the removals owed are made at the next check
    check.CheckReminders();
    EXPECT_EQ(popup.shown.size(), 3u);
    EXPECT_EQ(storeLines(), Lines{"2003-5-8 8:00:00%后天"});
}

INSTANTIATE_TEST_SUITE_P(Blockers, UnwritableStore,
                         ::testing::Values(Blocker::WorkFileIsAFolder, Blocker::ReadOnlyFolder));

// The wait is the clock's: a fake one lets the second pass without the test waiting for it.
TEST_F(ReminderFixture, ASaveWaitsItsTimeForAHeldFolderThenKeepsTheRecord) {
    test::HeldFolder holder(dir.path());
    ASSERT_TRUE(holder.held());
    int pauses = 0;
    // A 1000 ms budget measured on the fake clock. Each pause advances it 250 ms, so four pauses
    // use it up, and the save still reports success.
    setWriteWait({1000, &clock, [&] {
                      ++pauses;
                      clock.advanceMilliseconds(250);
                  }});
    EXPECT_TRUE(SaveCalendarTime(folder, DateTime{2003, 5, 7}, DateTime{}, "明天"));
    setWriteWait(aboutASecond());
    EXPECT_EQ(pauses, 4);
    EXPECT_EQ(readReminders(folder), (std::vector<Reminder>{{DateTime{2003, 5, 7}, "明天"}}));
    // The record is readable but held back from the file; it is written only once the folder is
    // released.
    EXPECT_FALSE(storePendingReminders().done());
    holder.release();
    EXPECT_TRUE(storePendingReminders().done());
    EXPECT_EQ(storeLines(), Lines{"2003-5-7 0:00:00%明天"});
}

TEST_F(ReminderFixture, AnEntryThatCannotBeStoredSaysSo) {
    // A folder sitting at the store's own path makes the entry's confirm report NotStored.
    std::filesystem::create_directory(calendarFile(folder));
    ReminderEntry entry;
    entry.openFor(DateTime{2003, 5, 7});
    entry.setPrompt("明天");
    EXPECT_EQ(entry.confirm(folder), ReminderEntry::Outcome::NotStored);
}

} // namespace
} // namespace qc
