/*
 * Caches the goal text and today's minutes and rebuilds both from a single read of the log. It
 * rereads only when the stamps of the log, of its -wal file or today's day number differ from
 * those last seen. A missing log is taken as empty contents, without reading.
 */
#include "history/today_goal.h"

#include "history/stats_view.h"
#include "history/study_log.h"
#include "history/study_stats.h"

namespace qc {

TodayGoal::TodayGoal(std::filesystem::path log, const Clock& clock) : m_log(std::move(log)), m_clock(clock) {}

TodayGoal::Seen TodayGoal::seenNow() const {
    const DateTime now = m_clock.now();
    return {stampOf(m_log), stampOf(m_log.string() + "-wal"), dayNumber(now.year, now.month, now.day)};
}

const std::string& TodayGoal::text() {
    follow();
    return m_text;
}

long long TodayGoal::minutes() {
    follow();
    return m_minutes;
}

void TodayGoal::follow() {
    const Seen now = seenNow();
    if (m_seen == now)
        return;
    m_seen = now;
    const LogContents log = now.file ? readStudyLog(m_log) : LogContents{};
    m_text = goalStatus(log, m_clock.now());
    m_minutes = StudyDays(log.lessons).minutesOn(now.day);
}

} // namespace qc
