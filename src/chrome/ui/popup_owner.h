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
// After a dialog over `window` closed: `window` takes the keys again. The desktop may leave its
// focus on the window while Qt, which saw the focus come back as the dialog still held it, counts
// no window active: then nothing would take a key.
void returnTo(QWidget* window);

} // namespace qc
