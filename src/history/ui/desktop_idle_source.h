#pragma once
// The desktop's idle count for the away watch, chosen at start: on X11 the screen saver extension
// (libXss, loaded when there), elsewhere none, which the watch takes as "cannot tell".
#include "history/idle_source.h"

#include <memory>

namespace qc {

std::unique_ptr<IdleSource> desktopIdleSource();

} // namespace qc
