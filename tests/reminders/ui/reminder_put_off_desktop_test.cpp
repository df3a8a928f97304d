// A reminder answered on the desktop while the main window is in the tray.
#include "chrome/ui/desktop_notifier.h"
#include "reminders/reminder_check.h"
#include "reminders/reminder_put_off.h"
#include "reminders/reminder_store.h"
#include "reminders/ui/reminder_buttons.h"
#include "support/event_loop.h"
#include "support/fake_clock.h"
#include "support/notification_server.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <vector>

namespace qc {
namespace {

class ReminderOnDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start(bus));
        server.offersButtons = true;
        EXPECT_TRUE(
            SaveCalendarTime(folder, DateTime{2003, 5, 6}, DateTime{1899, 12, 30, 9, 0, 0}, "交作业"));
        check.setOnStoreChanged([this] { ++removed; });
    }
    // Checks, and handles events until the popup shown has been closed and its record removed.
    void checkUntilAnswered() {
        const int before = removed;
        check.CheckReminders();
        EXPECT_TRUE(test::eventuallyHandlingEvents([&] { return removed > before; }));
    }

    test::PrivateBus bus;
    test::NotificationServer server;
    test::TempFolder dir;
    ProgramFolder folder{dir.path()};
    test::FakeClock clock{DateTime{2003, 5, 6, 9, 30, 0}};
    NoticePopup popup{folder};
    const DesktopNotifier desktop{folder.file("qingchuang.png"), bus.connect(QStringLiteral("client"))};
    AlsoOnDesktopWithButtons onDesktop{popup, desktop, [] { return true; },
                                       reminderButtons(folder, clock, desktop)};
    ReminderCheck check{folder, clock, onDesktop};
    int removed = 0;
};

// The press closes the popup, no click of the test.
TEST_F(ReminderOnDesktop, PutOffStoresItTenMinutesFromNowAndClosesThePopup) {
    server.press = QStringLiteral("0");
    checkUntilAnswered();
    EXPECT_EQ(readReminders(folder), (std::vector<Reminder>{{DateTime{2003, 5, 6, 9, 40, 0}, "交作业"}}));
    ASSERT_EQ(server.arrived.size(), 1u);
    EXPECT_EQ(server.arrived[0].actions, (QStringList{QStringLiteral("0"), QStringLiteral("10 分钟后再提醒"),
                                                      QStringLiteral("1"), QStringLiteral("知道了")}));

    // Not due before its time; then shown once more, and this time only closed.
    clock.advanceSeconds(600);
    check.CheckReminders();
    EXPECT_EQ(server.arrived.size(), 1u);
    clock.advanceSeconds(1);
    server.press = QStringLiteral("1");
    checkUntilAnswered();
    EXPECT_EQ(server.arrived.size(), 2u);
    EXPECT_TRUE(readReminders(folder).empty());
}

} // namespace
} // namespace qc
