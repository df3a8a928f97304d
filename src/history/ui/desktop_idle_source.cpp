#include "history/ui/desktop_idle_source.h"

#include <QGuiApplication>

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
    std::optional<long long> idleSeconds() const override { return std::nullopt; }
};

// Loaded rather than linked: without libXss the program runs as before and logs no away time. The
// library stays loaded: once asked, it has a hook in the display that runs when Qt closes it.
class X11IdleSource final : public IdleSource {
public:
    X11IdleSource(void* display, unsigned long root, QueryInfo query)
        : m_display(display), m_root(root), m_query(query) {}

    std::optional<long long> idleSeconds() const override {
        ScreenSaverInfo info{};
        if (!m_query(m_display, m_root, &info))
            return std::nullopt;
        return static_cast<long long>(info.idle / 1000);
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

} // namespace

std::unique_ptr<IdleSource> desktopIdleSource() {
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
