#pragma once
// CheckReminders, the due check: every record whose moment is strictly earlier than now is shown,
// in file order, and leaves the store once its popup has been closed. A check never waits for a
// popup: a record already shown or waiting for its turn is not shown again. A record whose removal
// has to wait (the folder held by another program, or a store that cannot be rewritten) is never
// shown again in this run; its removal is tried again on later checks.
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
    ReminderCheck(ProgramFolder folder, const Clock& clock, ClosingNotifier& notifier);

    // Runs on every tick and returns at once.
    void CheckReminders();
    // Timer7 and Timer10 check.
    void beat() override { CheckReminders(); }
    // 0 while a record is due and not yet shown; else the first reminder still to come falls due
    // (is strictly past) this many seconds from now.
    std::optional<long long> secondsToNextBeat() override;
    // Told after records have left the store: at a check, or as a popup closes.
    void setOnStoreChanged(std::function<void()> changed) { m_changed = std::move(changed); }

private:
    struct Due {
        std::string storedLine;
        std::string prompt;
    };

    // Reads the store again only when its file has changed since the last look.
    void refresh();
    // The due records neither on screen, waiting for their turn, nor owed a removal.
    std::vector<Due> dueNow() const;
    // Its line is owed a removal from now on.
    void closed(const std::string& storedLine);
    // Tries the removals still owed, oldest first; true when any line left the store.
    bool removeOwed();

    ProgramFolder m_folder;
    const Clock& m_clock;
    ClosingNotifier& m_notifier;
    std::function<void()> m_changed;
    std::vector<std::string> m_open; // lines shown or waiting to be, whose popup has not closed yet
    std::vector<std::string> m_owed; // lines closed whose removal has not happened yet
    bool m_toldNotStored = false;

    bool m_recovered = false;
    bool m_looked = false;            // the store has been looked at once
    std::optional<FileStamp> m_stamp; // of the file last read; nothing: missing
    std::string m_bytes;              // its contents, as stored
    std::vector<long long> m_moments; // seconds of every readable moment, sorted
};

} // namespace qc
