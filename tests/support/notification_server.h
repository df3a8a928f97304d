/*
 * Runs a private dbus-daemon for the test, with a NotificationServer on it that records each
 * Notify and CloseNotification call. A test makes a PrivateBus, calls start on the server, points
 * the code under test at a connection of the same bus, then reads arrived and closedBySender or
 * waits with waitFor. The server's public fields set how it answers (offersButtons, press,
 * keepsPressed) and also hold what it saw. They are read at each incoming message, so a test can
 * change them between notifications.
 */
#pragma once
// A session bus of the test's own with a notification server on it, so no notification of the
// desktop is touched.
#include "support/event_loop.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <vector>

namespace qc::test {

class PrivateBus {
public:
    PrivateBus() {
        m_daemon.start(
            QStringLiteral("dbus-daemon"),
            {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        // --print-address makes the daemon write its address as its first line; if it does not
        // start or prints nothing within 30 seconds, m_address stays empty.
        if (m_daemon.waitForStarted() && m_daemon.waitForReadyRead(30000))
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus() {
        // Each connection made through connect is closed by its name before the daemon is killed.
        for (const QString& name : m_names)
            QDBusConnection::disconnectFromBus(name);
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    QDBusConnection connect(const QString& name) {
        // The name is kept only so the destructor can disconnect it.
        m_names << name;
        return QDBusConnection::connectToBus(m_address, name);
    }

private:
    QProcess m_daemon;
    QString m_address;
    QStringList m_names;
};

struct Arrived {
    QString appName;
    QString icon;
    QString title;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int expiry = 0;
};

// Answers Notify, GetCapabilities and CloseNotification. With `offersButtons` it names "actions"
// among its capabilities; with `press` set it presses that button of each notification (and closes
// it, as many servers do, unless it `keepsPressed`) as soon as it has answered.
class NotificationServer final : public QDBusVirtualObject {
public:
    std::vector<Arrived> arrived;
    std::vector<uint> closedBySender; // the ids of CloseNotification, in order
    bool offersButtons = false;
    std::optional<QString> press;
    bool keepsPressed = false;

    bool start(PrivateBus& bus) {
        QDBusConnection connection = bus.connect(QStringLiteral("server"));
        return connection.isConnected() &&
               connection.registerVirtualObject(QString::fromLatin1(kPath), this) &&
               connection.registerService(QString::fromLatin1(kInterface));
    }
    bool waitFor(std::size_t count) {
        return eventuallyHandlingEvents([&] { return arrived.size() >= count; });
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() == QLatin1String("GetCapabilities")) {
            QStringList capabilities{QStringLiteral("body")};
            if (offersButtons)
                capabilities << QStringLiteral("actions");
            connection.send(message.createReply(capabilities));
            return true;
        }
        if (message.member() == QLatin1String("CloseNotification")) {
            const uint id = message.arguments().value(0).toUInt();
            closedBySender.push_back(id);
            connection.send(message.createReply());
            // The close signal carries 3 here and 2 after a press, so a client's handler can tell
            // which path closed the notification.
            connection.send(signal("NotificationClosed") << id << 3u);
            return true;
        }
        if (message.member() != QLatin1String("Notify"))
            return false;
        // The Notify arguments come in the order of the notification spec: app name, replaced id,
        // icon, title, body, actions, hints, expiry; index 1 is not read.
        const QList<QVariant> a = message.arguments();
        arrived.push_back({a[0].toString(), a[2].toString(), a[3].toString(), a[4].toString(),
                           a[5].toStringList(), qdbus_cast<QVariantMap>(a[6]), a[7].toInt()});
        // Ids are the count so far: the first notification gets 1, the third gets 3, and none gets
        // 0.
        const auto id = static_cast<uint>(arrived.size());
        connection.send(message.createReply(QVariant::fromValue(id)));
        // The button is pressed only after the reply carrying the id is sent, so the client
        // already knows the id the signal names.
        if (press) {
            connection.send(signal("ActionInvoked") << id << *press);
            if (!keepsPressed)
                connection.send(signal("NotificationClosed") << id << 2u);
        }
        return true;
    }
    QString introspect(const QString&) const override { return QString(); }

private:
    static constexpr const char* kPath = "/org/freedesktop/Notifications";
    static constexpr const char* kInterface = "org.freedesktop.Notifications";

    static QDBusMessage signal(const char* name) {
        return QDBusMessage::createSignal(QString::fromLatin1(kPath), QString::fromLatin1(kInterface),
                                          QString::fromLatin1(name));
    }
};

} // namespace qc::test
