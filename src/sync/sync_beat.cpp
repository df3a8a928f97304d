/*
 * Decides when a sync starts: beat() calls startSync once the due time has come and no sync is
 * running, then sets the next due time kEverySeconds ahead. A change in the calendar file's stamp
 * pulls the due time to kAfterChangeSeconds from now, and syncSoon pulls it to now. syncEnded must
 * follow every started sync, or no further sync starts.
 */
#include "sync/sync_beat.h"

#include "reminders/reminder_store.h"

#include <algorithm>

namespace qc {

// m_due starts at the present moment, so the first beat with sync enabled starts a sync at once.
SyncBeat::SyncBeat(ProgramFolder folder, const Clock& clock, std::function<void()> startSync)
    : m_folder(std::move(folder)), m_clock(clock), m_startSync(std::move(startSync)),
      m_due(clock.epochSeconds()) {}

void SyncBeat::noticeLocalChange() {
    if (m_running)
        return;
    // A reminder stored, shown and closed or put off: sent a few seconds later, with what follows it.
    const std::optional<FileStamp> stamp = stampOf(calendarFile(m_folder));
    if (stamp != m_stamp)
        m_due = std::min(m_due, m_clock.epochSeconds() + kAfterChangeSeconds);
    m_stamp = stamp;
}

void SyncBeat::beat() {
    if (!m_enabled)
        return;
    noticeLocalChange();
    if (m_running || m_clock.epochSeconds() < m_due)
        return;
    m_running = true;
    m_due = m_clock.epochSeconds() + kEverySeconds;
    m_startSync();
}

std::optional<long long> SyncBeat::secondsToNextBeat() {
    if (!m_enabled)
        return std::nullopt;
    noticeLocalChange();
    if (m_running)
        return std::nullopt; // its end is told
    return std::max(0LL, m_due - m_clock.epochSeconds());
}

void SyncBeat::syncEnded() {
    m_running = false;
    m_stamp = stampOf(calendarFile(m_folder));
}

void SyncBeat::setEnabled(bool on) {
    m_enabled = on;
    if (on)
        syncSoon();
}

void SyncBeat::syncSoon() {
    m_due = m_clock.epochSeconds();
}

} // namespace qc
