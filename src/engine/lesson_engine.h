#pragma once
// The day of lessons: K lessons of L minutes with breaks of B minutes, counted from the start moment
// stored in ok.ini. No running counter: every refresh recomputes the position from the clock, the
// stored start and the seconds spent paused, so a day survives a restart of the program.
//
// Pull model: the main window forwards clicks and timer ticks, then re-reads view() and shows it.
//
// Announcements: at a phase change the engine calls announceBell() of bells/bell_rule.h with the
// bell mode given at construction and its lesson number, break flag and day-over flag. That step
// reads INFO and the stored values afresh and either gives a sound path to `med` (SoundPlayer::play)
// or shows a text with QueuedNotifier::showNotice under "晴 窗 书 院". The engine sets its state
// before every out-call, so a tick that arrives during one finds nothing new to announce.
// A tick that arrives while the view says its timer is off (the window may sync its timers only
// after the call returns) is ignored.
#include "chrome/clock.h"
#include "chrome/program_folder.h"
#include "chrome/seams.h"
#include "engine/schedule.h"

#include <string>

namespace qc {

struct EngineView {
    std::string status = "欢 迎 使 用 晴 窗 书 院"; // Label8
    std::string text3 = "0";                        // minutes into the lesson
    std::string text4 = "0";                        // second of the minute
    std::string text5 = "0";                        // minutes into the break
    std::string text7;                              // study-time strip
    bool text7Visible = false;
    std::string command1 = "开始";
    std::string command2 = "退出";
    // KESHI, Text1, Text2 as the last refresh wrote them back; the window copies them into its
    // boxes whenever boxesRevision changes (never otherwise, so typing is not overwritten).
    std::string keshi;
    std::string text1;
    std::string text2;
    unsigned boxesRevision = 0;
    double progress = 0;         // share of PicProgress that PicFill covers, 0 … 1
    bool settingsLocked = false; // HSet / SSet: Frame2, KESHI, Text1, Text2, Label99(1…6)
    bool frame1Enabled = true;
    bool timer5 = false;          // engine tick
    bool timer6 = false;          // pause tick
    bool timer8 = true;           // progress tick, from start-up to the end of the run
    long long minutesStudied = 0; // tray tooltip and exit question
};

class LessonEngine {
public:
    // bellMode: FangShi as read once at start-up (readBellMode); kept for the whole run.
    LessonEngine(const ProgramFolder& folder, const Clock& clock, SoundPlayer& med, QueuedNotifier& notifier,
                 Prompter& prompter, int bellMode);

    const EngineView& view() const { return m_view; }

    // Command1 "开始": the three box texts as typed. True when the day started; the window then
    // starts its 150 ms strip tick Timer4. A length box reading 0 shows "您输入的数不能为零！".
    bool start(const std::string& keshi, const std::string& text1, const std::string& text2);
    // Command1 "停止" (also while paused; a running pause is first stored as by Continue).
    void stop();
    // Command2 "暂停" / "继续".
    void pause();
    void continueDay();
    // Status-line click, tray restore, continue and load of StudyPlan: takes up the stored day. A paused
    // day is first continued. Afterwards view().timer5 says whether the day runs; callers that lock
    // the settings then call HSet().
    void resume();
    void HSet();
    // The window goes to the tray (TimerOFF): the engine tick stops.
    void timerOff();

    void tick();                                                           // Timer5
    void pauseTick();                                                      // Timer6
    void progressTick(const std::string& text1, const std::string& text2); // Timer8, current box texts

    // Text7 clicked hides the strip; Label9 clicked shows it again if it holds text.
    void hideStudyStrip();
    void showStudyStrip();

    // At exit: writes the pause count to Pause_Time, only when this run holds one (a day was
    // started or resumed), so a stored day's count is never blanked.
    void saveAtExit();

private:
    enum class RefreshResult { Running, DayOver, NoDay };
    RefreshResult TimeRefresh();
    void endDay(); // the announcement, then the end-of-day reset
    void SetInfo();
    void SaveTime(const std::string& keshi, const std::string& text1, const std::string& text2);
    void PauseTime();
    void Pause_Clear();
    bool IsErrorInput(const std::string& text1, const std::string& text2);
    void SSet();
    void DimClear();
    void toIdle(const char* status);
    void noDay();
    void announce();
    void showPosition(const Position& p, const DayLengths& lengths);
    bool running() const;
    bool paused() const;

    ProgramFolder m_folder;
    const Clock& m_clock;
    SoundPlayer& m_med;
    QueuedNotifier& m_notifier;
    Prompter& m_prompter;
    int m_bellMode;

    EngineView m_view;
    bool m_dayOver = false;
    bool m_breakFlag = false;
    int m_lesson = 1;
    long long m_lessonCount = 0; // K of the last refresh
    int m_phase = 0;
    int m_announcedPhase = 0;
    bool m_resumeMark = false;
    std::string m_pauseCount;
    long long m_elapsed = 0; // E of the last refresh
};

} // namespace qc
