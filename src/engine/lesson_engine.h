#pragma once
// The day of lessons: K lessons of L minutes with breaks of B minutes, counted from the start moment
// stored in ok.ini. No running counter: every refresh recomputes the position from the clock, the
// stored start and the seconds spent paused, so a day survives a restart of the program.
//
// Pull model: the main window forwards clicks and the program's beat the ticks as intents; the
// window then re-reads view() and shows it. The state is typed (DayState); the button captions are
// derived from it.
//
// Announcements: at a phase change the engine hands its lesson number, break flag and day-over flag
// to the Announcer; its own notices go to QueuedNotifier under "晴 窗 书 院". The engine sets its
// state before every out-call, so a tick that arrives during one finds nothing new to announce.
// A tick that arrives while the view says its timer is off (the beat follows the view only before
// the event loop sleeps) is ignored.
#include "chrome/program_folder.h"
#include "chrome/seams.h"
#include "engine/announcer.h"
#include "engine/day_listener.h"
#include "engine/schedule.h"
#include "engine/stored_day.h"
#include "settings/clock.h"

#include <optional>
#include <string>
#include <string_view>

namespace qc {

enum class DayState {
    Idle,    // no day runs: "开始" / "退出"
    Running, // "停止" / "暂停"
    Paused,  // "停止" / "继续"
};

std::string_view command1Caption(DayState state);
std::string_view command2Caption(DayState state);

struct EngineView {
    DayState state = DayState::Idle;
    std::string status = "欢 迎 使 用 晴 窗 书 院"; // Label8
    bool welcome = true;                            // status is that idle welcome
    std::string lessonMinutes = "0";                // Text3: minutes into the lesson
    std::string second = "0";                       // Text4: second of the minute
    std::string breakMinutes = "0";                 // Text5: minutes into the break
    std::string studyStrip;                         // Text7
    bool studyStripVisible = false;
    // The boxes as the last refresh wrote them back from ok.ini; the window copies them whenever
    // boxesRevision changes (never otherwise, so typing is not overwritten).
    DayBoxes boxes;
    unsigned boxesRevision = 0;
    double progress = 0;            // share of PicProgress that PicFill covers, 0 … 1
    bool settingsLocked = false;    // HSet / SSet: Frame2, KESHI, Text1, Text2, Label99(1…6)
    bool lessonCountEnabled = true; // Frame1
    bool engineTickOn = false;      // Timer5
    bool pauseTickOn = false;       // Timer6
    bool progressTickOn = true;     // Timer8, from start-up to the end of the run
    long long minutesStudied = 0;   // tray tooltip and exit question

    std::string_view command1() const { return command1Caption(state); }
    std::string_view command2() const { return command2Caption(state); }
};

// "载入学习": the moment the day began, a time of day today or yesterday.
struct LoadMoment {
    int hours = 12;
    int minutes = 30;
    int seconds = 0;
    bool yesterday = false;
};

// The message for a load moment that cannot be taken, or nothing.
std::optional<std::string> IsTimeError(const LoadMoment& moment, const DateTime& now);

class LessonEngine {
public:
    LessonEngine(const ProgramFolder& folder, const Clock& clock, Announcer& announcer,
                 QueuedNotifier& notifier, Prompter& prompter);

    const EngineView& view() const { return m_view; }

    // Command1: "开始" in an idle day starts one from the boxes, "停止" stops it. True when a day
    // started; the window then starts its 150 ms strip tick Timer4.
    bool command1(const DayBoxes& boxes);
    // Command2: "暂停" / "继续". In an idle day it is "退出", which the window confirms: true then.
    bool command2();

    // "开始". A length box reading 0 shows "您输入的数不能为零！" and nothing starts.
    bool start(const DayBoxes& boxes);
    // "停止" (also while paused; a running pause is first stored as by Continue).
    void stop();
    void pause();
    void continueDay();
    // Status-line click, tray restore, continue and load: takes up the stored day. A paused day is
    // first continued. True when the day runs now; its settings are then locked (HSet).
    bool resume();
    // "载入学习": a moment that IsTimeError refuses shows its message under "载入错误：" and nothing is
    // written; otherwise it becomes the stored start (SaveT) and the day is resumed. A start that
    // cannot be stored is told and nothing is resumed.
    bool load(const LoadMoment& moment);
    // The window goes to the tray (TimerOFF): the engine tick stops.
    void timerOff();

    void tick(); // Timer5
    // While the day ticks: seconds until its position can next turn (a bell, the tray's minute).
    std::optional<long long> secondsToNextTurn() const;
    // Timer6 adds one second; a window resting in the tray adds the seconds it slept.
    void pauseTick(long long seconds);
    // Timer8: the share of the phase used, of the lengths the day runs with (no box is read).
    void progressTick();

    // Text7 clicked hides the strip; Label9 clicked shows it again if it holds text.
    void hideStudyStrip();
    void showStudyStrip();

    // Who is told of the day's turns; nobody until this is called.
    void setDayListener(DayListener& listener) { m_listener = &listener; }

    // At exit: writes the pause count to Pause_Time, only when this run holds one (a day was
    // started or resumed), so a stored day's count is never blanked; a day that runs or is paused
    // tells the listener where it stands, so the lesson under way keeps its time.
    void saveAtExit();

private:
    enum class RefreshResult { Running, DayOver, NoDay };
    RefreshResult TimeRefresh();
    std::optional<Position> readPosition();
    void endDay(); // the announcement, then the end-of-day reset
    void SetInfo();
    [[nodiscard]] bool SaveTime(const DayBoxes& boxes, const DateTime& now);
    [[nodiscard]] bool SaveT(const LoadMoment& moment);
    void PauseTime();
    void cannotSave(); // "无法保存设置文件：" and ok.ini's path
    bool IsErrorInput(const DayBoxes& boxes);
    void HSet();
    void SSet();
    void DimClear();
    enum class IdleText { Welcome, AllDone };
    void toIdle(IdleText text);
    void noDay();
    void announce();
    bool phaseIsNew() const;
    void showPosition(const Position& p, const DayLengths& lengths);
    void tell(DayTurn turn);

    ProgramFolder m_folder;
    const Clock& m_clock;
    Announcer& m_announcer;
    QueuedNotifier& m_notifier;
    Prompter& m_prompter;
    DayListener* m_listener = nullptr;

    EngineView m_view;
    bool m_dayOver = false;
    bool m_breakFlag = false;
    int m_lesson = 1;
    long long m_lessonCount = 0;      // K of the last refresh
    std::optional<long long> m_phase; // of the last refresh: 2n − 1 in lesson n, 2n in its break
    struct Announced {
        DateTime dayStart;
        long long phase = 0;
        long long elapsed = 0;
    };
    std::optional<Announced> m_announced; // the last phase announced and when in which day
    bool m_resumeMark = false;
    std::string m_pauseCount;
    long long m_elapsed = 0; // E of the last refresh
    struct {
        double lesson = 0, brk = 0;
    } m_minutesIn;       // Text3 and Text5 as numbers, for the progress bar
    DateTime m_dayStart; // start moment and lengths of the last refresh or Start: listener, progress bar
    DayLengths m_lengths;
};

} // namespace qc
