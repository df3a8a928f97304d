#pragma once
// Tocka's checks: they tell the stored announcement from logon on, reading the Voice settings afresh
// at every check, and say when Tocka is to end: when the run environment is no longer "1" or the
// announcement is off. Tocka at rest (`LogonRest`) checks at each full hour and each change of the
// settings; its telling part (`LogonTeller`) tells the hour (the guard keeps it from being told
// twice). They write nothing.
#include "announce/hour_rules.h"
#include "announce/hour_teller.h"
#include "announce/voice_settings.h"
#include "settings/clock.h"

#include <optional>

namespace qc {

struct LogonCheck {
    bool keepRunning = true;
    int nextCheckMs = kPollMs;
    std::optional<int> numberInMs; // the hour number is due after this pause
};

// Whether Tocka is to run at all: at logon, with an announcement on.
bool tellsAtLogon(const StoredVoice& stored);
// Whether `now` is a full hour the stored announcement tells.
bool hourToTell(const StoredVoice& stored, const DateTime& now);

// Tocka at rest between tellings: it sleeps to the next full hour or the next change of the
// settings, and starts its telling part (players, notices, a window system) only for an hour to
// tell, once per hour.
struct RestCheck {
    bool keepRunning = true;
    bool tellNow = false;
    DateTime wakeAt; // the next full hour
};

class LogonRest {
public:
    LogonRest(ProgramFolder folder, const Clock& clock) : m_folder(std::move(folder)), m_clock(clock) {}
    RestCheck check();

private:
    ProgramFolder m_folder;
    const Clock& m_clock;
    FullHourGuard m_guard;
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
