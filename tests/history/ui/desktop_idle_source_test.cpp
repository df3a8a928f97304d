/*
 * Checks the idle-time sources: the desktop one on a platform that has no X connection, and the
 * bus one against fake desktop services on a private bus. askedOf turns the callback-based
 * askIdleSeconds into a plain answer by handling events until the callback has run. IdleService
 * plays one desktop service and replies to a single method name with a fixed value. The table
 * tries each arrangement of compositor and screen saver and asks twice, so a second query must
 * give the same seconds as the first.
 */
#include "history/ui/desktop_idle_source.h"

#include "support/event_loop.h"
#include "support/notification_server.h"

#include <QDBusVirtualObject>
#include <gtest/gtest.h>

namespace qc {
namespace {

std::optional<long long> askedOf(IdleSource& source) {
    // The outer optional tells "no answer yet" apart from an answer of "no idle count"; if the
    // callback never runs within the wait, value_or gives nullopt and the failed EXPECT above it
    // reports the timeout.
    std::optional<std::optional<long long>> answer;
    source.askIdleSeconds([&answer](std::optional<long long> seconds) { answer = seconds; });
    EXPECT_TRUE(test::eventuallyHandlingEvents([&answer] { return answer.has_value(); }));
    return answer.value_or(std::nullopt);
}

// The offscreen platform answers the X11 interface without a connection: no idle count, no crash.
TEST(DesktopIdleSource, APlatformWithoutAnXConnectionCannotTell) {
    qunsetenv("WAYLAND_DISPLAY");
    EXPECT_EQ(askedOf(*desktopIdleSource()), std::nullopt);
}

// One idle service of a desktop: its count as the desktop gives it.
class IdleService final : public QDBusVirtualObject {
public:
    IdleService(const char* method, QVariant count) : m_method(QString::fromLatin1(method)), m_count(count) {}

    // Any other member returns false, so the bus treats that call as unhandled; the reply carries
    // m_count as it is, so its D-Bus type is whatever the QVariant holds.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() != m_method)
            return false;
        connection.send(message.createReply(m_count));
        return true;
    }
    QString introspect(const QString&) const override { return QString(); }

private:
    QString m_method;
    QVariant m_count;
};

TEST(BusIdleSource, AsksTheCompositorThenTheScreenSaverInTheirUnits) {
    const struct {
        const char* what;
        bool mutter;
        bool screenSaver;
        ScreenSaverUnit unit;
        QVariant screenSaverCount;
        std::optional<long long> seconds;
    } cases[] = {
        {"GNOME", true, false, ScreenSaverUnit::Seconds, {}, 420},
        {"both: the compositor first", true, true, ScreenSaverUnit::Seconds, QVariant::fromValue(9u), 420},
        {"a screen saver in seconds", false, true, ScreenSaverUnit::Seconds, QVariant::fromValue(420u), 420},
        {"KDE in milliseconds", false, true, ScreenSaverUnit::Milliseconds, QVariant::fromValue(420999u),
         420},
        {"neither", false, false, ScreenSaverUnit::Seconds, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        // A fresh private bus for each case, so services registered for one case are gone before
        // the next.
        test::PrivateBus bus;
        QDBusConnection desktop = bus.connect(QStringLiteral("desktop"));
        // The compositor's count is 420999 and every case that reaches it expects 420, so it is
        // read as milliseconds and cut to whole seconds; the screen saver's count comes from the
        // table.
        IdleService mutter("GetIdletime", QVariant::fromValue<qulonglong>(420999));
        IdleService screenSaver("GetSessionIdleTime", c.screenSaverCount);
        if (c.mutter) {
            desktop.registerVirtualObject(QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"), &mutter);
            desktop.registerService(QStringLiteral("org.gnome.Mutter.IdleMonitor"));
        }
        if (c.screenSaver) {
            desktop.registerVirtualObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &screenSaver);
            desktop.registerService(QStringLiteral("org.freedesktop.ScreenSaver"));
        }
        // The program's connection is separate from the desktop's, so each question crosses the
        // bus to the registered objects.
        const auto source = busIdleSource(bus.connect(QStringLiteral("program")), c.unit);
        EXPECT_EQ(askedOf(*source), c.seconds) << c.what;
        EXPECT_EQ(askedOf(*source), c.seconds) << c.what << ", asked again";
    }
}

} // namespace
} // namespace qc
