/*
 * Decides whether a window manager is present from the platform name and, on X11, from the root
 * window of the first screen.
 */
#include "chrome/ui/window_manager.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace qc {

namespace {

// Replies from xcb are allocated with malloc and are the caller's to free, so each one is held
// with std::free as its deleter.
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

bool x11WindowManagerRunning(xcb_connection_t* connection) {
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    // The atom is only looked up, never created: if no client has named it, the server answers
    // none and there is no manager.
    ReplyPtr<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, std::strlen(name), name), nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return false;
    ReplyPtr<xcb_get_property_reply_t> check(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, screen->root, atom->atom, XCB_ATOM_WINDOW, 0, 1),
            nullptr),
        &std::free);
    // A manager announces itself by setting this property on the root window; a failed request
    // gives a null reply and reads as none.
    return check && xcb_get_property_value_length(check.get()) > 0;
}

} // namespace

bool windowManagerRunning() {
    const QString platform = QGuiApplication::platformName();
    // A Wayland compositor tells no client whether anything lists minimised windows, and many
    // (a kiosk, a bare compositor) have nothing that does.
    if (platform == QStringLiteral("offscreen") || platform == QStringLiteral("minimal") ||
        platform.startsWith(QStringLiteral("wayland")))
        return false;
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        return x11WindowManagerRunning(x11->connection());
    // Platforms other than those named above are taken to have one.
    return true;
}

} // namespace qc
