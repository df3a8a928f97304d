#pragma once
// Work that the first sight of a window need not wait for, run once the window has drawn.
#include <QWidget>

#include <functional>

namespace qc {

// Runs `then` from the event loop right after `window` has drawn its first frame.
void afterFirstFrame(QWidget* window, std::function<void()> then);

} // namespace qc
