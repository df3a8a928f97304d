#include "chrome/ui/desktop_notifier.h"
#include "support/doubles.h"
#include "support/event_loop.h"
#include "support/notification_server.h"
#include "support/temp_folder.h"
#include "support/widgets.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace qc {
namespace {

using test::Arrived;
using test::NotificationServer;
using test::PrivateBus;

class DesktopNotices : public ::testing::Test {
protected:
    void startServer() { ASSERT_TRUE(server.start(bus)); }
    void waitFor(std::size_t count) { server.waitFor(count); }

    PrivateBus bus;
    NotificationServer server;
    test::RecordingNotifier popup;
    bool away = true;
};

TEST_F(DesktopNotices, ABellWhileAwayReachesTheServerAndThePopup) {
    startServer();
    const DesktopNotifier desktop(std::filesystem::path("/opt/qc/qingchuang.png"),
                                  bus.connect(QStringLiteral("client")));
    AlsoOnDesktop<QueuedNotifier> bells(popup, desktop, [this] { return away; });
    bells.showNotice("上课了", "事 件 提 醒");
    waitFor(1);
    ASSERT_EQ(server.arrived.size(), 1u);
    const Arrived& a = server.arrived[0];
    EXPECT_EQ(a.appName, QStringLiteral("晴窗书院"));
    EXPECT_EQ(a.title, QStringLiteral("事 件 提 醒"));
    EXPECT_EQ(a.body, QStringLiteral("上课了"));
    EXPECT_EQ(a.icon, QStringLiteral("file:///opt/qc/qingchuang.png"));
    EXPECT_EQ(a.hints.value(QStringLiteral("image-path")).toString(), a.icon);
    EXPECT_EQ(a.expiry, -1);
    EXPECT_EQ(popup.notices, (std::vector<test::Notice>{{"上课了", "事 件 提 醒"}}));
}

TEST_F(DesktopNotices, NothingIsSentWhileTheWindowIsOnScreen) {
    startServer();
    const DesktopNotifier desktop(std::filesystem::path("/opt/qc/qingchuang.png"),
                                  bus.connect(QStringLiteral("client")));
    AlsoOnDesktop<QueuedNotifier> bells(popup, desktop, [this] { return away; });
    away = false;
    bells.showNotice("first", "t");
    away = true;
    bells.showNotice("second", "t");
    waitFor(1); // one connection delivers in order: a stray first would have come ahead of the second
    ASSERT_EQ(server.arrived.size(), 1u);
    EXPECT_EQ(server.arrived[0].body, QStringLiteral("second"));
    EXPECT_EQ(popup.notices.size(), 2u);
}

TEST_F(DesktopNotices, TheCountdownsEndGoesToTheDesktopOnlyWhileAway) {
    startServer();
    const DesktopNotifier desktop(std::filesystem::path("/opt/qc/qingchuang.png"),
                                  bus.connect(QStringLiteral("client")));
    OnDesktopWhileAway countdownEnd(desktop, [this] { return away; });
    away = false;
    countdownEnd.showNotice("seen on the strip", "晴 窗 书 院");
    away = true;
    countdownEnd.showNotice("倒计时结束！", "晴 窗 书 院");
    waitFor(1);
    ASSERT_EQ(server.arrived.size(), 1u);
    EXPECT_EQ(server.arrived[0].title, QStringLiteral("晴 窗 书 院"));
    EXPECT_EQ(server.arrived[0].body, QStringLiteral("倒计时结束！"));
    EXPECT_EQ(server.arrived[0].expiry, -1);
}

TEST_F(DesktopNotices, NoServerOnTheBusStillShowsThePopup) {
    const DesktopNotifier desktop(std::filesystem::path("/opt/qc/qingchuang.png"),
                                  bus.connect(QStringLiteral("client")));
    AlsoOnDesktop<QueuedNotifier> bells(popup, desktop, [] { return true; });
    bells.showNotice("上课了", "事 件 提 醒");
    QCoreApplication::processEvents(); // the error reply is dropped quietly
    EXPECT_EQ(popup.notices.size(), 1u);
}

TEST(DesktopNoticesWithoutBus, NoBusAtAllStillShowsThePopup) {
    const DesktopNotifier desktop(
        std::filesystem::path("/x.png"),
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("none")));
    test::RecordingNotifier popup;
    AlsoOnDesktop<QueuedNotifier> bells(popup, desktop, [] { return true; });
    bells.showNotice("m", "t");
    EXPECT_EQ(popup.notices.size(), 1u);
    QDBusConnection::disconnectFromBus(QStringLiteral("none"));
}

// The notices that can be answered from the desktop, in the popup of the program.
class NoticesWithButtons : public DesktopNotices {
protected:
    static NoticeWindow* openTip() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* tip = qobject_cast<NoticeWindow*>(w); tip && tip->isVisible())
                return tip;
        return nullptr;
    }
    static QString tipText() { return test::findWidget<QLabel>(*openTip(), "TipMsg")->text(); }
    // Asks for the reminder's notice, lets `whileOpen` act once its popup is on screen, and expects
    // the popup to have closed by then.
    void remind(const std::string& message, const std::string& title,
                const std::function<void()>& whileOpen) {
        bool closed = false;
        reminders.showNotice(message, title, [&closed] { closed = true; });
        QApplication::processEvents(); // its popup shows from the event loop
        whileOpen();
        EXPECT_TRUE(closed);
    }
    // Closes the popup on screen as the user does; false when none is there.
    static bool closeOpenTip() {
        NoticeWindow* tip = openTip();
        if (tip)
            test::click(*tip, "Command1");
        return tip;
    }

    test::TempFolder dir;
    NoticePopup notices{ProgramFolder(dir.path())};
    std::vector<std::string> deeds;
    bool deedDone = true;
    // A folder named in GBK bytes, as an archive made elsewhere leaves it.
    const DesktopNotifier desktop{std::filesystem::path("/opt/\xc7\xe7/qingchuang.png"),
                                  bus.connect(QStringLiteral("client"))};
    AlsoOnDesktopWithButtons reminders{notices,
                                       desktop,
                                       [this] { return away; },
                                       {{"10 分钟后再提醒",
                                         [this](const std::string& message) {
                                             deeds.push_back(message);
                                             return deedDone;
                                         }},
                                        {"知道了", {}}}};
};

TEST_F(NoticesWithButtons, AReminderStaysUntilDismissedAndHasNoButtonsUnlessOffered) {
    startServer();
    QString shown;
    remind("交作业 <b>&", "提醒", [&] {
        shown = tipText();
        waitFor(1);
        closeOpenTip();
    });
    ASSERT_EQ(server.arrived.size(), 1u);
    const Arrived& a = server.arrived[0];
    EXPECT_EQ(a.expiry, 0);
    EXPECT_EQ(a.icon, QStringLiteral("file:///opt/%C7%E7/qingchuang.png"));
    // The body is markup to the server: the prompt's own characters arrive escaped.
    EXPECT_EQ(a.body, QStringLiteral("交作业 &lt;b&gt;&amp;"));
    EXPECT_EQ(a.title, QStringLiteral("提醒"));
    EXPECT_TRUE(a.actions.isEmpty());
    EXPECT_EQ(shown, QStringLiteral("交作业 <b>&"));
}

TEST_F(NoticesWithButtons, APressedButtonDoesItsDeedAndClosesThePopupOnceDone) {
    startServer();
    server.offersButtons = true;
    struct Case {
        const char* key;
        bool deedDone;
        std::vector<std::string> deeds;
        bool stays;
    };
    const Case cases[] = {
        {"0", true, {"交作业"}, false},
        {"1", true, {}, false},
        {"0", false, {"交作业"}, true}, // not done: the popup stays, the reminder is not lost
    };
    for (const Case& c : cases) {
        deeds.clear();
        deedDone = c.deedDone;
        server.press = QString::fromLatin1(c.key);
        bool stayed = false;
        remind("交作业", "", [&] {
            test::eventuallyHandlingEvents([&] { return !openTip() || !deeds.empty(); });
            QApplication::processEvents();
            stayed = closeOpenTip();
        });
        EXPECT_EQ(deeds, c.deeds) << c.key;
        EXPECT_EQ(stayed, c.stays) << c.key;
        ASSERT_FALSE(server.arrived.empty());
        EXPECT_EQ(server.arrived.back().actions,
                  (QStringList{QStringLiteral("0"), QStringLiteral("10 分钟后再提醒"), QStringLiteral("1"),
                               QStringLiteral("知道了")}));
    }
    EXPECT_EQ(server.arrived.size(), 3u);
}

TEST_F(NoticesWithButtons, APressBeforeItsTurnPassesTheNoticeOverAndKeepsTheOrder) {
    startServer();
    server.offersButtons = true;
    server.press = QStringLiteral("1");
    std::vector<QString> shown;
    notices.showNotice("第一", "", {});
    QApplication::processEvents();
    // Due while another notice is on screen, and answered on the desktop before its turn.
    bool answered = false;
    reminders.showNotice("交作业", "", [&answered] { answered = true; });
    notices.showNotice("第二", "", {});
    EXPECT_TRUE(test::eventuallyHandlingEvents([&answered] { return answered; }));
    for (int popups = 0; popups < 2; ++popups) {
        shown.push_back(tipText());
        closeOpenTip();
    }
    EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("第一"), QStringLiteral("第二")}));
    EXPECT_EQ(server.arrived.size(), 1u);
    EXPECT_EQ(openTip(), nullptr);
}

// Answered in one place, a reminder leaves the other: a press on the desktop closes the popup, and
// the notification is closed by the program, also on a server that keeps a pressed one.
TEST_F(NoticesWithButtons, AnsweredInOnePlaceTheOtherGoes) {
    startServer();
    server.offersButtons = true;
    server.keepsPressed = true;
    struct Case {
        const char* name;
        const char* press; // a button of the notification
        const char* click; // else a button of the popup
        std::vector<std::string> deeds;
    };
    const Case cases[] = {
        {"put off on the desktop", "0", nullptr, {"交作业"}},
        {"知道了 on the desktop", "1", nullptr, {}},
        {"put off in the popup", nullptr, "Command2", {"交作业"}},
        {"closed in the popup", nullptr, "Command1", {}},
    };
    uint id = 0;
    for (const Case& c : cases) {
        deeds.clear();
        server.press = c.press ? std::optional<QString>(QString::fromLatin1(c.press)) : std::nullopt;
        remind("交作业", "", [&] {
            waitFor(++id);
            if (c.click)
                test::click(*openTip(), c.click);
            else
                test::eventuallyHandlingEvents([] { return !openTip(); });
        });
        EXPECT_EQ(deeds, c.deeds) << c.name;
        ASSERT_TRUE(test::eventuallyHandlingEvents([&] { return server.closedBySender.size() == id; }))
            << c.name;
        EXPECT_EQ(server.closedBySender.back(), id) << c.name;
    }
}

// In sight only the popup shows, offering the answers that do something; a notice nobody waits on
// (a failure of the store) has no answer, on the desktop either.
TEST_F(NoticesWithButtons, ThePopupOffersTheAnswersOfAReminderOnly) {
    startServer();
    server.offersButtons = true;
    away = false;
    remind("交作业", "", [&] {
        EXPECT_EQ(test::findWidget<QPushButton>(*openTip(), "Command2")->text(),
                  QStringLiteral("10 分钟后再提醒"));
        test::click(*openTip(), "Command2");
    });
    EXPECT_EQ(deeds, std::vector<std::string>{"交作业"});

    away = true;
    reminders.showNotice("日历无法保存", "", {});
    QApplication::processEvents();
    EXPECT_FALSE(test::hasWidget(*openTip(), "Command2"));
    waitFor(1);
    ASSERT_EQ(server.arrived.size(), 1u) << "nothing was sent in sight";
    EXPECT_TRUE(server.arrived[0].actions.isEmpty());
    EXPECT_EQ(server.arrived[0].expiry, -1);
    closeOpenTip();
}

} // namespace
} // namespace qc
