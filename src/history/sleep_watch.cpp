#include "history/sleep_watch.h"

#include "chrome/titles.h"
#include "history/study_log.h"

namespace qc {

namespace {

// Shorter gaps are a late wake-up or the clock set by a few seconds, not a sleep.
constexpr long long kShortestSleep = 30;

} // namespace

SleepWatch::SleepWatch(StudyLog& log, const Clock& clock, QueuedNotifier& notifier,
                       std::function<bool()> dayUnderWay)
    : m_log(log), m_clock(clock), m_notifier(notifier), m_dayUnderWay(std::move(dayUnderWay)) {}

// The sleep is placed right after the last look: in sight that is a second before it began, and
// resting, at most the rest's minute.
void SleepWatch::beat() {
    const Look now{m_clock.epochSeconds(), m_clock.milliseconds(), m_dayUnderWay()};
    if (m_last) {
        const long long awake = static_cast<std::uint32_t>(now.milliseconds - m_last->milliseconds) / 1000;
        const long long slept = now.epoch - m_last->epoch - awake;
        if (slept >= kShortestSleep && (now.day || m_last->day))
            m_unstored.emplace_back(m_last->epoch, m_last->epoch + slept);
    }
    m_last = now;
    store();
}

void SleepWatch::store() {
    while (!m_unstored.empty()) {
        const auto [from, to] = m_unstored.front();
        if (!m_log.recordAsleep(localOfEpoch(from), localOfEpoch(to))) {
            if (m_log.broken() && !std::exchange(m_told, true))
                m_notifier.showNotice(logNotStoredMessage(m_log.file()), kNoticeTitle);
            return;
        }
        m_unstored.erase(m_unstored.begin());
    }
}

} // namespace qc
