// The beat's cadence in sight: rows of one second share their wake-ups on whole seconds, exact rows
// keep their own, a single shot fires once, and a rest's counted seconds are all told.
#include "beat/program_beat.h"
#include "support/fake_clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qc {
namespace {

class ProgramBeatTest : public ::testing::Test {
protected:
    void add(const char* name, TimerState* state, Grid grid = Grid::Second, bool once = false,
             WhileResting resting = WhileResting::Sleeps) {
        beat.add({name,
                  [state] { return *state; },
                  [this, name](long long seconds) {
                      log.push_back(std::to_string(clock.milliseconds()) + " " + name +
                                    (seconds > 1 ? " " + std::to_string(seconds) : ""));
                  },
                  grid,
                  once,
                  resting,
                  {}});
    }
    // Runs every wake-up the beat asks for in the next `ms` milliseconds.
    void run(long long ms) {
        const long long end = clock.milliseconds() + ms;
        beat.follow();
        while (true) {
            const std::optional<long long> wait = beat.millisecondsToWake();
            if (!wait || clock.milliseconds() + *wait > end)
                break;
            clock.advanceMilliseconds(static_cast<std::uint32_t>(*wait));
            beat.wake();
        }
        clock.advanceMilliseconds(static_cast<std::uint32_t>(end - clock.milliseconds()));
    }

    test::FakeClock clock;
    ProgramBeat beat{clock};
    std::vector<std::string> log;
};

TEST_F(ProgramBeatTest, OneSecondRowsShareTheirWakeUpsAndExactRowsKeepTheirOwn) {
    TimerState second{true, 1000}, later{false, 1000}, quick{true, 400}, once{true, 2000};
    add("A", &second);
    add("B", &later);
    add("Q", &quick, Grid::Exact);
    add("O", &once, Grid::Second, true);
    beat.start();
    clock.advanceMilliseconds(300);
    later.enabled = true; // enabled within a second: its ticks join the others' from the next whole one
    run(2600);
    // Falling together, rows run in the table's order.
    EXPECT_EQ(log, (std::vector<std::string>{"400 Q", "800 Q", "1000 A", "1000 B", "1200 Q", "1600 Q",
                                             "2000 A", "2000 B", "2000 Q", "2000 O 2", "2400 Q", "2800 Q"}));
    EXPECT_FALSE(beat.runs("O")) << "a single shot fires once";
}

TEST_F(ProgramBeatTest, ARestCountsEverySecondUpToItsEnd) {
    TimerState counting{true, 1000};
    add("Count", &counting, Grid::Second, false, WhileResting::Counts);
    beat.start();
    clock.set(DateTime{2003, 5, 6, 8, 0, 30});
    beat.setResting(true);
    EXPECT_EQ(beat.millisecondsToWake(), 30'000);
    clock.advanceSeconds(30);
    beat.wake();
    clock.advanceMilliseconds(12'500);
    beat.setResting(false);
    run(1500);
    // Back in sight it ticks on the whole seconds again; the half second carried is told with it.
    EXPECT_EQ(log, (std::vector<std::string>{"30000 Count 30", "42500 Count 12", "44000 Count 2"}));
}

} // namespace
} // namespace qc
