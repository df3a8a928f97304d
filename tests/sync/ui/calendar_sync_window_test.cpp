// "日历同步" in the running program: typed in, calendars found on a real Radicale, 立即同步, and the
// status line; every control named for screen readers and reached by Tab.
#include "app/tray_icon.h"
#include "chrome/ui/look.h"
#include "reminders/ui/reminder_calendar_window.h"
#include "support/doubles.h"
#include "support/fake_clock.h"
#include "support/keyboard.h"
#include "support/widgets.h"
#include "sync/sync_device.h"
#include "sync/ui/calendar_sync_window.h"
#include "sync/ui/radicale_server.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace qc {
namespace {

// Each test gets a temporary data folder, a program folder that pairs the build output directory
// with it, a fixed clock and a recording notifier.
class CalendarSyncWindowTest : public ::testing::Test {
protected:
    test::TempFolder data;
    ProgramFolder folder{qgetenv("QC_DIST_DIR").toStdString(), data.path()};
    test::FakeClock clock{DateTime{2026, 3, 10, 8, 0, 0}};
    test::RecordingNotifier notifier;
};

// Each of the nine named controls must exist, carry an accessible name and appear in the Tab
// chain.
TEST_F(CalendarSyncWindowTest, EveryControlIsNamedAndReachedByTab) {
    CalendarSync sync(folder, clock, notifier);
    CalendarSyncWindow window(sync);
    const char* controls[] = {"syncOn",   "server", "user",         "password", "findCalendars",
                              "calendar", "planOn", "planCalendar", "syncNow"};
    const std::vector<QWidget*> chain = test::tabChain(window);
    for (const char* name : controls) {
        QWidget* control = test::findWidget(window, name);
        ASSERT_NE(control, nullptr);
        EXPECT_FALSE(control->accessibleName().isEmpty()) << name;
        EXPECT_NE(std::find(chain.begin(), chain.end(), control), chain.end()) << name;
    }
    EXPECT_EQ(window.windowTitle(), qs("日历同步"));
}

TEST_F(CalendarSyncWindowTest, FindsTheCalendarsAndSyncsWithThePasswordKeptOutOfOkIni) {
    if (!test::haveRadicale())
        GTEST_SKIP() << "no radicale: scripts/bootstrap installs it";
    test::RadicaleServer server;
    ASSERT_TRUE(server.ready);
    ASSERT_EQ(server.phone({QStringLiteral("make-calendar"), qs("提醒")}), QString());
    ASSERT_EQ(server.phone({QStringLiteral("make-calendar"), qs("计划")}), QString());
    // The reminder line is converted with utf8ToGb and ended with CRLF before it is written as the
    // calendar file.
    test::writeBytes(calendarFile(folder), utf8ToGb("2026-3-14 8:30:00%交作业") + "\r\n");

    CalendarSync sync(folder, clock, notifier);
    CalendarSyncWindow window(sync);
    window.show();
    // Typed key by key, so the fields change as they would for a user.
    QTest::keyClicks(test::findWidget(window, "server"), server.url());
    QTest::keyClicks(test::findWidget(window, "user"), QStringLiteral("student"));
    QTest::keyClicks(test::findWidget(window, "password"), QStringLiteral("secret"));
    test::click(window, "findCalendars");
    auto* calendar = test::findWidget<QComboBox>(window, "calendar");
    // Discovery should list exactly the two calendars made above.
    ASSERT_TRUE(test::eventuallyHandlingEvents([&] { return calendar->count() == 2; }));
    calendar->setCurrentIndex(calendar->findText(qs("提醒")));
    // The reminder calendar is picked by its name, and sync is switched on before syncing.
    test::findWidget<QCheckBox>(window, "syncOn")->setChecked(true);
    test::click(window, "syncNow");
    auto* status = test::findWidget<QLabel>(window, "status");
    ASSERT_TRUE(test::eventuallyHandlingEvents([&] {
        // Uses startsWith because the status may carry more after the time.
        return status->text().startsWith(qs("上次同步：08:00"));
    })) << status->text().toStdString();
    // The label's accessible description must follow its text, so screen readers hear the same
    // status.
    EXPECT_EQ(status->accessibleDescription(), status->text());
    EXPECT_EQ(server.phone({QStringLiteral("list"), qs("提醒")}).section(QLatin1Char('\t'), 1),
              qs("20260314T083000\t交作业"));
    // The saved ok.ini must hold the chosen calendar but not the password.
    const std::string ini = test::readBytes(folder.okIni());
    EXPECT_EQ(ini.find("secret"), std::string::npos);
    EXPECT_NE(ini.find("Calendar="), std::string::npos);
}

TEST_F(CalendarSyncWindowTest, AWrongPasswordIsToldInPlainWords) {
    if (!test::haveRadicale())
        GTEST_SKIP() << "no radicale: scripts/bootstrap installs it";
    test::RadicaleServer server;
    ASSERT_TRUE(server.ready);
    CalendarSync sync(folder, clock, notifier);
    CalendarSyncWindow window(sync);
    window.show();
    QTest::keyClicks(test::findWidget(window, "server"), server.url());
    QTest::keyClicks(test::findWidget(window, "user"), QStringLiteral("student"));
    QTest::keyClicks(test::findWidget(window, "password"), QStringLiteral("wrong"));
    test::click(window, "findCalendars");
    auto* status = test::findWidget<QLabel>(window, "status");
    // A wrong password already shows at discovery, in the plain wrong-password text, before any
    // sync is run.
    ASSERT_TRUE(test::eventuallyHandlingEvents([&] { return status->text() == qs("用户名或密码不对"); }))
        << status->text().toStdString();
}

// The tray menu entry emits calendarSyncChosen once. The reminder window's calendarSync control
// calls the registered opener once by mouse click and once by Space.
TEST_F(CalendarSyncWindowTest, IsReachedFromTheTrayMenuAndTheReminderWindow) {
    QWidget main;
    TrayIcon tray(folder, &main);
    QSignalSpy chosen(&tray, &TrayIcon::calendarSyncChosen);
    QAction* item = nullptr;
    for (QAction* action : main.findChildren<QAction*>())
        if (action->text() == qs("日历同步"))
            item = action;
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_EQ(chosen.count(), 1);

    ReminderCalendarWindow reminders(folder, clock, notifier);
    int opened = 0;
    reminders.addCalendarSyncOpener([&opened] { ++opened; });
    reminders.show();
    QWidget* opener = test::findWidget(reminders, "calendarSync");
    ASSERT_NE(opener, nullptr);
    // The opener needs either an accessible name or visible text, so it is never unnamed.
    EXPECT_FALSE(opener->accessibleName().isEmpty() && opener->property("text").toString().isEmpty());
    test::click(reminders, "calendarSync");
    // Focus comes first so that the Space key goes to the opener.
    opener->setFocus();
    QTest::keyClick(opener, Qt::Key_Space);
    EXPECT_EQ(opened, 2) << "by mouse and by keyboard";
}

} // namespace
} // namespace qc
