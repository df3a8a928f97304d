/*
 * Checks the text form of the sync state. formatSyncState and parseSyncState must round-trip tabs,
 * quotes, backslashes, raw non-UTF-8 bytes, empty fields and absent optional fields. Text without
 * the expected header parses as an empty state. readSyncState and writeSyncState keep the state as
 * CalendarSync.dat in the program folder; they read a missing file as empty and report a write
 * that cannot create the file.
 */
#include "sync/sync_state.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace qc {
namespace {

// Covers each item shape: fields holding a tab, a backslash, a quote and non-ASCII bytes; an empty
// third or fourth field; and a fifth field that is absent, empty, or different from the fourth.
// The state also holds one plan entry.
SyncState sample() {
    return SyncState{
        "/u/reminders/",
        "http://radicale.org/ns/sync/7",
        "ctag\t1",
        {{"/u/reminders/a.ics", "a", "\"1\"", "2026-3-14 8:30:00%\xd7\xf7\xd2\xb5\t\\x", std::nullopt},
         {"/u/reminders/b.ics", "b", "", "2026-3-15 0:00:00%b", std::string()},
         {"/u/reminders/c.ics", "c", "\"3\"", "", std::nullopt},
         {"/u/reminders/d.ics", "d", "\"4\"", "2026-3-16 0:00:00%new", "2026-3-15 0:00:00%old"}},
        "/u/plan/",
        {{"/u/plan/plan-20260314@qingchuang.ics", "\"9\"", "语文 第 1 章"}}};
}

TEST(SyncState, ReadsBackWhatItWrote) {
    EXPECT_EQ(parseSyncState(formatSyncState(sample())), sample());
}

TEST(SyncState, ForeignOrDamagedTextIsAnEmptyState) {
    // Without the header line, even a well-formed item line is ignored.
    EXPECT_EQ(parseSyncState("not ours\nitem\ta\n"), SyncState{});
    EXPECT_EQ(parseSyncState(""), SyncState{});
    // With the header present, a malformed item line is dropped but the lines after it still
    // parse, so damage costs only that item.
    SyncState damaged = parseSyncState("QCSYNC 1\nitem\tonly-two\ncalendar\t/c/\n");
    EXPECT_EQ(damaged.calendar, "/c/");
    EXPECT_TRUE(damaged.items.empty());
}

TEST(SyncState, IsReplacedWholeBesideCalendarDat) {
    test::TempFolder dir;
    const ProgramFolder folder(dir.path());
    EXPECT_EQ(readSyncState(folder), SyncState{});
    ASSERT_TRUE(writeSyncState(folder, sample()));
    EXPECT_EQ(syncStateFile(folder), dir / "CalendarSync.dat");
    EXPECT_EQ(readSyncState(folder), sample());
}

TEST(SyncState, AFailedWriteIsReported) {
    test::TempFolder dir;
    const ProgramFolder folder(dir.path());
    // A directory standing where the file should go makes the write fail, and that must come back
    // as false.
    std::filesystem::create_directory(syncStateFile(folder));
    EXPECT_FALSE(writeSyncState(folder, sample()));
}

} // namespace
} // namespace qc
