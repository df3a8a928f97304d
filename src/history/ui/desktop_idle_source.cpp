#include "history/ui/desktop_idle_source.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QObject>

#include <array>

#include <xcb/xcb.h>

#include <dlfcn.h>

namespace qc {

namespace {

// XScreenSaverInfo as libXss lays it out; filled by the call, so the program allocates it.
struct ScreenSaverInfo {
    unsigned long window;
    int state;
    int kind;
    unsigned long tilOrSince;
    unsigned long idle; // milliseconds since the last input
    unsigned long eventMask;
};
using QueryExtension = int (*)(void* display, int* eventBase, int* errorBase);
using QueryInfo = int (*)(void* display, unsigned long drawable, ScreenSaverInfo* info);

class NoIdleSource final : public IdleSource {
public:
    void askIdleSeconds(Answer answer) override { answer(std::nullopt); }
};

// Loaded rather than linked: without libXss the program runs as before and logs no away time. The
// library stays loaded: once asked, it has a hook in the display that runs when Qt closes it.
class X11IdleSource final : public IdleSource {
public:
    X11IdleSource(void* display, unsigned long root, QueryInfo query)
        : m_display(display), m_root(root), m_query(query) {}

    void askIdleSeconds(Answer answer) override {
        ScreenSaverInfo info{};
        if (!m_query(m_display, m_root, &info))
            return answer(std::nullopt);
        answer(static_cast<long long>(info.idle / 1000));
    }

private:
    void* m_display;
    unsigned long m_root;
    QueryInfo m_query;
};

std::unique_ptr<IdleSource> x11IdleSource(QNativeInterface::QX11Application& x11) {
    xcb_connection_t* connection = x11.connection();
    void* display = x11.display();
    if (!connection || !display)
        return nullptr;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return nullptr;
    void* library = dlopen("libXss.so.1", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!library)
        return nullptr;
    const auto hasExtension = reinterpret_cast<QueryExtension>(dlsym(library, "XScreenSaverQueryExtension"));
    const auto query = reinterpret_cast<QueryInfo>(dlsym(library, "XScreenSaverQueryInfo"));
    int event = 0;
    int error = 0;
    if (!hasExtension || !query || !hasExtension(display, &event, &error))
        return nullptr;
    return std::make_unique<X11IdleSource>(display, screen->root, query);
}

struct IdleService {
    const char* service;
    const char* path;
    const char* interface;
    const char* method;
};

constexpr std::array<IdleService, 2> kIdleServices{{
    {"org.gnome.Mutter.IdleMonitor", "/org/gnome/Mutter/IdleMonitor/Core", "org.gnome.Mutter.IdleMonitor",
     "GetIdletime"},
    {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver",
     "GetSessionIdleTime"},
}};

class BusIdleSource final : public IdleSource {
public:
    BusIdleSource(const QDBusConnection& bus, ScreenSaverUnit unit) : m_bus(bus), m_unit(unit) {}

    void askIdleSeconds(Answer answer) override { ask(m_current, std::move(answer)); }

private:
    void ask(std::size_t index, Answer answer) {
        const IdleService& idle = kIdleServices[index];
        const QDBusMessage call = QDBusMessage::createMethodCall(
            QString::fromLatin1(idle.service), QString::fromLatin1(idle.path),
            QString::fromLatin1(idle.interface), QString::fromLatin1(idle.method));
        auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), &m_replies);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &m_replies,
                         [this, index, answer = std::move(answer)](QDBusPendingCallWatcher* done) mutable {
                             done->deleteLater();
                             replied(index, done->reply(), std::move(answer));
                         });
    }

    // A service that is not there hands the question to the next; when none answers, the next
    // minute starts from the first again.
    void replied(std::size_t index, const QDBusMessage& reply, Answer answer) {
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            m_current = 0;
            if (index + 1 < kIdleServices.size())
                return ask(index + 1, std::move(answer));
            return answer(std::nullopt);
        }
        m_current = index;
        const auto count = static_cast<long long>(reply.arguments().constFirst().toULongLong());
        const bool inMilliseconds = index == 0 || m_unit == ScreenSaverUnit::Milliseconds;
        answer(inMilliseconds ? count / 1000 : count);
    }

    QDBusConnection m_bus;
    ScreenSaverUnit m_unit;
    std::size_t m_current = 0;
    QObject m_replies; // a reply that comes after the source is gone finds no one to answer
};

} // namespace

std::unique_ptr<IdleSource> busIdleSource(const QDBusConnection& bus, ScreenSaverUnit unit) {
    return std::make_unique<BusIdleSource>(bus, unit);
}

std::unique_ptr<IdleSource> desktopIdleSource() {
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) {
        const QDBusConnection bus = QDBusConnection::sessionBus();
        if (bus.isConnected()) {
            const bool kde = qEnvironmentVariable("XDG_CURRENT_DESKTOP").contains(QStringLiteral("KDE"));
            return busIdleSource(bus, kde ? ScreenSaverUnit::Milliseconds : ScreenSaverUnit::Seconds);
        }
    }
    // Other platforms (offscreen, Wayland) answer the X11 interface without a connection.
    auto* x11 = QGuiApplication::platformName() == QStringLiteral("xcb")
                    ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                    : nullptr;
    if (x11) {
        if (auto source = x11IdleSource(*x11))
            return source;
    }
    return std::make_unique<NoIdleSource>();
}

} // namespace qc
