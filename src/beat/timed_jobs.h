#pragma once
// The table of the program's timed jobs: each described timer with its name, interval and order,
// what it drives, and what it does while the main window rests out of sight.
#include "beat/program_beat.h"
#include "chrome/beat.h"

#include <vector>

namespace qc {

class HourAnnouncement;
class LessonEngine;
class TimeStrips;

struct TimedJobs {
    LessonEngine& engine;
    TimeStrips& strips;
    // Each second after the countdown strip (Timer7), and once five seconds after start (Timer10):
    // the kept settings writes, the reminder check, the sleep watch.
    std::vector<Beat*> eachSecond;
    // Once a minute while a day runs: the away watch, the day's recorder.
    std::vector<Beat*> eachMinuteOfADay;
    HourAnnouncement* announcement = nullptr; // Timer1 … Timer3
    // With calendar sync on: its row, which says itself when the next sync is due.
    Beat* calendarSync = nullptr;
};

// Adds the rows in the order their ticks run when they fall together.
void addTimedJobs(ProgramBeat& beat, const TimedJobs& jobs);
// Timer1 … Timer3 alone, as addTimedJobs adds them last.
void addHourAnnouncement(ProgramBeat& beat, HourAnnouncement& announcement);
// CalendarSync alone, as addTimedJobs adds it after them.
void addCalendarSync(ProgramBeat& beat, Beat& sync);

} // namespace qc
