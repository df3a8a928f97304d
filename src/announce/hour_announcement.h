#pragma once
// The running hour announcement: Timer1 checks every full hour, Timer2 the ticked hours, Timer3
// plays the number after its pause. It lives for the whole run and keeps the full hour last told,
// so no hour is told twice however often Dialog6 is closed and opened; the window edits the
// choices and says which checks run. The program's beat runs timer() and forwards each tick.
#include "announce/hour_boxes.h"
#include "announce/hour_rules.h"
#include "announce/hour_teller.h"
#include "chrome/timer_state.h"
#include "settings/clock.h"

#include <array>

namespace qc {

enum class AnnounceTimer { Timer1, Timer2, Timer3 };

// What the checks go by: the window's choices, confirmed or not.
struct AnnounceChoice {
    AnnounceMode mode = AnnounceMode::Off;
    OutputKind kind = OutputKind::Text;
    HourBoxes hours;
};

class HourAnnouncement {
public:
    HourAnnouncement(const ProgramFolder& folder, const Clock& clock, TellingParts telling);

    TimerState timer(AnnounceTimer timer) const { return m_timers[index(timer)]; }

    void choose(const AnnounceChoice& choice) { m_choice = choice; }
    void enable(AnnounceTimer timer, bool on);
    void stop();
    // The window is closed: nothing runs until a window starts the checks again, from the start.
    void close();

    void tick(AnnounceTimer timer);
    // A player could not play the voice under way.
    void voiceFailed() { m_teller.voiceFailed(); }

private:
    static constexpr std::size_t index(AnnounceTimer timer) { return static_cast<std::size_t>(timer); }
    TimerState& state(AnnounceTimer timer) { return m_timers[index(timer)]; }
    void check(AnnounceTimer timer, AnnounceMode own);

    const Clock& m_clock;
    HourTeller m_teller;
    FullHourGuard m_guard;
    AnnounceChoice m_choice;
    // A check enabled afresh comes two seconds later.
    static constexpr std::array<TimerState, 3> kFirst{TimerState{false, 2000}, TimerState{false, 2000},
                                                      TimerState{}};
    std::array<TimerState, 3> m_timers = kFirst;
};

} // namespace qc
