#pragma once
// The program's one beat: each timed job's described timer is a row of one table (its name,
// interval, grid and order), and out of sight the beat computes the single wake-up that serves
// them all. Qt-free and driven by the clock it is given; one adapter runs it on one timer.
//
// Shown, a row runs at its interval while its state says it is enabled; rows on the second's grid
// fall on whole seconds together, so one wake-up serves them all. Resting (the main window out of
// sight), the beat wakes once, at the first of the wall clock's next minute and what the rows say
// they have due, and runs at that wake what each row does while resting.
#include "chrome/timer_state.h"
#include "settings/clock.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qc {

// Where a row's ticks fall: on the whole seconds shared by every one-second timer, or exactly.
enum class Grid { Second, Exact };

// What a row does while the window rests out of sight.
enum class WhileResting {
    Sleeps,     // nothing: what it does is only drawn
    AtEachWake, // runs at a wake-up once its interval has about passed
    Counts,     // runs at every wake-up and when the rest ends, told the seconds that passed
    OwnCadence, // keeps its own moments, and the rest wakes for them
};

struct BeatRow {
    std::string name{};                  // the described timer's name: "Timer5"
    std::function<TimerState()> state{}; // runs now? how often?
    // Told the whole seconds since the row last ran (or was enabled); the rest carried over.
    std::function<void(long long seconds)> tick{};
    Grid grid = Grid::Second;
    bool singleShot = false;
    WhileResting resting = WhileResting::Sleeps;
    // While resting: in how many seconds the row has something due (0: due now); none: nothing.
    std::function<std::optional<long long>()> secondsToDue{};
};

class ProgramBeat {
public:
    explicit ProgramBeat(const Clock& clock) : m_clock(clock) {}

    // Start-up: the rows' timers start; before it nothing runs.
    void start();
    // `row` runs after the rows added before it when both are due.
    void add(BeatRow row);
    // Told after each wake-up and fired tick (the window draws then); one listener, none with nullptr.
    void setAfterWake(std::function<void()> call) { m_afterWake = std::move(call); }

    // The rows' states may have changed (a click, a choice): their moments follow. The adapter
    // calls it each time the event loop is about to sleep.
    void follow();
    // Runs what is due now: shown, the rows whose moment came; resting, the rest's wake-up.
    void wake();
    // Milliseconds from now to the next wake-up; none when nothing is to run.
    std::optional<long long> millisecondsToWake();

    // The main window out of sight (true) or back (false).
    void setResting(bool resting);
    bool resting() const { return m_resting; }

    // Whether the row named runs now on a timer of its own (out of sight: only at its own cadence).
    bool runs(std::string_view name) const;
    int interval(std::string_view name) const;
    bool singleShot(std::string_view name) const;
    // Milliseconds to the row's next tick, as scheduled.
    std::optional<long long> millisecondsToTick(std::string_view name) const;
    // The row named ticks now, as its timer would.
    void fire(std::string_view name);

private:
    struct Row {
        BeatRow described{};
        TimerState shown{};             // its state as last followed
        std::optional<long long> due{}; // the beat's milliseconds of its next tick
        long long lastRan = 0;          // when it last ran, or was enabled
        long long carry = 0;            // milliseconds not yet told as whole seconds
        bool spent = false;             // a single shot that has fired
    };

    long long now() const;
    long long placed(const Row& row, long long from) const;
    void follow(Row& row, long long at);
    void run(Row& row, long long at);
    void wakeShown(long long at);
    void wakeResting(long long at);
    void settleCounts(long long at);
    long long restMilliseconds(long long at) const;
    void told();
    const Row* find(std::string_view name) const;

    const Clock& m_clock;
    std::vector<Row> m_rows;
    std::function<void()> m_afterWake;
    bool m_started = false;
    bool m_waking = false;
    bool m_resting = false;
    long long m_lastRestWake = 0;
    // The clock's milliseconds wrap: the beat keeps its own count from them.
    mutable std::uint32_t m_lastMs = 0;
    mutable long long m_elapsed = 0;
    mutable bool m_read = false;
};

} // namespace qc
