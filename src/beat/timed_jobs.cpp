#include "beat/timed_jobs.h"

#include "announce/hour_announcement.h"
#include "countdown/time_strips.h"
#include "engine/lesson_engine.h"

#include <algorithm>

namespace qc {

namespace {

constexpr int kSecond = 1000;

TimerState always(int intervalMs) {
    return {true, intervalMs};
}

std::optional<long long> sooner(std::optional<long long> a, std::optional<long long> b) {
    if (a && b)
        return std::min(*a, *b);
    return a ? a : b;
}

void addLessonDay(ProgramBeat& beat, LessonEngine& engine) {
    beat.add({"Timer5",
              [&engine] {
                  return TimerState{engine.view().engineTickOn, kSecond};
              },
              [&engine](long long) { engine.tick(); }, Grid::Second, false, WhileResting::AtEachWake,
              [&engine] { return engine.secondsToNextTurn(); }});
    beat.add({"Timer6",
              [&engine] {
                  return TimerState{engine.view().pauseTickOn, kSecond};
              },
              [&engine](long long seconds) { engine.pauseTick(seconds); },
              Grid::Second,
              false,
              WhileResting::Counts,
              {}});
    // The progress bar is not drawn out of sight: the first tick back brings it up to date.
    beat.add({"Timer8",
              [&engine] {
                  return TimerState{engine.view().progressTickOn, kSecond};
              },
              [&engine](long long) { engine.progressTick(); },
              Grid::Second,
              false,
              WhileResting::Sleeps,
              {}});
}

void addStripsAndChecks(ProgramBeat& beat, const TimedJobs& jobs) {
    TimeStrips& strips = jobs.strips;
    const std::vector<Beat*> receivers = jobs.eachSecond;
    const auto beatAll = [receivers] {
        for (Beat* receiver : receivers)
            receiver->beat();
    };
    beat.add({"Timer7", [] { return always(kSecond); },
              [&strips, beatAll](long long) {
                  strips.timer7Tick();
                  beatAll();
              },
              Grid::Second, false, WhileResting::AtEachWake,
              [&strips, receivers] {
                  std::optional<long long> due = strips.secondsToCountdownEnd();
                  for (Beat* receiver : receivers)
                      due = sooner(due, receiver->secondsToNextBeat());
                  return due;
              }});
    beat.add({"Timer10",
              [] { return always(5 * kSecond); },
              [beatAll](long long) { beatAll(); },
              Grid::Second,
              true,
              WhileResting::AtEachWake,
              {}});
    // Timer4 only shows the counting strip: nothing for it to do out of sight.
    beat.add({"Timer4",
              [&strips] {
                  return TimerState{strips.view().timer4, 150};
              },
              [&strips](long long) { strips.timer4Tick(); },
              Grid::Exact,
              false,
              WhileResting::Sleeps,
              {}});
}

void addDayMinute(ProgramBeat& beat, const TimedJobs& jobs) {
    LessonEngine& engine = jobs.engine;
    const std::vector<Beat*> receivers = jobs.eachMinuteOfADay;
    beat.add({"DayMinute",
              [] { return always(60 * kSecond); },
              [&engine, receivers](long long) {
                  if (engine.view().state != DayState::Running)
                      return;
                  for (Beat* receiver : receivers)
                      receiver->beat();
              },
              Grid::Second,
              false,
              WhileResting::AtEachWake,
              {}});
}

} // namespace

// Out of sight the hour checks come with the rest's wake-ups, which fall in every minute; the
// pause before the hour's number keeps its own moment.
void addHourAnnouncement(ProgramBeat& beat, HourAnnouncement& announcement) {
    for (const AnnounceTimer which : {AnnounceTimer::Timer1, AnnounceTimer::Timer2, AnnounceTimer::Timer3}) {
        const bool number = which == AnnounceTimer::Timer3;
        beat.add({number                           ? "Timer3"
                  : which == AnnounceTimer::Timer1 ? "Timer1"
                                                   : "Timer2",
                  [&announcement, which] { return announcement.timer(which); },
                  [&announcement, which](long long) { announcement.tick(which); },
                  number ? Grid::Exact : Grid::Second,
                  false,
                  number ? WhileResting::OwnCadence : WhileResting::AtEachWake,
                  {}});
    }
}

void addTimedJobs(ProgramBeat& beat, const TimedJobs& jobs) {
    addLessonDay(beat, jobs.engine);
    addStripsAndChecks(beat, jobs);
    addDayMinute(beat, jobs);
    if (jobs.announcement)
        addHourAnnouncement(beat, *jobs.announcement);
}

} // namespace qc
