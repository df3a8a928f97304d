#pragma once
// The hour announcement window's model: the live choices (mode, output kind, run environment, ticked
// hours), which groups can be used, the three timers of the checks, and what confirm and cancel
// store and start. The window renders it and forwards clicks and timer ticks.
#include "announce/hour_boxes.h"
#include "announce/hour_rules.h"
#include "announce/hour_teller.h"
#include "announce/voice_settings.h"
#include "chrome/clock.h"
#include "chrome/seams.h"

#include <array>
#include <optional>

namespace qc {

enum class RunPlace { AtLogon = 1, WithProgram = 2 }; // the tags of Wins(1), Wins(2)

// Timer1 checks every full hour, Timer2 the ticked hours, Timer3 plays the number after its pause.
enum class AnnounceTimer { Timer1, Timer2, Timer3 };

struct TimerState {
    bool enabled = false;
    int intervalMs = 0;
    bool operator==(const TimerState&) const = default;
};

// What can be used: the groups (frames) and the buttons inside them.
struct Enabling {
    bool modeFrame = true;   // Frame1 "报时方式"; the mode buttons lie outside it and stay usable
    bool kindFrame = true;   // Frame2 "提醒方式"
    bool kindButtons = true; // Option2(1), Option2(2)
    bool hoursFrame = false; // Frame3 "定点报时"
    bool hourBoxes = true;   // Check(1) … Check(24)
    bool runFrame = true;    // Frame5 "运行环境"
    bool runButtons = true;  // Wins(1), Wins(2)
    bool operator==(const Enabling&) const = default;
};

// ShowSet: the enabling rules of a mode.
Enabling ShowSet(AnnounceMode mode);

enum class WindowAfter { Hide, Close };

inline constexpr std::string_view kTockaEntry = "TockaTime";
inline constexpr std::string_view kTockaEntryName = "晴窗书院 整点报时";
inline constexpr std::string_view kTockaProgram = "Tocka";
inline constexpr std::string_view kTockaMissing = "找不到报时程序 Tocka，开机时不能自动报时。";
inline constexpr std::string_view kTockaNotStarted = "无法启动报时程序 Tocka，开机时不能自动报时。";

struct AnnouncementParts {
    const Clock& clock;
    AutostartEntries& autostart;
    ProgramStarter& starter;
    TellingParts telling;
};

class AnnouncementModel {
public:
    // The window's creation: the stored choices, and the running check unless Tocka tells the time.
    AnnouncementModel(const ProgramFolder& folder, AnnouncementParts parts);

    AnnounceMode mode() const { return m_mode; }
    OutputKind kind() const { return m_kind; }
    RunPlace runPlace() const { return m_runPlace; }
    const HourBoxes& hours() const { return m_hours; }
    const Enabling& enabling() const { return m_enabling; }
    TimerState timer(AnnounceTimer timer) const { return m_timers[index(timer)]; }

    // LoadVoiceTime's part once the window exists.
    void begin(const VoiceStart& start);

    void chooseMode(AnnounceMode mode);
    void chooseKind(OutputKind kind) { m_kind = kind; }
    void chooseRunPlace(RunPlace place) { m_runPlace = place; }
    void setHour(int box, bool ticked) { m_hours.set(box, ticked); }
    // "好啦": stores the choices and writes or removes Tocka's autostart entry.
    WindowAfter confirm();
    // "取消" and the close label; nothing is stored. Closing ends the running announcement.
    WindowAfter cancel() const;

    void tick(AnnounceTimer timer);
    void voiceFailed() { m_teller.voiceFailed(); }

private:
    static constexpr std::size_t index(AnnounceTimer timer) { return static_cast<std::size_t>(timer); }
    TimerState& state(AnnounceTimer timer) { return m_timers[index(timer)]; }
    void enable(AnnounceTimer timer, bool on) { state(timer).enabled = on; }
    void stopAll();
    void restore();
    void check(AnnounceTimer timer, AnnounceMode own);
    void SaveVoice();
    void SaveRunWin();
    std::optional<std::string_view> WinStart(); // what to tell when Tocka could not be started
    void DelWinStart();

    ProgramFolder m_folder;
    AnnouncementParts m_parts;
    HourTeller m_teller;
    FullHourGuard m_guard;

    AnnounceMode m_mode = AnnounceMode::Off;
    OutputKind m_kind = OutputKind::Text;
    RunPlace m_runPlace = RunPlace::AtLogon;
    HourBoxes m_hours;
    Enabling m_enabling;
    std::array<TimerState, 3> m_timers{TimerState{false, 2000}, TimerState{false, 2000}, TimerState{}};
};

} // namespace qc
