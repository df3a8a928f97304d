#pragma once
// Form1, the program's main window: the day of lessons, the media panel, three information strips,
// the row of buttons that opens every other window, and the icon in the notification area. It shows
// the engine's view and forwards the clicks to it; it draws again after each wake-up of the program's
// beat, which it tells only whether it is in sight.
#include "chrome/seams.h"
#include "chrome/ui/click_sound.h"
#include "chrome/ui/skinned_window.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace qc {

// Not included: moc cannot read the C++20 library headers the time types pull in.
class LessonEngine;
class ClickLabel;
class EventPlayer;
class LiveAnnouncement;
class MediaPanel;
class ProgramBeat;
class ProgramExit;
class ProgressFrame;
class TimeStrips;
class TrayIcon;
class TrayStates;
enum class DayState;

// The buttons of the row by their index (Buttons_n); each opens one window.
enum class RowButton {
    Timing = 1,       // Dialog2
    Announcement = 2, // Dialog6
    ResumeLoad = 3,   // StudyPlan
    PlanChooser = 4,  // Plan
    Reminders = 5,    // Dialog4
    BellSettings = 6, // Dialog1
    Help = 7,         // Help
    Statistics = 8,   // StudyStats
};

// The day it shows and the seams it works through; main.cpp owns them all.
struct MainWindowParts {
    LessonEngine& engine;
    Prompter& dialg;
    QueuedNotifier& notifier; // what the window could not store
    EventPlayer& med;
    SoundPlayer& media; // the click
    TimeStrips& strips; // Text6 and Text8
    ProgramBeat& beat;  // told of start-up and whether the window is in sight
};

class MainWindow : public SkinnedWindow {
    Q_OBJECT
public:
    static constexpr int kWidth = 5295;
    static constexpr int kHeight = 4560;
    // The pictures of the window's first sight: main reads them ahead.
    static constexpr std::string_view kFirstPictures[] = {"skin/Form1.bmp",         "mainmask1.bmp",
                                                          "skin/hand.bmp",          "skin/Command3.bmp",
                                                          "buttonstartDefault.bmp", "buttonstartdown.bmp"};

    MainWindow(const ProgramFolder& folder, MainWindowParts parts, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Start-up after the window shows and this instance is the only one: the settings read once,
    // the strips, and the beat's timers.
    void startUp();
    // The notification-area icon, once the window has drawn: the window need not wait for it.
    void addTrayIcon();
    // What a button of the row opens; a button without one does nothing.
    void setOpener(RowButton button, std::function<void()> open);
    // The day changed outside the window's own clicks (the resume and load window): show it again.
    void showDay();
    // Today's work from the stored plan, shown instead of the idle welcome and in the tray tooltip;
    // asked at each wake-up of the beat.
    void setTodayPlan(std::function<std::string()> today);
    // Today's minutes for the tray tooltip, from the same look at the log as today's lesson count.
    void setTodayMinutes(std::function<long long()> minutes);

    // Its places (in sight, in the tray, minimised) and its way out.
    TrayStates& places() { return *m_places; }
    ProgramExit& exit() { return *m_exit; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // main_window_layout.cpp
    void buildButtonRow();
    void buildStrips();
    void buildDay();
    void buildSettings();
    void buildCorner();
    void buildFocusParking();
    void buildTabChain();
    void onLeftClick(ClickLabel* label, std::function<void()> action);

    // main_window.cpp
    void render();
    void renderProgress();
    void renderStatus();
    void renderStrips();
    void renderPause();
    void showStrip(std::size_t strip, bool visible);
    void hideStrip(QObject* strip);
    void onCommand1(Qt::MouseButton button);
    void onCommand2(Qt::MouseButton button);
    void onStatusLine();
    void openWindow(RowButton button);
    void ParkFocus();
    void onBeat();
    void refreshTodayPlan();
    std::string statusText() const;

    MainWindowParts m_parts;
    ClickSound m_click;
    LessonEngine& m_engine;
    MediaPanel* m_panel = nullptr;
    LiveAnnouncement* m_announcement = nullptr;
    TrayIcon* m_tray = nullptr;
    TrayStates* m_places = nullptr;
    ProgramExit* m_exit = nullptr;
    std::map<RowButton, std::function<void()>> m_openers;
    std::function<std::string()> m_today;
    std::function<long long()> m_todayMinutes;
    std::string m_todayText;

    ClickLabel* m_Label8 = nullptr;
    ClickLabel* m_Command1 = nullptr;
    ClickLabel* m_Command2 = nullptr;
    QLineEdit* m_Text3 = nullptr;
    QLineEdit* m_Text4 = nullptr;
    QLineEdit* m_Text5 = nullptr;
    QLineEdit* m_Text6 = nullptr;
    QLineEdit* m_Text7 = nullptr;
    QLineEdit* m_Text8 = nullptr;
    std::array<ClickLabel*, 3> m_under{}; // Label10, Label11, Label9 under Text8, Text6, Text7
    QComboBox* m_KESHI = nullptr;
    QComboBox* m_Text1 = nullptr;
    QComboBox* m_Text2 = nullptr;
    std::array<QLabel*, 7> m_Label99{}; // 1 … 6 used
    QGroupBox* m_Frame1 = nullptr;
    QGroupBox* m_Frame2 = nullptr;
    ProgressFrame* m_PicProgress = nullptr;
    QScrollBar* m_HScroll1 = nullptr;
    QScrollBar* m_HScroll2 = nullptr;
    // The engine's texts as last put on screen; the widgets start empty, and so do these.
    struct Shown {
        std::string status, lessonMinutes, second, breakMinutes, studyStrip, countdownStrip, countingStrip,
            command1, command2;
    } m_shown;
    DayState m_shownState{};
    bool m_shownEnding = false;
    unsigned m_boxesRevision = 0;
};

} // namespace qc
