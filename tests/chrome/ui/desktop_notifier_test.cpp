#include "chrome/ui/desktop_notifier.h"
#include "support/doubles.h"

#include <QDBusConnectionInterface>
#include <QProcess>
#include <QTest>
#include <QVariantMap>
#include <gtest/gtest.h>

#include <filesystem>

#include <memory>

namespace qc {
namespace {

struct Arrived {
    QString appName;
    QString icon;
    QString title;
    QString body;
    QVariantMap hints;
    int expiry = 0;
};

// A notification server of our own, answering on the private bus.
class NotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    std::vector<Arrived> arrived;

public slots:
    uint Notify(const QString& appName, uint, const QString& icon, const QString& title, const QString& body,
                const QStringList&, const QVariantMap& hints, int expiry) {
        arrived.push_back({appName, icon, title, body, hints, expiry});
        return static_cast<uint>(arrived.size());
    }
};

// A session bus of the test's own, so no notification of the desktop is touched.
class PrivateBus {
public:
    PrivateBus() {
        m_daemon.start(
            QStringLiteral("dbus-daemon"),
            {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        if (m_daemon.waitForStarted() && m_daemon.waitForReadyRead(30000))
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus() {
        for (const QString& name : m_names)
            QDBusConnection::disconnectFromBus(name);
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
    QDBusConnection connect(const QString& name) {
        m_names << name;
        return QDBusConnection::connectToBus(m_address, name);
    }

private:
    QProcess m_daemon;
    QString m_address;
    QStringList m_names;
};

class DesktopNotices : public ::testing::Test {
protected:
    void startServer() {
        QDBusConnection serverBus = bus.connect(QStringLiteral("server"));
        ASSERT_TRUE(serverBus.isConnected());
        ASSERT_TRUE(serverBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                                             QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(serverBus.registerService(QStringLiteral("org.freedesktop.Notifications")));
    }
    void waitFor(std::size_t count) {
        for (int i = 0; i < 600 && server.arrived.size() < count; ++i)
            QTest::qWait(50);
    }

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

TEST_F(DesktopNotices, AReminderStaysUntilDismissed) {
    startServer();
    // A folder named in GBK bytes, as an archive made elsewhere leaves it.
    const DesktopNotifier desktop(std::filesystem::path("/opt/\xc7\xe7/qingchuang.png"),
                                  bus.connect(QStringLiteral("client")));
    AlsoOnDesktop<ModalNotifier> reminders(
        popup, desktop, [this] { return away; }, DesktopNotifier::Expiry::Never);
    reminders.showNotice("交作业 <b>&", "提醒");
    waitFor(1);
    ASSERT_EQ(server.arrived.size(), 1u);
    EXPECT_EQ(server.arrived[0].expiry, 0);
    EXPECT_EQ(server.arrived[0].icon, QStringLiteral("file:///opt/%C7%E7/qingchuang.png"));
    // The body is markup to the server: the prompt's own characters arrive escaped.
    EXPECT_EQ(server.arrived[0].body, QStringLiteral("交作业 &lt;b&gt;&amp;"));
    EXPECT_EQ(popup.notices, (std::vector<test::Notice>{{"交作业 <b>&", "提醒"}}));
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

} // namespace
} // namespace qc

#include "desktop_notifier_test.moc"
