#pragma once
// The stored announcement as the start-up, the window and Tocka read it, afresh at every use.
#include "announce/hour_boxes.h"
#include "announce/hour_rules.h"
#include "chrome/program_folder.h"

#include <optional>
#include <string>

namespace qc {

// The stored announcement, every key from one look at ok.ini, so a reader never pairs a mode with
// the hours or output of another choice.
struct StoredVoice {
    long long runWin = 0;
    long long saveVoice = 0;        // a missing SaveVoice is 0 …
    long long saveVoiceAtStart = 0; // … except at start-up, which reads it as 2
    long long option1 = 0;
    long long option2 = 0;
    HourBoxes hours;          // the boxes CheckVal and CheckNum tick
    std::string allSaveCheck; // the ticked boxes of the hours frame

    // RunWin is 1: Tocka tells the time from logon, this program tells nothing at start.
    bool IsRunAtLogon() const { return runWin == 1; }
    // SaveVoice is 1 or 2: an announcement is stored.
    bool IsLoad() const { return saveVoice == 1 || saveVoice == 2; }
    // SaveVoice is 1: every full hour.
    bool IsZhengDian() const { return saveVoice == 1; }
    // Option2: the voice for "1", the text notice otherwise.
    OutputKind kind() const { return option2 == 1 ? OutputKind::Voice : OutputKind::Text; }
};

StoredVoice readStoredVoice(const ProgramFolder& folder);

enum class RunPlace { AtLogon = 1, WithProgram = 2 }; // the tags of Wins(1), Wins(2)

// The choices "好啦" stores.
struct VoiceSettings {
    RunPlace runPlace = RunPlace::AtLogon;
    AnnounceMode mode = AnnounceMode::Off;
    OutputKind kind = OutputKind::Text;
    HourBoxes hours;
};

// SaveRunWin, SaveVoice and, for the ticked hours, AllSaveCheck, as one write, so Tocka never reads
// a mode with the hours or output of another. False when ok.ini could not be written.
[[nodiscard]] bool SaveVoice(const ProgramFolder& folder, const VoiceSettings& settings);

// What the start-up does: create the announcement window hidden, tick `hours` and enable the
// check of mode `which` (1 every full hour, 2 ticked hours).
struct VoiceStart {
    int which;
    HourBoxes hours;
};

// What LoadVoiceTime does at start-up; nothing when Tocka tells the time or nothing is stored.
std::optional<VoiceStart> startUpAnnouncement(const ProgramFolder& folder);

} // namespace qc
