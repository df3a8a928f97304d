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

#include <functional>
#include <string>
#include <vector>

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

// What was confirmed while another program held the folder, as the program ends: a setting (the
// day's start) and a reminder, each beside the store it belongs to.
struct Confirmed {
    const char* what;
    std::function<bool(const ProgramFolder&)> confirm;
    std::function<bool(const ProgramFolder&)> readsBack;
    std::function<std::filesystem::path(const ProgramFolder&)> store;
    std::function<std::filesystem::path(const ProgramFolder&)> aside;
    std::function<std::string(const ProgramFolder&)> told; // when it would be lost
};

const Confirmed kConfirmed[] = {
    {"a setting",
     [](const ProgramFolder& f) { return WriteSetting(f.okIni(), "Time", "Start", "2003-5-6 8:00:00"); },
     [](const ProgramFolder& f) { return ReadSetting(f.okIni(), "Time", "Start", "") == "2003-5-6 8:00:00"; },
     [](const ProgramFolder& f) { return f.okIni(); },
     [](const ProgramFolder& f) { return keptAsideFile(f.okIni()); },
     [](const ProgramFolder& f) { return cannotSaveMessage(f.okIni()); }},
    {"a reminder",
     [](const ProgramFolder& f) {
         return SaveCalendarTime(f, {2003, 5, 7}, {}, "明天");
     },
     [](const ProgramFolder& f) {
         return readReminders(f) == std::vector<Reminder>{{{2003, 5, 7}, "明天"}};
     },
     calendarFile, calendarKeptFile, calendarNotStored},
};

class EndWhileHeld : public LaterStore {
protected:
    // Confirmed while the folder is held; then the program ends, the folder still held.
    std::vector<std::string> endAfter(const Confirmed& c) {
        test::HeldFolder other(dir.path());
        EXPECT_TRUE(other.held());
        EXPECT_TRUE(c.confirm(folder)) << c.what;
        return settleKeptWrites(folder);
    }
};

// Nothing waits at the end: what is kept is set aside, and the next start stores it.
TEST_F(EndWhileHeld, WhatWasConfirmedIsSetAsideAndStoredAtTheNextStart) {
    for (const Confirmed& c : kConfirmed) {
        EXPECT_TRUE(endAfter(c).empty()) << c.what;
        EXPECT_TRUE(storePendingSettings().done() && storePendingReminders().done()) << c.what;
        EXPECT_FALSE(std::filesystem::exists(c.store(folder))) << c.what;
        const std::string aside = test::readBytes(c.aside(folder));
        EXPECT_FALSE(aside.empty()) << c.what;

        EXPECT_TRUE(takeKeptAside(folder).empty()) << c.what;
        EXPECT_EQ(test::readBytes(c.store(folder)), aside) << c.what;
        EXPECT_TRUE(c.readsBack(folder)) << c.what;
        EXPECT_FALSE(std::filesystem::exists(c.aside(folder))) << c.what;
    }
}

// A full disk at the end (here a folder where the set-aside file goes): the user is told, and what
// was confirmed stays kept, read back as written, until it can be stored.
TEST_F(EndWhileHeld, WhatCanBeNeitherStoredNorSetAsideIsTold) {
    for (const Confirmed& c : kConfirmed) {
        std::filesystem::create_directory(c.aside(folder));
        EXPECT_EQ(endAfter(c), std::vector<std::string>{c.told(folder)}) << c.what;
        EXPECT_TRUE(c.readsBack(folder)) << c.what;

        // Kept in memory all along: stored at the first end that finds the folder free.
        std::filesystem::remove(c.aside(folder));
        EXPECT_TRUE(settleKeptWrites(folder).empty()) << c.what;
        EXPECT_TRUE(std::filesystem::exists(c.store(folder))) << c.what;
        EXPECT_FALSE(std::filesystem::exists(c.aside(folder))) << c.what;
        EXPECT_TRUE(c.readsBack(folder)) << c.what;
    }
}

// The next start cannot store what was set aside (here a folder in the store's place): it is told
// and stays aside for the start after.
TEST_F(EndWhileHeld, WhatCannotBeTakenBackStaysAsideAndIsTold) {
    for (const Confirmed& c : kConfirmed) {
        EXPECT_TRUE(endAfter(c).empty()) << c.what;
        const std::string aside = test::readBytes(c.aside(folder));
        std::filesystem::create_directory(c.store(folder));
        EXPECT_EQ(takeKeptAside(folder),
                  std::vector<std::string>{"上次退出前确认的内容还暂存在 " + c.aside(folder).string() +
                                           "，无法存入 " + c.store(folder).string() + "，下次启动时再试。"})
            << c.what;
        EXPECT_EQ(test::readBytes(c.aside(folder)), aside) << c.what;
        std::filesystem::remove(c.store(folder));
        std::filesystem::remove(c.aside(folder));
    }
}

} // namespace
} // namespace qc
