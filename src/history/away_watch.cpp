#include "history/away_watch.h"

#include "history/study_log.h"

#include <cstdlib>

namespace qc {

namespace {

constexpr long long kSameSpan = 60; // the idle count and the clock may disagree by a tick

} // namespace

AwayWatch::AwayWatch(StudyLog& log, IdleSource& idle, const Clock& clock)
    : m_log(log), m_idle(idle), m_clock(clock) {}

void AwayWatch::beat() {
    m_idle.askIdleSeconds([this](std::optional<long long> idle) { answered(idle); });
}

// The span is placed by the clock when the answer comes, which a bus may take a moment to bring.
void AwayWatch::answered(std::optional<long long> idle) {
    if (!idle || *idle < kAwayAfterSeconds) {
        m_spanStart.reset();
        return;
    }
    if (!readStudyLog(m_log.file()).awayNotCounted)
        return;
    const long long now = m_clock.epochSeconds();
    const long long start = now - *idle;
    if (!m_spanStart || std::llabs(*m_spanStart - start) > kSameSpan)
        m_spanStart = start;
    m_log.recordAway(localOfEpoch(*m_spanStart), localOfEpoch(now));
}

} // namespace qc
