#pragma once
// The main window's places: in sight, hidden in the notification area, or minimised where there is
// none. Going away lets the day's tick sleep (unless "隐藏时也打铃" keeps it ringing) and the beat
// rest; coming back takes a running day up where the clock says it is.
#include <QObject>

#include <functional>

namespace qc {

class LessonEngine;
class ProgramBeat;
class QueuedNotifier;
class SkinnedWindow;
class TimeStrips;
class TrayIcon;

struct TrayParts {
    LessonEngine& engine;
    TimeStrips& strips;
    ProgramBeat& beat;
    QueuedNotifier& notifier; // a choice that could not be stored
};

class TrayStates : public QObject {
public:
    // `draw` shows the day again after a change.
    TrayStates(SkinnedWindow& window, TrayParts parts, std::function<void()> draw);

    // The icon, once the window has drawn: the window need not wait for it.
    void setIcon(TrayIcon& icon);
    // Whether the desktop can bring a minimised window back (a window manager runs); without it and
    // without a tray, "一" leaves the window as it is.
    void setMinimiseRestorable(bool restorable) { m_minimiseRestorable = restorable; }

    // "一": to the tray, or minimised where there is none.
    void goToTray();
    // A mouse button on the tray icon: hides a visible window, brings a hidden one back.
    void TrayIconPressed();
    // Another start of the program asked for this window.
    void bringToFront();
    // The window was minimised or restored by the desktop.
    void windowStateChanged();
    // "隐藏时也打铃" chosen in the tray's menu.
    void setRingWhileHidden(bool on);

private:
    void TimerOFF();
    void restoreFromTray();
    void takeUpDay();
    void away();
    void back();

    SkinnedWindow& m_window;
    TrayParts m_parts;
    std::function<void()> m_draw;
    TrayIcon* m_icon = nullptr;
    bool m_inTray = false; // hidden in the tray, or minimised where there is no tray
    bool m_minimiseRestorable = true;
};

} // namespace qc
