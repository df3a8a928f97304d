#pragma once
// Tells a full hour: by voice, the part-of-day sound on the first player and, after its pause, the
// hour number on the second, so the two may overlap; or as the notice "晴窗书院为您报时". A voice
// file that is missing or cannot be played gives the notice instead.
#include "announce/hour_rules.h"
#include "chrome/program_folder.h"
#include "chrome/seams.h"

#include <optional>
#include <string>

namespace qc {

struct TellingParts {
    SoundPlayer& meds;  // the part of the day
    SoundPlayer& meds2; // the hour number
    QueuedNotifier& notifier;
};

class HourTeller {
public:
    HourTeller(ProgramFolder folder, TellingParts parts);

    // Starts telling `hour` (0 … 23). For the voice, the number is due after the returned pause.
    std::optional<int> tell(int hour, OutputKind kind);
    // The number of `hour` on the second player.
    void tellNumber(int hour);
    // A player could not play: the telling under way is shown as the notice, once.
    void voiceFailed();

private:
    void showText(const std::string& text);

    ProgramFolder m_folder;
    TellingParts m_parts;
    std::optional<std::string> m_spoken; // the text of the voice telling under way
};

} // namespace qc
