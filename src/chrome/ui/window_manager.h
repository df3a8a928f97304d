#pragma once
// Whether a minimised window can be brought back by the user: on X11 only a running window manager
// (one that announces itself by the desktop's common convention) offers a way back; on Wayland none
// is known to.
namespace qc {

bool windowManagerRunning();

} // namespace qc
