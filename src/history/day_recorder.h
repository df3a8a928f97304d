#pragma once
// Turns the lesson day's events into the study log's entries: the day's turns, and each lesson begun
// so far with the time studied in it, worked out from the day's position as the engine computes it.
// Each lesson carries the plan's work for the date it began on. The first write that fails for good
// (not a busy file) is told once per run: the lessons wait in memory only until the program ends.
#include "chrome/seams.h"
#include "engine/day_listener.h"
#include "history/study_log.h"

#include <filesystem>

namespace qc {

class DayRecorder final : public DayListener {
public:
    DayRecorder(StudyLog& log, std::filesystem::path okIni, QueuedNotifier& notifier);
    void dayTurned(DayTurn turn, const DayMoment& moment) override;

private:
    std::vector<LoggedLesson> lessonsSoFar(const DayMoment& moment);

    StudyLog& m_log;
    std::filesystem::path m_okIni;
    QueuedNotifier& m_notifier;
    bool m_told = false;
    // Lessons of this day already logged whole are not written again.
    DateTime m_day;
    long long m_whole = 0;
};

} // namespace qc
