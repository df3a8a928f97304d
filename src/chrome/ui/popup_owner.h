#pragma once
// The window a popup belongs to, so that a compositor, which places every window itself, centres
// the popup over it.
class QWidget;

namespace qc {

// The window in use, else `mainWindow` while it is on screen; none while the program is out of
// sight, where a window manager minimising the owner would take the popup with it.
QWidget* popupOwner(QWidget* mainWindow);
// Names the owner as the popup's transient parent without making the popup its child.
void nameOwner(QWidget& popup, QWidget* mainWindow);

} // namespace qc
