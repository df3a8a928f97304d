// When the beat wakes while the main window rests out of sight, and what each wake-up runs: the day,
// a shown countdown, reminders, the hour, and a reminder popup left open, all on the fake clock.
#include "announce/hour_announcement.h"
#include "beat/program_beat.h"
#include "beat/timed_jobs.h"
#include "countdown/countdown.h"
#include "countdown/time_strips.h"
#include "engine/lesson_engine.h"
#include "reminders/reminder_check.h"
#include "reminders/reminder_store.h"
#include "settings/gb18030.h"
#include "support/doubles.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qc {
namespace {

// How the lesson day stands when the rest begins: none started, running and ringing while hidden,
// running with its timer off, or paused.
enum class Day { None, RunningRingsHidden, RunningSilentHidden, Paused };

struct RestCase {
    const char* name;
    DateTime restsAt;
    Day day = Day::None;
    std::optional<DateTime> countdownEnds; // shown on its strip
    std::vector<DateTime> reminders;
    bool hourInWords = false; // every full hour, told as a notice
    // "+25" a wake-up 25 s into the rest; "+26 bell" one that rang; up to the first at 70 s or later.
    std::vector<std::string> wakes;
};

class RestingTable : public ::testing::TestWithParam<RestCase> {
protected:
    // The day is set up first, then the clock jumps to the rest moment. Registering the jobs and
    // starting the beat come last, so they see the finished state.
    void SetUp() override {
        const RestCase& c = GetParam();
        // A lesson of 45 minutes whose end falls 25 s into the rest.
        clock.set(DateTime{2003, 5, 6, 7, 15, 45});
        if (c.day != Day::None) {
            // The arguments start a day of 8 lessons of 45 minutes. The two ticks after one second
            // ring the first lesson's bell before the rest.
            ASSERT_TRUE(engine.command1({"8", "45", "10"}));
            clock.advanceSeconds(1);
            engine.tick(); // the first lesson's bell
            engine.tick();
        }
        // Ticking at restsAt brings the engine up to the rest moment before a pause or timer-off
        // is applied on top.
        clock.set(c.restsAt);
        engine.tick();
        if (c.day == Day::Paused)
            engine.command2();
        if (c.day == Day::RunningSilentHidden)
            engine.timerOff();
        // The countdown is stored in seconds. With the rest at 8:00:20 and its end at 8:00:50, the
        // end notice comes at +30.
        if (c.countdownEnds) {
            ASSERT_TRUE(
                SaveDownTime(folder.okIni(), {"考试", DateTime{2003, 5, 1}, *c.countdownEnds, kUnitSeconds}));
            strips.countdownStarted();
        }
        // Each reminder is saved with the same moment passed twice. One due at 8:00:35 therefore
        // pops up 15 s into the rest, on the wake-up at +16.
        for (const DateTime& moment : c.reminders)
            ASSERT_TRUE(SaveCalendarTime(folder, moment, moment, "复习"));
        if (c.hourInWords) {
            announcement.choose({AnnounceMode::EveryHour, OutputKind::Text, {}});
            announcement.enable(AnnounceTimer::Timer1, true);
        }
        popups.popups.holdOpen(); // the user never closes a reminder
        // The reminder check runs once in sight after the jobs are added, so only reminders due
        // after that check remain for the rest.
        addTimedJobs(beat, {engine, strips, {&reminders}, {}, &announcement});
        beat.start();
        reminders.beat(); // the last check in sight
        // Bells rung while setting up are dropped, so restFor tags only bells that ring during the
        // rest.
        bells.moments.clear();
        beat.setResting(true);
    }

    // Follows the beat from one wake-up to the next until the summed waits reach the given
    // seconds. The last entry is therefore the first wake-up at or past that time. Each entry is
    // "+" and the whole seconds rested, tagged by every recorder that grew during that wake.
    // value() throws if the beat reports nothing to wake for, which fails the case.
    std::vector<std::string> restFor(long long seconds) {
        std::vector<std::string> wakes;
        long long rested = 0;
        while (rested < seconds * 1000) {
            const long long wait = beat.millisecondsToWake().value();
            clock.advanceMilliseconds(static_cast<std::uint32_t>(wait));
            rested += wait;
            // Counts per recorder, in the same order as the tag names in what.
            const std::size_t before[] = {bells.moments.size(), popups.notices.size(), told.notices.size(),
                                          ends.notices.size()};
            beat.wake();
            std::string wake = "+" + std::to_string(rested / 1000);
            const char* what[] = {" bell", " reminder", " hour", " countdown end"};
            const std::size_t after[] = {bells.moments.size(), popups.notices.size(), told.notices.size(),
                                         ends.notices.size()};
            for (std::size_t i = 0; i < 4; ++i)
                if (after[i] > before[i])
                    wake += what[i];
            wakes.push_back(wake);
        }
        return wakes;
    }

    test::TempFolder dir;
    ProgramFolder folder{dir.path()};
    test::FakeClock clock;
    test::RecordingAnnouncer bells;
    test::RecordingNotifier notices;
    test::ScriptedPrompter prompter;
    LessonEngine engine{folder, clock, bells, notices, prompter};
    test::RecordingNotifier ends;
    TimeStrips strips{folder, clock};
    test::RecordingNotifier popups;
    ReminderCheck reminders{folder, clock, popups};
    test::RecordingPlayer meds, meds2;
    test::RecordingNotifier told;
    HourAnnouncement announcement{folder, clock, {meds, meds2, told}};
    ProgramBeat beat{clock};
};

TEST_P(RestingTable, WakesWhenSomethingIsDueAndRunsIt) {
    strips.setEndNotifier(ends);
    EXPECT_EQ(restFor(70), GetParam().wakes);
    // Each reminder pops up exactly once. Because holdOpen keeps every popup open, an open popup
    // must not hold back later ones.
    EXPECT_EQ(popups.notices.size(), GetParam().reminders.size()) << "each reminder shown once";
    EXPECT_EQ(popups.popups.openCount(), popups.notices.size()) << "none was closed";
}

// Resting from 8:00:20, a case with nothing due still wakes at +40 and +100, the whole minutes
// 8:01:00 and 8:02:00. From 8:59:50 those whole minutes are +10 and +70.
const DateTime kRest{2003, 5, 6, 8, 0, 20};

// Each instance is named after its case's name field.
INSTANTIATE_TEST_SUITE_P(
    Cases, RestingTable,
    ::testing::Values(
        RestCase{"NothingDue", kRest, Day::None, {}, {}, false, {"+40", "+100"}},
        RestCase{"ADayThatRingsHidden",
                 kRest,
                 Day::RunningRingsHidden,
                 {},
                 {},
                 false,
                 {"+25", "+26 bell", "+40", "+85"}},
        RestCase{
            "ADayThatWaitsForTheWindow", kRest, Day::RunningSilentHidden, {}, {}, false, {"+40", "+100"}},
        RestCase{"APausedDay", kRest, Day::Paused, {}, {}, false, {"+40", "+100"}},
        RestCase{"ACountdownEnding",
                 kRest,
                 Day::None,
                 DateTime{2003, 5, 6, 8, 0, 50},
                 {},
                 false,
                 {"+30 countdown end", "+40", "+100"}},
        RestCase{"AReminderFallingDue",
                 kRest,
                 Day::None,
                 {},
                 {DateTime{2003, 5, 6, 8, 0, 35}},
                 false,
                 {"+16 reminder", "+40", "+100"}},
        RestCase{"TheHour", DateTime{2003, 5, 6, 8, 59, 50}, Day::None, {}, {}, true, {"+10 hour", "+70"}},
        // The first reminder's popup, shown in sight, is left open: the hour and the next reminder
        // come on time.
        RestCase{"APopupLeftOpen",
                 DateTime{2003, 5, 6, 8, 59, 50},
                 Day::None,
                 {},
                 {DateTime{2003, 5, 6, 8, 59, 0}, DateTime{2003, 5, 6, 9, 0, 5}},
                 true,
                 {"+10 hour", "+16 reminder", "+70"}}),
    [](const ::testing::TestParamInfo<RestCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace qc
