// Writes kept while another program held the data folder, whose later store fails (a full disk,
// here a folder in the file's place): they stay kept and read back as written, the failure is told
// once, and they are stored once the file can be written again.
#include "app/pending_settings.h"
#include "reminders/reminder_check.h"
#include "reminders/reminder_store.h"
#include "support/doubles.h"
#include "support/fake_clock.h"
#include "support/held_folder.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace qc {
namespace {

class LaterStore : public ::testing::Test {
protected:
    // Kept while the folder is held; then the file cannot be written when the folder is free.
    template <class Write> void keepThenBlock(const std::filesystem::path& file, Write write) {
        test::HeldFolder other(dir.path());
        ASSERT_TRUE(other.held());
        EXPECT_TRUE(write());
        std::filesystem::create_directory(file);
    }

    test::TempFolder dir;
    ProgramFolder folder{dir.path()};
    test::FakeClock clock{DateTime{2003, 5, 6, 8, 0, 0}};
    test::RecordingNotifier notifier;
    test::WritesTryOnce asTheWindowDoes;
};

TEST_F(LaterStore, SettingsThatFailLaterAreKeptAndToldOnce) {
    keepThenBlock(folder.okIni(), [&] { return WriteSetting(folder.okIni(), "Time", "Option", "6"); });
    PendingSettings pending(notifier);
    pending.beat();
    pending.beat();
    EXPECT_EQ(storePendingSettings().failed, std::vector<std::filesystem::path>{folder.okIni()});
    EXPECT_EQ(ReadSetting(folder.okIni(), "Time", "Option", ""), "6");
    EXPECT_EQ(notifier.notices,
              (std::vector<test::Notice>{{"无法保存设置文件：" + folder.okIni().string(), "晴 窗 书 院"}}));

    std::filesystem::remove(folder.okIni());
    pending.beat();
    EXPECT_EQ(test::readBytes(folder.okIni()), "[Time]\r\nOption=6\r\n");
    EXPECT_TRUE(storePendingSettings().done());
    EXPECT_EQ(notifier.notices.size(), 1U);
}

TEST_F(LaterStore, RemindersThatFailLaterAreKeptAndToldOnce) {
    keepThenBlock(calendarFile(folder), [&] { return SaveCalendarTime(folder, {2003, 5, 7}, {}, "明天"); });
    ReminderCheck check(folder, clock, notifier);
    check.CheckReminders();
    check.CheckReminders();
    EXPECT_EQ(notifier.notices,
              (std::vector<test::Notice>{{"无法保存提醒文件：" + calendarFile(folder).string(), ""}}));
    EXPECT_EQ(readReminders(folder), (std::vector<Reminder>{{{2003, 5, 7}, "明天"}}));
    // While the kept one cannot be stored, a new one is refused rather than kept behind it.
    EXPECT_FALSE(SaveCalendarTime(folder, {2003, 5, 8}, {}, "后天"));

    std::filesystem::remove(calendarFile(folder));
    check.CheckReminders();
    EXPECT_TRUE(storePendingReminders().done());
    EXPECT_EQ(readReminders(folder), (std::vector<Reminder>{{{2003, 5, 7}, "明天"}})); // from the store
}

} // namespace
} // namespace qc
