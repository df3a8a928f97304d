#include "app/main_window.h"

#include "engine/lesson_engine.h"

#include "app/media_panel.h"
#include "app/program_exit.h"
#include "app/progress_frame.h"
#include "app/tray_icon.h"
#include "app/tray_states.h"
#include "beat/program_beat.h"
#include "chrome/ui/changed_text.h"
#include "chrome/ui/click_label.h"
#include "chrome/ui/first_frame.h"
#include "chrome/ui/live_announcement.h"
#include "chrome/ui/look.h"
#include "chrome/ui/media_player.h"
#include "chrome/ui/popup_owner.h"
#include "controls/ui/control_host.h"
#include "countdown/time_strips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSystemTrayIcon>

#include <algorithm>
#include <utility>

namespace qc {

namespace {

// Converts and sets a text only when it changed since it was last shown: the ticks stay cheap.
template <typename Widget> bool setShown(Widget* widget, const std::string& text, std::string& shown) {
    if (text == shown)
        return false;
    shown = text;
    widget->setText(qs(text));
    return true;
}

// The study strip changes each second: only what its new text changed is drawn again.
void setTextRedrawingChange(QLineEdit* box, const std::string& text, std::string& shown) {
    if (text == shown)
        return;
    shown = text;
    box->update(setTextKeepingUnchanged(box, qs(text)));
}

// The engine writes the boxes back at every tick of a day: a box is set only when it would show
// something else, as each setting tells assistive technologies of a change.
void setBoxText(QComboBox* box, const std::string& text) {
    if (box->currentText() != qs(text))
        box->setEditText(qs(text));
}

// A strip reads from its start, as a long event name would otherwise show only its end; a screen
// reader names it by its text.
void setStripText(QLineEdit* strip, const std::string& text, std::string& shown) {
    if (setShown(strip, text, shown))
        strip->setAccessibleName(strip->text());
    strip->setCursorPosition(0);
}

} // namespace

MainWindow::MainWindow(const ProgramFolder& folder, MainWindowParts parts, QWidget* parent)
    : SkinnedWindow(folder, kWidth, kHeight, parent), m_parts(parts), m_click(folder, parts.media),
      m_engine(parts.engine) {
    setObjectName(QStringLiteral("Form1"));
    m_places =
        new TrayStates(*this, {parts.engine, parts.strips, parts.beat, parts.notifier}, [this] { render(); });
    m_exit = new ProgramExit(*this, parts.engine, parts.dialg);
    setWindowTitle(QStringLiteral("晴窗书院"));
    setSkin("skin/Form1.bmp", QColor(0xf4, 0xec, 0xd8));
    applyMask("mainmask1.bmp");
    // No task bar button where the tray holds the program; elsewhere the task bar is the way back.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    buildButtonRow();
    buildStrips();
    buildDay();
    buildSettings();
    buildCorner();
    buildFocusParking();
    buildTabChain();
    m_announcement = new LiveAnnouncement(this);
    // The transparent panel shows nothing of its own: it joins once the window is on screen, so the
    // first sight of the window does not wait for its library.
    afterFirstFrame(this, [this] { placePanelControl(this->folder(), this); });
    m_parts.strips.setListener([this] { renderStrips(); });
    m_parts.beat.setAfterWake([this] { onBeat(); });
    render();
}

MainWindow::~MainWindow() {
    m_parts.strips.setListener(nullptr);
    m_parts.beat.setAfterWake(nullptr);
}

void MainWindow::startUp() {
    m_parts.strips.startUp();
    m_parts.beat.start();
    render();
}

void MainWindow::addTrayIcon() {
    m_tray = new TrayIcon(folder(), this);
    m_places->setIcon(*m_tray);
    connect(m_tray, &TrayIcon::statisticsChosen, this, [this] { openWindow(RowButton::Statistics); });
    connect(m_tray, &TrayIcon::quitChosen, m_exit, &ProgramExit::confirmClose);
    refreshTodayPlan();
}

void MainWindow::setOpener(RowButton button, std::function<void()> open) {
    m_openers[button] = std::move(open);
}

void MainWindow::setTodayPlan(std::function<std::string()> today) {
    m_today = std::move(today);
    refreshTodayPlan();
}

void MainWindow::setTodayMinutes(std::function<long long()> minutes) {
    m_todayMinutes = std::move(minutes);
    refreshTodayPlan();
}

void MainWindow::refreshTodayPlan() {
    m_todayText = m_today ? m_today() : std::string();
    renderStatus();
    if (!m_tray)
        return;
    m_tray->setToday(m_todayText);
    m_tray->setMinutes(m_todayMinutes ? m_todayMinutes() : 0);
}

// The idle welcome gives way to today's work when a plan asks for some.
std::string MainWindow::statusText() const {
    const EngineView& v = m_engine.view();
    if (!m_todayText.empty() && v.welcome)
        return m_todayText;
    return v.status;
}

void MainWindow::showDay() {
    render();
}

void MainWindow::render() {
    const EngineView& v = m_engine.view();
    renderStatus();
    setShown(m_Text3, v.lessonMinutes, m_shown.lessonMinutes);
    setShown(m_Text4, v.second, m_shown.second);
    setShown(m_Text5, v.breakMinutes, m_shown.breakMinutes);
    if (v.studyStrip != m_shown.studyStrip) {
        setTextRedrawingChange(m_Text7, v.studyStrip, m_shown.studyStrip);
        m_Text7->setAccessibleName(m_Text7->text());
    }
    showStrip(2, v.studyStripVisible);
    setShown(m_Command1, std::string(v.command1()), m_shown.command1);
    setShown(m_Command2, std::string(v.command2()), m_shown.command2);
    if (v.boxesRevision != m_boxesRevision) {
        m_boxesRevision = v.boxesRevision;
        setBoxText(m_KESHI, v.boxes.lessonCount);
        setBoxText(m_Text1, v.boxes.lessonLength);
        setBoxText(m_Text2, v.boxes.breakLength);
    }
    // HSet / SSet
    const bool open = !v.settingsLocked;
    for (QWidget* w : {static_cast<QWidget*>(m_Frame2), static_cast<QWidget*>(m_KESHI),
                       static_cast<QWidget*>(m_Text1), static_cast<QWidget*>(m_Text2)})
        w->setEnabled(open);
    for (std::size_t i = 1; i <= 6; ++i)
        m_Label99[i]->setEnabled(open);
    m_Frame1->setEnabled(v.lessonCountEnabled);
    renderPause();
    renderProgress();
    renderStrips();
}

// A pause and its end change no status: the new state is spoken.
void MainWindow::renderPause() {
    const DayState before = std::exchange(m_shownState, m_engine.view().state);
    if (before == DayState::Running && m_shownState == DayState::Paused)
        m_announcement->announce(QStringLiteral("已暂停"));
    else if (before == DayState::Paused && m_shownState == DayState::Running)
        m_announcement->announce(QStringLiteral("已继续"));
}

// A lesson, a break, a pause or the day's end: each new status after the first is spoken.
void MainWindow::renderStatus() {
    const bool first = m_shown.status.empty();
    if (setShown(m_Label8, statusText(), m_shown.status) && !first)
        m_announcement->announce(m_Label8->text());
}

// A countdown's end is spoken as a lesson change is.
void MainWindow::renderStrips() {
    const TimeStripsView& v = m_parts.strips.view();
    setStripText(m_Text6, v.countdown.text, m_shown.countdownStrip);
    showStrip(1, v.countdown.visible);
    setStripText(m_Text8, v.counting.text, m_shown.countingStrip);
    showStrip(0, v.counting.visible);
    if (v.countdownEnding && !m_shownEnding && v.countdown.visible)
        m_announcement->announce(m_Text6->text());
    m_shownEnding = v.countdownEnding;
}

// A shown strip covers its label, and takes the label's place in the Tab chain and for a screen
// reader's review; the focus goes back to the label when the strip goes.
void MainWindow::showStrip(std::size_t strip, bool visible) {
    QLineEdit* const strips[] = {m_Text8, m_Text6, m_Text7};
    QLineEdit* box = strips[strip];
    const bool hadFocus = box->hasFocus();
    box->setVisible(visible);
    m_under[strip]->setVisible(!visible);
    if (hadFocus && !visible)
        m_under[strip]->setFocus(Qt::TabFocusReason);
}

void MainWindow::renderProgress() {
    const EngineView& v = m_engine.view();
    m_PicProgress->setShare(v.progress);
}

void MainWindow::onCommand1(Qt::MouseButton button) {
    if (button != Qt::LeftButton)
        return;
    const DayBoxes boxes{str(m_KESHI->currentText()), str(m_Text1->currentText()),
                         str(m_Text2->currentText())};
    if (m_engine.command1(boxes))
        m_parts.strips.setTimer4(true);
    render();
}

void MainWindow::onCommand2(Qt::MouseButton button) {
    if (button != Qt::LeftButton)
        return;
    if (m_engine.command2())
        m_exit->confirmClose();
    render();
}

void MainWindow::onStatusLine() {
    if (m_engine.view().state == DayState::Paused)
        return;
    m_engine.resume();
    render();
}

// The keys come back to the button that opened the window; a click parks the focus as before.
void MainWindow::openWindow(RowButton button) {
    auto* opener = findChild<QWidget*>(QStringLiteral("Buttons_%1").arg(static_cast<int>(button)));
    const bool byKeys = opener->hasFocus();
    auto found = m_openers.find(button);
    if (found != m_openers.end() && found->second)
        found->second();
    if (byKeys && isVisible() && !QApplication::activeModalWidget()) {
        returnTo(this);
        opener->setFocus(Qt::TabFocusReason);
        return;
    }
    ParkFocus();
}

void MainWindow::ParkFocus() {
    m_HScroll1->setFocus();
}

void MainWindow::changeEvent(QEvent* event) {
    SkinnedWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        m_places->windowStateChanged();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    m_exit->confirmClose();
}

// Escape does not close the main window.
void MainWindow::reject() {}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched == m_Text4) {
        ParkFocus();
        return false;
    }
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (mouse && event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton)
        hideStrip(watched);
    // Space and Return on a strip do what a click does.
    if (auto* key = dynamic_cast<QKeyEvent*>(event);
        key && event->type() == QEvent::KeyPress &&
        (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return)) {
        hideStrip(watched);
        return true;
    }
    // The strips and the seconds box are no drag sources: a press on them must not move the window.
    return false;
}

void MainWindow::hideStrip(QObject* strip) {
    if (strip == m_Text6)
        m_parts.strips.hideCountdown();
    else if (strip == m_Text7)
        m_engine.hideStudyStrip();
    render();
}

// Each wake-up of the beat may have moved the day, the strips or today's plan.
void MainWindow::onBeat() {
    refreshTodayPlan();
    render();
}

} // namespace qc
