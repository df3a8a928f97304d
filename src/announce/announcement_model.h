#pragma once
// The hour announcement window's model: the live choices (mode, output kind, run environment, ticked
// hours), which groups can be used, and what confirm and cancel store and start. Every choice goes
// to the running announcement at once; the window renders the model and forwards clicks.
#include "announce/hour_announcement.h"
#include "announce/voice_settings.h"
#include "chrome/seams.h"

#include <string_view>
#include <vector>

namespace qc {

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

// Stay: nothing could be stored; the window keeps the user's entries.
enum class WindowAfter { Hide, Close, Stay };

inline constexpr std::string_view kTockaEntry = "TockaTime";
inline constexpr std::string_view kTockaEntryName = "晴窗书院 整点报时";
inline constexpr std::string_view kTockaProgram = "Tocka";
inline constexpr std::string_view kTockaMissing = "找不到报时程序 Tocka，开机时不能自动报时。";
inline constexpr std::string_view kTockaNotStarted = "无法启动报时程序 Tocka，开机时不能自动报时。";
inline constexpr std::string_view kTockaEntryNotChanged = "无法更改报时程序 Tocka 的开机启动项。";

struct AnnouncementParts {
    AutostartEntries& autostart;
    ProgramStarter& starter;
    QueuedNotifier& notifier;
};

class AnnouncementModel {
public:
    // The window's creation: the stored choices, and the running check unless Tocka tells the time.
    AnnouncementModel(const ProgramFolder& folder, HourAnnouncement& announcement, AnnouncementParts parts);

    AnnounceMode mode() const { return m_mode; }
    OutputKind kind() const { return m_kind; }
    RunPlace runPlace() const { return m_runPlace; }
    const HourBoxes& hours() const { return m_hours; }
    const Enabling& enabling() const { return m_enabling; }

    // LoadVoiceTime's part once the window exists.
    void begin(const VoiceStart& start);

    void chooseMode(AnnounceMode mode);
    void chooseKind(OutputKind kind);
    void chooseRunPlace(RunPlace place) { m_runPlace = place; }
    void setHour(int box, bool ticked);
    // "好啦": stores the choices and writes or removes Tocka's autostart entry. Choices that cannot
    // be stored are told, and nothing else happens; an entry that cannot be changed is told once
    // every step is done.
    [[nodiscard]] WindowAfter confirm();
    // "取消" and the close label; nothing is stored. Closing ends the running announcement.
    WindowAfter cancel() const;
    // The window is gone: the announcement ends with it.
    void closed() { m_announcement.close(); }

private:
    void enable(AnnounceTimer timer, bool on) { m_announcement.enable(timer, on); }
    void publish() { m_announcement.choose({m_mode, m_kind, m_hours}); }
    void restore();
    // What went wrong, in order, for the notice; empty when nothing did.
    std::vector<std::string_view> WinStart();
    [[nodiscard]] bool DelWinStart();
    void tell(const std::vector<std::string_view>& troubles);

    ProgramFolder m_folder;
    HourAnnouncement& m_announcement;
    AnnouncementParts m_parts;

    AnnounceMode m_mode = AnnounceMode::Off;
    OutputKind m_kind = OutputKind::Text;
    RunPlace m_runPlace = RunPlace::AtLogon;
    HourBoxes m_hours;
    Enabling m_enabling;
};

} // namespace qc
