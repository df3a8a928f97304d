// Another program holding the data folder, and what a check per second touches.
#include "reminder_fixture.h"
#include "support/held_folder.h"

#include <sys/inotify.h>
#include <unistd.h>

namespace qc {
namespace {

using test::HeldFolder;
using test::ReminderFixture;
using Lines = std::vector<std::string>;

// HeldFolder holds the data folder as another program would. The due record is still shown, once
// across two checks, but its line stays until the folder is released; the next check then removes
// it without showing it again.
TEST_F(ReminderFixture, AHeldFolderDelaysOnlyTheRemovalOfAShownRecord) {
    writeStore({"2003-5-6 9:00:00%一", "2003-5-9 9:00:00%以后"});
    HeldFolder other(dir.path());
    check.CheckReminders();
    check.CheckReminders();
    EXPECT_EQ(popup.shown, Lines{"一"});
    EXPECT_EQ(storeLines(), (Lines{"2003-5-6 9:00:00%一", "2003-5-9 9:00:00%以后"}));
    other.release();
    check.CheckReminders();
    EXPECT_EQ(popup.shown, Lines{"一"});
    EXPECT_EQ(storeLines(), Lines{"2003-5-9 9:00:00%以后"});
}

TEST_F(ReminderFixture, ARecordConfirmedWhileTheFolderIsHeldIsKeptAndStoredInOrder) {
    writeStore({"2003-5-9 9:00:00%以后"});
    test::WritesTryOnce asTheWindowDoes;
    HeldFolder other(dir.path());
    // While the folder is held, saving still reports success. readReminders already lists both new
    // records after the stored one, even though the file itself holds only 以后.
    EXPECT_TRUE(SaveCalendarTime(folder, DateTime{2003, 5, 7}, DateTime{}, "一"));
    EXPECT_TRUE(SaveCalendarTime(folder, DateTime{2003, 5, 8}, DateTime{}, "二"));
    EXPECT_EQ(readReminders(folder), (std::vector<Reminder>{{DateTime{2003, 5, 9, 9, 0, 0}, "以后"},
                                                            {DateTime{2003, 5, 7, 0, 0, 0}, "一"},
                                                            {DateTime{2003, 5, 8, 0, 0, 0}, "二"}}));
    check.CheckReminders();
    EXPECT_EQ(storeLines(), Lines{"2003-5-9 9:00:00%以后"});
    other.release();
    check.CheckReminders();
    // After release, a check writes the pending records into the file in the order they were
    // confirmed, and none remain pending.
    EXPECT_EQ(storeLines(), (Lines{"2003-5-9 9:00:00%以后", "2003-5-7 0:00:00%一", "2003-5-8 0:00:00%二"}));
    EXPECT_TRUE(storePendingReminders().done());
}

// Counts the opens in the data folder (the folder itself, for its lock, or a file in it).
class Opens {
public:
    // Non-blocking inotify. IN_OPEN on the folder reports opens of the folder itself and of any
    // file inside it.
    explicit Opens(const std::filesystem::path& folder) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(m_fd, folder.c_str(), IN_OPEN);
    }
    ~Opens() { close(m_fd); }
    // Drains every queued event and counts one per event; each event is a header plus len name
    // bytes. When the queue is empty, read fails rather than blocks, which ends the loop.
    int sinceLastAsked() {
        int count = 0;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = read(m_fd, buffer, sizeof buffer)) > 0;)
            for (char* at = buffer; at < buffer + n;
                 at += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(at)->len)
                ++count;
        return count;
    }

private:
    int m_fd;
};

TEST_F(ReminderFixture, ATickOpensNothingWhileTheStoreIsMissingOrUnchanged) {
    Opens opens(dir.path());
    for (bool present : {false, true}) {
        if (present)
            writeStore({"2003-5-9 9:00:00%以后"});
        check.CheckReminders();
        // Discards the opens made by writeStore and by the first check, so only the five ticks
        // that follow are counted.
        opens.sinceLastAsked();
        for (int second = 0; second < 5; ++second) {
            clock.advanceSeconds(1);
            check.CheckReminders();
        }
        EXPECT_EQ(opens.sinceLastAsked(), 0) << (present ? "unchanged" : "missing");
    }
    // The save changes the store, so the next check must open and read it and show the new record.
    EXPECT_TRUE(SaveCalendarTime(folder, DateTime{2003, 5, 6}, DateTime{}, "新"));
    opens.sinceLastAsked();
    check.CheckReminders();
    EXPECT_GT(opens.sinceLastAsked(), 0) << "a changed store is read";
    EXPECT_EQ(popup.shown, Lines{"新"});
}

} // namespace
} // namespace qc
