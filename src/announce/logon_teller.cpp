#include "announce/logon_teller.h"

#include "announce/voice_settings.h"

namespace qc {

LogonTeller::LogonTeller(ProgramFolder folder, const Clock& clock, TellingParts parts)
    : m_folder(std::move(folder)), m_clock(clock), m_teller(m_folder, parts) {}

LogonCheck LogonTeller::check() {
    if (!IsRunAtLogon(m_folder) || !IsLoad(m_folder))
        return {false, 0, std::nullopt};
    const DateTime now = m_clock.now();
    const int which = IsZhengDian(m_folder) ? 1 : 2;
    if (!IsEqualTime(which, now, storedHours(m_folder)) || !m_guard.claim(now))
        return {};
    return {true, kPollMs, m_teller.tell(now.hour, storedKind(m_folder))};
}

} // namespace qc
