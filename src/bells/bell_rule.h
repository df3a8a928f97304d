#pragma once
// The announcement step: what one bell does, given the engine's state at a phase change.
#include "chrome/program_folder.h"
#include "chrome/seams.h"
#include "chrome/titles.h"
#include "engine/announcer.h"

#include <optional>
#include <string>
#include <utility>

namespace qc {

// Bell mode (FangShi) and bell kind (INFO) as stored.
enum class BellMode { None = 0, Detailed = 1, Simple = 2 };
enum class BellKind { Sound = 1, Text = 2 };

// What a bell reads, afresh at every bell: the mode and the two values it decides by.
struct StoredBell {
    // FangShi as a number.
    int mode = 0;
    // INFO; missing, it reads as no kind.
    std::string info;
    // Detailed mode: the Bell.ini value of this moment, default "0". Simple mode: fang at the end of
    // the day, else xiake in a break, else shangke, default "无".
    std::string value;
};

enum class BellAction { Nothing, Play, Show };
struct Bell {
    BellAction action = BellAction::Nothing;
    std::string value; // a sound file's path (Play) or a text for the notice (Show)
    bool operator==(const Bell&) const = default;
};

inline constexpr const char* kBellSoundError = "“铃声设定”中声音设定错误。";

// FangShi as a number; nothing when it was never stored (a fresh data folder).
std::optional<int> readBellMode(const ProgramFolder& folder);

// "隐藏时也打铃": only a stored 1 is on. The write says false when ok.ini could not be written.
bool readRingWhileHidden(const ProgramFolder& folder);
[[nodiscard]] bool writeRingWhileHidden(const ProgramFolder& folder, bool on);

// What the bell of a moment reads, its mode included, so that a confirmed choice rings from the next
// bell. Detailed mode reads the Bell.ini key of the moment: xiake(n + 8) in a break or at the end of
// the day, else shangke(n); a mode without bells reads nothing more. Before any bell settings were
// stored, a bell is what the bell window shows at first: simple mode, sound kind, the program's own
// sound of the moment.
StoredBell readStoredBell(const ProgramFolder& folder, const BellMoment& moment);

// The pure decision.
Bell chooseBell(const StoredBell& stored);

// The announcement of the lesson day: at every bell it reads, decides and acts, playing through
// `player` or showing the text under "晴 窗 书 院". A sound that cannot be played (no such file: "0",
// a deleted file, a lesson above 8 in detailed mode) shows "“铃声设定”中声音设定错误。" instead; the
// day goes on either way.
class BellAnnouncer final : public Announcer {
public:
    BellAnnouncer(ProgramFolder folder, SoundPlayer& player, QueuedNotifier& notifier)
        : m_folder(std::move(folder)), m_player(player), m_notifier(notifier) {}
    void announce(const BellMoment& moment) override;
    // A bell that plays is also told in words (its moment's status line) to `words`: the desktop,
    // while nobody sees the window.
    void alsoInWords(QueuedNotifier& words) { m_words = &words; }
    // The player could not play a file, a bell's or one the media panel opened: the notice speaks of
    // the bell settings either way.
    void soundFailed();

private:
    ProgramFolder m_folder;
    SoundPlayer& m_player;
    QueuedNotifier& m_notifier;
    QueuedNotifier* m_words = nullptr;
};

} // namespace qc
