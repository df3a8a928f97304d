#include "history/away_watch.h"

#include "chrome/titles.h"
#include "history/study_log.h"

#include <cstdlib>
#include <utility>

namespace qc {

namespace {

constexpr long long kSameSpan = 60; // the idle count and the clock may disagree by a tick

} // namespace

AwayWatch::AwayWatch(StudyLog& log, IdleSource& idle, const Clock& clock, QueuedNotifier& notifier)
    : m_log(log), m_idle(idle), m_clock(clock), m_notifier(notifier) {}

// The desktop is asked only while the option is on: the question costs a round trip to the display.
void AwayWatch::beat() {
    const LogContents choices = readStudyLogChoices(m_log.file());
    if (!choices.awayNotCounted) {
        m_spanStart.reset();
        return;
    }
    m_idle.askIdleSeconds([this, after = choices.awayAfterMinutes * 60](std::optional<long long> idle) {
        answered(idle, after);
    });
}

// The span is placed by the clock when the answer comes, which a bus may take a moment to bring.
void AwayWatch::answered(std::optional<long long> idle, long long awayAfterSeconds) {
    if (!idle || *idle < awayAfterSeconds) {
        m_spanStart.reset();
        return;
    }
    const long long now = m_clock.epochSeconds();
    const long long start = now - *idle;
    if (!m_spanStart || std::llabs(*m_spanStart - start) > kSameSpan)
        m_spanStart = start;
    if (!m_log.recordAway(localOfEpoch(*m_spanStart), localOfEpoch(now)) && m_log.broken() &&
        !std::exchange(m_told, true))
        m_notifier.showNotice(logNotStoredMessage(m_log.file()), kNoticeTitle);
}

} // namespace qc
