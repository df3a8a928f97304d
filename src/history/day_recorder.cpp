/*
 * Each day turn and each minute's beat go through write, which records the turn's entry, if it has
 * one, together with every lesson not yet logged whole. m_running and m_runningSince keep the last
 * running turn so that beat can push its elapsed seconds on by the clock. A pausing or ending turn
 * clears them, and the beats then write nothing. m_day and m_whole let lessonsSoFar skip the
 * lessons that already went in complete.
 */
#include "history/day_recorder.h"

#include "chrome/titles.h"
#include "plan/plan_day.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace qc {

namespace {

// PhaseChanged and Closed give no entry of their own, but dayTurned still writes the lessons for
// them.
std::optional<DayEvent> logged(DayTurn turn) {
    switch (turn) {
    case DayTurn::Started:
        return DayEvent::Started;
    case DayTurn::Paused:
        return DayEvent::Paused;
    case DayTurn::Continued:
        return DayEvent::Continued;
    case DayTurn::Resumed:
        return DayEvent::Resumed;
    case DayTurn::Stopped:
        return DayEvent::Stopped;
    case DayTurn::Ended:
        return DayEvent::Ended;
    case DayTurn::PhaseChanged:
    case DayTurn::Closed:
        break;
    }
    return std::nullopt;
}

// These are the turns after which the day counts on; the others leave m_running empty, so beat
// writes nothing.
bool runsAfter(DayTurn turn) {
    return turn == DayTurn::Started || turn == DayTurn::Continued || turn == DayTurn::Resumed ||
           turn == DayTurn::PhaseChanged;
}

} // namespace

DayRecorder::DayRecorder(StudyLog& log, std::filesystem::path okIni, const Clock& clock,
                         QueuedNotifier& notifier)
    : m_log(log), m_okIni(std::move(okIni)), m_clock(clock), m_notifier(notifier) {}

void DayRecorder::dayTurned(DayTurn turn, const DayMoment& moment) {
    m_running.reset();
    if (runsAfter(turn)) {
        m_running = moment;
        m_runningSince = m_clock.epochSeconds();
    }
    std::optional<DayEntry> entry;
    if (const auto event = logged(turn))
        entry = DayEntry{*event, moment.dayStart, moment.now};
    write(entry, moment);
}

// A running day's seconds follow the clock, as the engine's own count does between two turns.
void DayRecorder::beat() {
    if (!m_running)
        return;
    const long long passed = m_clock.epochSeconds() - m_runningSince;
    // Zero or less when the clock went back or no second has passed: nothing is written.
    if (passed <= 0)
        return;
    DayMoment now = *m_running;
    now.now = m_clock.now();
    now.elapsed += passed;
    write(std::nullopt, now);
}

void DayRecorder::write(std::optional<DayEntry> entry, const DayMoment& moment) {
    // A busy file stays silent and is tried again by the next write; only a broken log is told,
    // and only once per run.
    if (m_log.record(entry, lessonsSoFar(moment)) || !m_log.broken() || m_told)
        return;
    m_told = true;
    m_notifier.showNotice(logNotStoredMessage(m_log.file()), kNoticeTitle);
}

// Lesson n runs while the minute in its cycle is below L, so it spans L minutes rounded up.
std::vector<LoggedLesson> DayRecorder::lessonsSoFar(const DayMoment& moment) {
    if (moment.dayStart != m_day) {
        m_day = moment.dayStart;
        m_whole = 0;
    }
    const long long cycle = cycleMinutes(moment.lengths) * 60;
    const long long span = std::min(static_cast<long long>(std::ceil(moment.lengths.lesson)) * 60, cycle);
    std::vector<LoggedLesson> lessons;
    if (cycle <= 0 || span <= 0)
        return lessons;
    std::map<long long, std::string> subjects; // by date: the plan is read once per date
    const long long begun = std::min(moment.lengths.count, moment.elapsed / cycle + 1);
    // Worked: with cycle 3000 s, span 2460 s and elapsed 7000, begun is 3. Lessons 1 and 2 are
    // whole and move m_whole to 2, and lesson 3 is written with 1000 seconds.
    for (long long n = m_whole + 1; n <= begun; ++n) {
        const long long from = (n - 1) * cycle;
        const long long studied = std::min(moment.elapsed - from, span);
        // At elapsed exactly 6000, lesson 3 has had no second yet and is left out.
        if (studied <= 0)
            break;
        const DateTime start = addSeconds(moment.now, from - moment.elapsed);
        const long long date = dayNumber(start.year, start.month, start.day);
        if (!subjects.count(date)) {
            const auto planned = plannedDay(m_okIni, start);
            subjects[date] = planned ? planned->subject : std::string();
        }
        lessons.push_back({moment.dayStart, n, start, studied, subjects[date], span});
        if (studied == span && n == m_whole + 1)
            m_whole = n;
    }
    return lessons;
}

} // namespace qc
