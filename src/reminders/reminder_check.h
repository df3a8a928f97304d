#pragma once
// CheckReminders, the due check: every record whose moment is strictly earlier than now is shown,
// in file order, one popup at a time, and leaves the store once its popup has been closed. A record
// whose removal has to wait (the folder held by another program, or a store that cannot be
// rewritten) is never shown again in this run; its removal is tried again on later checks.
#include "chrome/beat.h"
#include "chrome/program_folder.h"
#include "chrome/seams.h"
#include "settings/atomic_file.h"
#include "settings/clock.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qc {

class ReminderCheck final : public Beat {
public:
    ReminderCheck(ProgramFolder folder, const Clock& clock, ModalNotifier& notifier);

    // Runs on every tick; a tick that comes while an earlier check waits for a popup does nothing.
    void CheckReminders();
    // Timer7 and Timer10 check.
    void beat() override { CheckReminders(); }
    // The first reminder still to come falls due (is strictly past) this many seconds from now.
    std::optional<long long> secondsToNextBeat() const override;
    // Told after a check has taken records out of the store.
    void setOnStoreChanged(std::function<void()> changed) { m_changed = std::move(changed); }

private:
    struct Due {
        std::string storedLine;
        std::string prompt;
    };

    // Reads the store again only when its file has changed since the last look.
    void refresh();
    std::vector<Due> dueNow() const;
    // Tries the removals still owed, oldest first; true when any line left the store.
    bool removeOwed();

    ProgramFolder m_folder;
    const Clock& m_clock;
    ModalNotifier& m_notifier;
    std::function<void()> m_changed;
    bool m_running = false;
    std::vector<std::string> m_owed; // lines shown whose removal has not happened yet
    bool m_toldNotStored = false;

    bool m_recovered = false;
    bool m_looked = false;               // the store has been looked at once
    std::optional<FileStamp> m_stamp;    // of the file last read; nothing: missing
    std::string m_bytes;                 // its contents, as stored
    std::optional<long long> m_earliest; // seconds of the earliest readable moment
};

} // namespace qc
