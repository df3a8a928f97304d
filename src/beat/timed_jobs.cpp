/*
 * Registers the program's timed jobs as rows on a ProgramBeat. Each row carries a state callback
 * (whether it runs, and its interval in milliseconds), a tick callback, and optional grid,
 * single-shot, resting and due-time settings. addTimedJobs adds the lesson-day rows first, then
 * the strip and each-second rows, then the day minute, and last the optional hour announcement and
 * calendar sync. The lambdas hold references to the engine, strips, announcement and sync, so
 * these must outlive the beat. The receiver lists are copied into the lambdas, so later changes to
 * the TimedJobs vectors are not seen.
 */
#include "beat/timed_jobs.h"

#include "announce/hour_announcement.h"
#include "countdown/time_strips.h"
#include "engine/lesson_engine.h"

#include <algorithm>

namespace qc {

namespace {

constexpr int kSecond = 1000;

// A state that is on no matter what, so the row never switches itself off.
TimerState always(int intervalMs) {
    return {true, intervalMs};
}

// The earlier of two optional due times; an empty one means nothing is due. For example, 30 and 12
// give 12, 30 and nothing give 30, and two empties stay empty.
std::optional<long long> sooner(std::optional<long long> a, std::optional<long long> b) {
    if (a && b)
        return std::min(*a, *b);
    return a ? a : b;
}

// Receivers are beaten in the order of the vector.
void beatEach(const std::vector<Beat*>& receivers) {
    for (Beat* receiver : receivers)
        receiver->beat();
}

// Each state callback reads the engine's view afresh, so the engine turns these rows on and off
// through its view alone.
void addLessonDay(ProgramBeat& beat, LessonEngine& engine) {
    // Timer5 runs the engine's per-second tick; while resting it is woken at the wake-ups, with
    // the engine's seconds to its next turn as its due time.
    beat.add({.name = "Timer5",
              .state =
                  [&engine] {
                      return TimerState{engine.view().engineTickOn, kSecond};
                  },
              .tick = [&engine](long long) { engine.tick(); },
              .resting = WhileResting::AtEachWake,
              .secondsToDue = [&engine] { return engine.secondsToNextTurn(); }});
    // Timer6 is the only row whose tick uses the seconds argument, handing it on to pauseTick.
    beat.add({.name = "Timer6",
              .state =
                  [&engine] {
                      return TimerState{engine.view().pauseTickOn, kSecond};
                  },
              .tick = [&engine](long long seconds) { engine.pauseTick(seconds); },
              .resting = WhileResting::Counts});
    // The progress bar is not drawn out of sight: the first tick back brings it up to date.
    beat.add({.name = "Timer8",
              .state =
                  [&engine] {
                      return TimerState{engine.view().progressTickOn, kSecond};
                  },
              .tick = [&engine](long long) { engine.progressTick(); }});
}

// Timer7 and Timer10 share one by-value copy of the each-second receivers.
void addStripsAndChecks(ProgramBeat& beat, const TimedJobs& jobs) {
    TimeStrips& strips = jobs.strips;
    const std::vector<Beat*> receivers = jobs.eachSecond;
    beat.add({.name = "Timer7",
              .state = [] { return always(kSecond); },
              .tick =
                  [&strips, receivers](long long) {
                      strips.timer7Tick();
                      beatEach(receivers);
                  },
              .resting = WhileResting::AtEachWake,
              .secondsToDue =
                  [&strips, receivers] {
                      // The due time is the soonest of the countdown end and every receiver's next
                      // beat. For example, a countdown 40 s away with receivers due in 15 s and
                      // never gives 15.
                      std::optional<long long> due = strips.secondsToCountdownEnd();
                      for (Beat* receiver : receivers)
                          due = sooner(due, receiver->secondsToNextBeat());
                      return due;
                  }});
    // A single shot five seconds in, which beats the same receivers once.
    beat.add({.name = "Timer10",
              .state = [] { return always(5 * kSecond); },
              .tick = [receivers](long long) { beatEach(receivers); },
              .singleShot = true,
              .resting = WhileResting::AtEachWake});
    // Timer4 only shows the counting strip: nothing for it to do out of sight.
    beat.add({.name = "Timer4",
              .state =
                  [&strips] {
                      // A 150 ms row on an exact grid, on only while the strips' view sets timer4.
                      return TimerState{strips.view().timer4, 150};
                  },
              .tick = [&strips](long long) { strips.timer4Tick(); },
              .grid = Grid::Exact});
}

void addDayMinute(ProgramBeat& beat, const TimedJobs& jobs) {
    LessonEngine& engine = jobs.engine;
    const std::vector<Beat*> receivers = jobs.eachMinuteOfADay;
    beat.add({.name = "DayMinute",
              .state = [] { return always(60 * kSecond); },
              .tick =
                  [&engine, receivers](long long) {
                      // The row ticks every minute regardless; the receivers are beaten only while
                      // the day state is Running.
                      if (engine.view().state == DayState::Running)
                          beatEach(receivers);
                  },
              .resting = WhileResting::AtEachWake});
}

} // namespace

// Out of sight the hour checks come with the rest's wake-ups, which fall in every minute; the
// pause before the hour's number keeps its own moment.
void addHourAnnouncement(ProgramBeat& beat, HourAnnouncement& announcement) {
    // Timer1 and Timer2 differ only in the AnnounceTimer value, which each lambda captures by
    // copy. The names are string literals, so the pointers stay valid.
    const std::pair<AnnounceTimer, const char*> checks[] = {{AnnounceTimer::Timer1, "Timer1"},
                                                            {AnnounceTimer::Timer2, "Timer2"}};
    for (const auto& [which, name] : checks)
        beat.add({.name = name,
                  .state = [&announcement, which] { return announcement.timer(which); },
                  .tick = [&announcement, which](long long) { announcement.tick(which); },
                  .resting = WhileResting::AtEachWake});
    // Timer3 alone uses an exact grid and keeps its own cadence while resting.
    beat.add({.name = "Timer3",
              .state = [&announcement] { return announcement.timer(AnnounceTimer::Timer3); },
              .tick = [&announcement](long long) { announcement.tick(AnnounceTimer::Timer3); },
              .grid = Grid::Exact,
              .resting = WhileResting::OwnCadence});
}

// Looks each second whether a sync is due; out of sight only at the wake-ups it asks for.
void addCalendarSync(ProgramBeat& beat, Beat& sync) {
    beat.add({.name = "CalendarSync",
              .state = [] { return always(kSecond); },
              .tick = [&sync](long long) { sync.beat(); },
              .resting = WhileResting::AtEachWake,
              .secondsToDue = [&sync] { return sync.secondsToNextBeat(); }});
}

// The announcement and calendar sync rows are added only when their pointers are set.
void addTimedJobs(ProgramBeat& beat, const TimedJobs& jobs) {
    addLessonDay(beat, jobs.engine);
    addStripsAndChecks(beat, jobs);
    addDayMinute(beat, jobs);
    if (jobs.announcement)
        addHourAnnouncement(beat, *jobs.announcement);
    if (jobs.calendarSync)
        addCalendarSync(beat, *jobs.calendarSync);
}

} // namespace qc
