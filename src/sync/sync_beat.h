#pragma once
// When calendar sync runs: once at start, a few seconds after Calendar.dat changed here, and every
// few minutes; never two at once. A row of the program's beat drives it; the sync itself is
// asynchronous and says when it has ended.
#include "chrome/beat.h"
#include "chrome/program_folder.h"
#include "settings/atomic_file.h"
#include "settings/clock.h"

#include <functional>
#include <optional>

namespace qc {

class SyncBeat final : public Beat {
public:
    static constexpr long long kAfterChangeSeconds = 5;
    static constexpr long long kEverySeconds = 5 * 60;

    SyncBeat(ProgramFolder folder, const Clock& clock, std::function<void()> startSync);

    // Each second while shown and at the rest's wake-ups: starts a sync when one is due.
    void beat() override;
    std::optional<long long> secondsToNextBeat() override;

    // The sync started has ended; Calendar.dat as it is now is what it left.
    void syncEnded();
    // As soon as possible (立即同步, or sync just switched on).
    void syncSoon();
    // Off: the beat neither looks at Calendar.dat nor asks for a wake-up.
    void setEnabled(bool on);
    bool running() const { return m_running; }

private:
    void noticeLocalChange();

    ProgramFolder m_folder;
    const Clock& m_clock;
    std::function<void()> m_startSync;
    long long m_due = 0; // epoch seconds
    bool m_running = false;
    bool m_enabled = false;
    std::optional<FileStamp> m_stamp; // Calendar.dat when the last sync ended
};

} // namespace qc
