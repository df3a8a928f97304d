#pragma once
// Tocka's check: tells the stored announcement from logon on, reading the Voice settings afresh at
// every check, and says when Tocka is to end: when the run environment is no longer "1" or the
// announcement is off. It checks every second, also in the minute after a telling (the guard keeps
// the hour from being told twice), so a hand-back to the program is followed at once. It writes
// nothing.
#include "announce/hour_rules.h"
#include "announce/hour_teller.h"
#include "chrome/clock.h"

#include <optional>

namespace qc {

struct LogonCheck {
    bool keepRunning = true;
    int nextCheckMs = kPollMs;
    std::optional<int> numberInMs; // the hour number is due after this pause
};

class LogonTeller {
public:
    LogonTeller(ProgramFolder folder, const Clock& clock, TellingParts parts);

    LogonCheck check();
    void tellNumber() { m_teller.tellNumber(m_clock.now().hour); }
    void voiceFailed() { m_teller.voiceFailed(); }

private:
    ProgramFolder m_folder;
    const Clock& m_clock;
    HourTeller m_teller;
    FullHourGuard m_guard;
};

} // namespace qc
