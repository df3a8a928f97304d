/*
 * Moves the three timer states and decides at each tick whether to tell the hour. Timer1 and
 * Timer2 run the same check under their own mode; Timer3 plays the number once and then disables
 * itself. Timers and the guard live here, so the window's choices only steer them.
 */
#include "announce/hour_announcement.h"

namespace qc {

HourAnnouncement::HourAnnouncement(const ProgramFolder& folder, const Clock& clock, TellingParts telling)
    : m_clock(clock), m_teller(folder, telling) {}

void HourAnnouncement::enable(AnnounceTimer timer, bool on) {
    state(timer).enabled = on;
}

void HourAnnouncement::stop() {
    for (TimerState& timer : m_timers)
        timer.enabled = false;
}

void HourAnnouncement::close() {
    m_timers = kFirst;
}

void HourAnnouncement::tick(AnnounceTimer timer) {
    if (timer == AnnounceTimer::Timer3) {
        m_teller.tellNumber(m_clock.now().hour);
        state(AnnounceTimer::Timer3).enabled = false;
        return;
    }
    check(timer, timer == AnnounceTimer::Timer1 ? AnnounceMode::EveryHour : AnnounceMode::ChosenHours);
}

void HourAnnouncement::check(AnnounceTimer timer, AnnounceMode own) {
    state(timer).intervalMs = kPollMs;
    const DateTime now = m_clock.now();
    state(AnnounceTimer::Timer3).intervalMs = VoiceTime(now.hour).delayMs;
    // A telling needs three things: the current mode is this timer's own, the minute matches, and
    // the guard has not yet told this hour. Timer3 is enabled only for a voice telling, after the
    // part-of-day pause set just before.
    if (m_choice.mode != own || !IsEqualTime(static_cast<int>(own), now, m_choice.hours) ||
        !m_guard.claim(now))
        return;
    if (m_teller.tell(now.hour, m_choice.kind))
        state(AnnounceTimer::Timer3).enabled = true;
    state(timer).intervalMs = kRestMs;
}

} // namespace qc
