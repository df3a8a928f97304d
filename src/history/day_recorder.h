#pragma once
// Turns the lesson day's events into the study log's entries: the day's turns, and each lesson begun
// so far with the time studied in it, worked out from the day's position as the engine computes it.
// Each lesson carries the plan's work for the date it began on. The first write that fails for good
// (not a busy file) is told once per run: the lessons wait in memory only until the program ends.
// Once a minute while the day runs the lesson under way is brought up to date from the last turn
// and the clock, so the log (the statistics, the tray's minutes) is never more than a minute behind.
#include "chrome/beat.h"
#include "chrome/seams.h"
#include "engine/day_listener.h"
#include "history/study_log.h"
#include "settings/clock.h"

#include <filesystem>
#include <optional>

namespace qc {

class DayRecorder final : public DayListener, public Beat {
public:
    DayRecorder(StudyLog& log, std::filesystem::path okIni, const Clock& clock, QueuedNotifier& notifier);
    void dayTurned(DayTurn turn, const DayMoment& moment) override;
    // The day's minute.
    void beat() override;

private:
    void write(std::optional<DayEntry> entry, const DayMoment& moment);
    std::vector<LoggedLesson> lessonsSoFar(const DayMoment& moment);

    StudyLog& m_log;
    std::filesystem::path m_okIni;
    const Clock& m_clock;
    QueuedNotifier& m_notifier;
    bool m_told = false;
    // The last turn while the day runs, and its moment as the clock's absolute second.
    std::optional<DayMoment> m_running;
    long long m_runningSince = 0;
    // Lessons of this day already logged whole are not written again.
    DateTime m_day;
    long long m_whole = 0;
};

} // namespace qc
