#pragma once
// The announcement step: what one bell does, given the engine's state at a phase change.
#include "chrome/program_folder.h"
#include "chrome/seams.h"
#include "chrome/titles.h"
#include "engine/announcer.h"

#include <string>
#include <utility>

namespace qc {

// Bell mode (FangShi) and bell kind (INFO) as stored.
enum class BellMode { None = 0, Detailed = 1, Simple = 2 };
enum class BellKind { Sound = 1, Text = 2 };

// What a bell reads, afresh at every bell: only the two values its mode decides by.
struct StoredBell {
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

// FangShi as a number, read once when the program starts.
int readBellMode(const ProgramFolder& folder);

// "隐藏时也打铃": only a stored 1 is on. The write says false when ok.ini could not be written.
bool readRingWhileHidden(const ProgramFolder& folder);
[[nodiscard]] bool writeRingWhileHidden(const ProgramFolder& folder, bool on);

// The Bell.ini key of a moment: xiake(n + 8) in a break or at the end of the day, else shangke(n).
// Nothing is read in a mode without bells.
StoredBell readStoredBell(const ProgramFolder& folder, int bellMode, const BellMoment& moment);

// The pure decision.
Bell chooseBell(int bellMode, const StoredBell& stored);

// The announcement of the lesson day: at every bell it reads, decides and acts, playing through
// `player` or showing the text under "晴 窗 书 院". A sound that cannot be played (no such file: "0",
// a deleted file, a lesson above 8 in detailed mode) shows "“铃声设定”中声音设定错误。" instead; the
// day goes on either way.
class BellAnnouncer final : public Announcer {
public:
    // bellMode: FangShi as read once at start-up (readBellMode); kept for the whole run.
    BellAnnouncer(ProgramFolder folder, int bellMode, SoundPlayer& player, QueuedNotifier& notifier)
        : m_folder(std::move(folder)), m_bellMode(bellMode), m_player(player), m_notifier(notifier) {}
    void announce(const BellMoment& moment) override;
    // A bell that plays is also told in words (its moment's status line) to `words`: the desktop,
    // while nobody sees the window.
    void alsoInWords(QueuedNotifier& words) { m_words = &words; }
    // The player could not play a file, a bell's or one the media panel opened: the notice speaks of
    // the bell settings either way.
    void soundFailed();

private:
    ProgramFolder m_folder;
    int m_bellMode;
    SoundPlayer& m_player;
    QueuedNotifier& m_notifier;
    QueuedNotifier* m_words = nullptr;
};

} // namespace qc
