#pragma once
// The companion dll's work, apart from the process: it counts the minutes of a login session into
// TimeS, keeps a mark of the session in the data folder once a minute, and adds one line per
// session to Record.dat. A session whose end was never written (power loss) is written from its
// mark at the next start.
#include "chrome/program_folder.h"
#include "settings/date_time.h"

#include <optional>
#include <string>

namespace qc {

struct SessionMark {
    DateTime start;
    DateTime last; // the last minute counted
    long long minutes = 0;
    // Set while the session's line is being added: the size Record.dat had before it, so a line
    // found there was already stored and is not added twice.
    std::optional<long long> lineAt = std::nullopt;
    bool operator==(const SessionMark&) const = default;
};

// "2026-12-14 8:02:10 至 2026-12-14 11:47:40  共 225 分钟"
std::string recordLine(const SessionMark& mark);
// Adds the line in GB18030 with CR LF, under the lock every writer of the folder takes. False when
// it was not stored: the lock is busy, the disk is full, or Record.dat is not a regular file.
[[nodiscard]] bool appendRecord(const ProgramFolder& folder, const std::string& line);

std::filesystem::path sessionMarkFile(const ProgramFolder& folder);
std::optional<SessionMark> loadSessionMark(const ProgramFolder& folder);
// Each minute's mark bounds what a power loss can lose; it is not flushed to disk. It is written
// over the mark before when that has its length, as each later minute's of a session has; a
// session's first (no mark before it) and one of another length replace the file.
[[nodiscard]] bool saveSessionMark(const ProgramFolder& folder, const SessionMark& mark);
// Adds the session's line and then drops its mark, under one lock; a mark whose line is already in
// Record.dat is only dropped. False (the mark kept) when the line could not be stored.
[[nodiscard]] bool storeSessionLine(const ProgramFolder& folder, const SessionMark& mark);

class CountingCompanion {
public:
    explicit CountingCompanion(ProgramFolder folder) : m_folder(std::move(folder)) {}

    // Writes the line of a session cut short, then starts counting; false when counting is off.
    // `elapsed` is a monotonic count of seconds that stops while the computer sleeps.
    bool begin(const DateTime& now, long long elapsed);
    // False once ONOFF asks to stop; the session's line is written then.
    bool tick(const DateTime& now, long long elapsed);
    // Logout or shutdown: writes the count and the session's line.
    void end(const DateTime& now, long long elapsed);
    // The monotonic second at which the next minute is counted.
    long long nextMinuteAt(long long elapsed) const { return m_begun + (minutesAt(elapsed) + 1) * 60; }

private:
    long long minutesAt(long long elapsed) const { return (elapsed - m_begun) / 60; }
    // A cut session's line not yet stored is tried again before this session's mark replaces it.
    void storeCutSession();
    // The session's line and then its mark dropped; one that cannot be stored is reported (the
    // mark kept), and false.
    bool storeLine(const SessionMark& mark);
    void saveMark();

    ProgramFolder m_folder;
    SessionMark m_mark;
    std::optional<SessionMark> m_cut;
    long long m_begun = 0;
};

} // namespace qc
