#pragma once
// Every part a main window needs over one temporary program folder, with stand-ins that record.
#include "app/main_window.h"
#include "beat/program_beat.h"
#include "beat/timed_jobs.h"
#include "bells/bell_rule.h"
#include "countdown/time_strips.h"
#include "engine/lesson_engine.h"
#include "support/beat_receivers.h"
#include "support/doubles.h"
#include "support/fake_clock.h"
#include "support/fake_player.h"
#include "support/temp_folder.h"

#include <memory>

namespace qc::test {

class MainWindowRig {
public:
    MainWindowParts parts() { return {*engine, prompter, notifier, med, media, strips, beatOverEngine()}; }
    // Built, not shown and not started: tests differ in what they watch before either.
    std::unique_ptr<MainWindow> mainWindow() { return std::make_unique<MainWindow>(folder, parts()); }
    // The beat, made at the first window over the engine of the moment and kept for the next ones.
    ProgramBeat& beatOverEngine() {
        if (!beat) {
            beat = std::make_unique<ProgramBeat>(clock);
            addTimedJobs(*beat, {*engine, strips, {&eachSecond}, {&eachMinuteOfADay}, nullptr});
        }
        return *beat;
    }

    // The day then rings the bells stored in the folder, played on `med`; the window is made after.
    void ringStoredBells() {
        bells = std::make_unique<BellAnnouncer>(folder, med, notifier);
        engine = std::make_unique<LessonEngine>(folder, clock, *bells, notifier, prompter);
        beat.reset();
    }

    TempFolder dir;
    ProgramFolder folder{dir.path()};
    FakeClock clock{DateTime{2003, 5, 6, 8, 0, 0}};
    ScriptedPrompter prompter;
    RecordingNotifier notifier;
    FakePlayer med;
    FakePlayer media;
    RecordingAnnouncer recordedBells;
    std::unique_ptr<BellAnnouncer> bells;
    std::unique_ptr<LessonEngine> engine =
        std::make_unique<LessonEngine>(folder, clock, recordedBells, notifier, prompter);
    // The end of a countdown is held for no time: it clears at once.
    TimeStrips strips{folder, clock, 0};
    BeatList eachSecond;       // Timer7 and Timer10
    BeatList eachMinuteOfADay; // DayMinute
    std::unique_ptr<ProgramBeat> beat;
};

} // namespace qc::test
