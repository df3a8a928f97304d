/*
 * Picks and names the window a popup belongs to, and gives a window back the keyboard after a
 * dialog closes.
 */
#include "chrome/ui/popup_owner.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace qc {

QWidget* popupOwner(QWidget* mainWindow) {
    QWidget* owner = QApplication::activeWindow();
    if (!owner)
        owner = mainWindow;
    if (!owner || !owner->isVisible() || owner->isMinimized())
        return nullptr;
    return owner;
}

void nameOwner(QWidget& popup, QWidget* mainWindow) {
    QWidget* owner = popupOwner(mainWindow);
    if (!owner || owner == &popup)
        return;
    // winId creates the native window, so windowHandle is no longer null.
    popup.winId(); // the native window the name is given to
    popup.windowHandle()->setTransientParent(owner->windowHandle());
}

void returnTo(QWidget* window) {
    if (!window || !window->isVisible() || QApplication::activeModalWidget())
        return;
    window->activateWindow();
    // activateWindow leaves the active window to the desktop; when Qt still counts none active, it
    // is set directly.
    if (!QApplication::activeWindow())
        QApplication::setActiveWindow(window);
}

} // namespace qc
