#include "announce/logon_teller.h"

#include "announce/voice_settings.h"

namespace qc {

bool tellsAtLogon(const ProgramFolder& folder) {
    return IsRunAtLogon(folder) && IsLoad(folder);
}

bool hourToTell(const ProgramFolder& folder, const DateTime& now) {
    const int which = IsZhengDian(folder) ? 1 : 2;
    return IsEqualTime(which, now, storedHours(folder));
}

RestCheck LogonRest::check() {
    if (!tellsAtLogon(m_folder))
        return {false, false, {}};
    const DateTime now = m_clock.now();
    const DateTime hour{now.year, now.month, now.day, now.hour, 0, 0};
    const bool tellNow = hourToTell(m_folder, now) && m_guard.claim(now);
    return {true, tellNow, addSeconds(hour, 3600)};
}

LogonTeller::LogonTeller(ProgramFolder folder, const Clock& clock, TellingParts parts)
    : m_folder(std::move(folder)), m_clock(clock), m_teller(m_folder, parts) {}

LogonCheck LogonTeller::check() {
    if (!tellsAtLogon(m_folder))
        return {false, 0, std::nullopt};
    const DateTime now = m_clock.now();
    if (!hourToTell(m_folder, now) || !m_guard.claim(now))
        return {};
    return {true, kPollMs, m_teller.tell(now.hour, storedKind(m_folder))};
}

} // namespace qc
