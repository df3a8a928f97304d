#include "app/tray_states.h"

#include "app/tray_icon.h"
#include "beat/program_beat.h"
#include "bells/bell_rule.h"
#include "chrome/titles.h"
#include "chrome/ui/skinned_window.h"
#include "countdown/time_strips.h"
#include "engine/lesson_engine.h"
#include "settings/ini_file.h"

namespace qc {

TrayStates::TrayStates(SkinnedWindow& window, TrayParts parts, std::function<void()> draw)
    : QObject(&window), m_window(window), m_parts(parts), m_draw(std::move(draw)) {}

void TrayStates::setIcon(TrayIcon& icon) {
    m_icon = &icon;
    connect(&icon, &TrayIcon::pressed, this, &TrayStates::TrayIconPressed);
    connect(&icon, &TrayIcon::showWindowChosen, this, &TrayStates::bringToFront);
    connect(&icon, &TrayIcon::ringWhileHiddenChosen, this, &TrayStates::setRingWhileHidden);
    icon.showRingWhileHidden(readRingWhileHidden(m_window.folder()));
}

// With "隐藏时也打铃" the day ticks on, and rings, out of sight.
void TrayStates::TimerOFF() {
    if (!readRingWhileHidden(m_window.folder()))
        m_parts.engine.timerOff();
    m_parts.strips.setTimer4(false);
    m_draw();
}

// Where the desktop has no notification area the window is minimised instead, so the user can
// always get it back from the task bar; with neither, nothing could bring it back: it stays.
void TrayStates::goToTray() {
    if (m_icon && m_icon->available()) {
        away();
        m_icon->show();
        m_window.hide();
    } else if (m_minimiseRestorable) {
        m_window.showMinimized();
    }
}

void TrayStates::restoreFromTray() {
    back();
    m_window.setWindowState(Qt::WindowNoState);
    m_window.show();
    m_window.raise();
    m_window.activateWindow();
    m_window.centreOnScreen();
    takeUpDay();
}

// Out of sight nothing is drawn, and the beat sleeps to the next moment that changes something.
void TrayStates::away() {
    m_inTray = true;
    TimerOFF();
    m_parts.beat.setResting(true);
}

void TrayStates::back() {
    m_inTray = false;
    m_parts.beat.setResting(false);
    m_draw();
}

// A running day comes back where the clock says it is; a paused one and no day stay as they are.
void TrayStates::takeUpDay() {
    if (m_parts.engine.view().state != DayState::Running)
        return;
    m_parts.engine.resume();
    m_draw();
}

// Stored at once; a day already out of sight starts or stops ringing now. The check shows what
// ok.ini holds, so a write that failed leaves it as it was, and says so.
void TrayStates::setRingWhileHidden(bool on) {
    const ProgramFolder& folder = m_window.folder();
    if (!writeRingWhileHidden(folder, on))
        m_parts.notifier.showNotice(cannotSaveMessage(folder.okIni()), kNoticeTitle);
    const bool stored = readRingWhileHidden(folder);
    if (m_icon)
        m_icon->showRingWhileHidden(stored);
    if (!m_inTray)
        return;
    if (stored)
        takeUpDay();
    else
        TimerOFF();
}

void TrayStates::TrayIconPressed() {
    if (m_window.isVisible() && !m_window.isMinimized())
        goToTray();
    else
        restoreFromTray();
}

void TrayStates::bringToFront() {
    if (m_inTray || !m_window.isVisible() || m_window.isMinimized()) {
        restoreFromTray();
        return;
    }
    m_window.raise();
    m_window.activateWindow();
}

void TrayStates::windowStateChanged() {
    if (m_window.isMinimized() && !m_inTray) {
        if (m_icon && m_icon->available()) {
            goToTray();
            m_window.setWindowState(Qt::WindowNoState);
        } else {
            away();
        }
    } else if (!m_window.isMinimized() && m_inTray && m_window.isVisible()) {
        back(); // restored from the task bar
        takeUpDay();
    }
}

} // namespace qc
