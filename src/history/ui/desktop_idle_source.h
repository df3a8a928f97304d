#pragma once
// The desktop's idle count for the away watch, chosen at start: on a Wayland session the compositor
// over the session bus (XWayland's own count misses input to the other programs' windows), on X11
// the screen saver extension (libXss, loaded when there), elsewhere none, which the watch takes as
// "cannot tell".
#include "history/idle_source.h"

#include <QDBusConnection>

#include <memory>

namespace qc {

std::unique_ptr<IdleSource> desktopIdleSource();

// GNOME's idle monitor (milliseconds), else the screen saver service, which KDE answers in
// milliseconds and the others in seconds. Whichever answers is asked first from then on.
enum class ScreenSaverUnit { Seconds, Milliseconds };
std::unique_ptr<IdleSource> busIdleSource(const QDBusConnection& bus, ScreenSaverUnit unit);

} // namespace qc
