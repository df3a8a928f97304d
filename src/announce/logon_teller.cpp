/*
 * Reads the stored Voice settings afresh at each check and answers for Tocka: whether to keep
 * running, and whether this hour is to be told. The rest side returns the next full hour to wake
 * at; the teller side starts the telling itself.
 */
#include "announce/logon_teller.h"

#include "announce/voice_settings.h"

namespace qc {

bool tellsAtLogon(const StoredVoice& stored) {
    return stored.IsRunAtLogon() && stored.IsLoad();
}

bool hourToTell(const StoredVoice& stored, const DateTime& now) {
    // A ZhengDian setting matches every full hour; otherwise only the stored ticked hours.
    return IsEqualTime(stored.IsZhengDian() ? 1 : 2, now, stored.hours);
}

RestCheck LogonRest::check() {
    const StoredVoice stored = readStoredVoice(m_folder);
    if (!tellsAtLogon(stored))
        return {false, false, {}};
    const DateTime now = m_clock.now();
    const DateTime hour{now.year, now.month, now.day, now.hour, 0, 0};
    const bool tellNow = hourToTell(stored, now) && m_guard.claim(now);
    // The wake time is the start of the next hour: 14:37:05 gives 15:00:00.
    return {true, tellNow, addSeconds(hour, 3600)};
}

LogonTeller::LogonTeller(ProgramFolder folder, const Clock& clock, TellingParts parts)
    : m_folder(std::move(folder)), m_clock(clock), m_teller(m_folder, parts) {}

LogonCheck LogonTeller::check() {
    const StoredVoice stored = readStoredVoice(m_folder);
    if (!tellsAtLogon(stored))
        return {false, 0, std::nullopt};
    const DateTime now = m_clock.now();
    if (!hourToTell(stored, now) || !m_guard.claim(now))
        return {};
    return {true, kPollMs, m_teller.tell(now.hour, stored.kind())};
}

} // namespace qc
