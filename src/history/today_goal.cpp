#include "history/today_goal.h"

#include "history/stats_view.h"
#include "history/study_log.h"

namespace qc {

TodayGoal::TodayGoal(std::filesystem::path log, const Clock& clock) : m_log(std::move(log)), m_clock(clock) {}

TodayGoal::Seen TodayGoal::seenNow() const {
    const DateTime now = m_clock.now();
    return {stampOf(m_log), stampOf(m_log.string() + "-wal"), dayNumber(now.year, now.month, now.day)};
}

const std::string& TodayGoal::text() {
    const Seen now = seenNow();
    if (m_seen == now)
        return m_text;
    m_seen = now;
    m_text = now.file ? goalStatus(readStudyLog(m_log), m_clock.now()) : std::string();
    return m_text;
}

} // namespace qc
