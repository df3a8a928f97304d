#pragma once
// The main window's countdown strip Text6 and computer-time strip Text8 with the 150 ms tick Timer4
// that shows the latter; the count then follows TimeS with the second's tick Timer7. The main window
// renders this state and forwards its clicks; the program's beat forwards the ticks. A countdown's
// end holds "倒计时结束！" on the strip for a while, ended by a later tick: nothing waits.
#include "chrome/program_folder.h"
#include "chrome/seams.h"
#include "settings/clock.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace qc {

struct StripState {
    std::string text;
    bool visible = false;
    bool operator==(const StripState&) const = default;
};

struct TimeStripsView {
    StripState countdown;         // Text6
    StripState counting;          // Text8
    bool timer4 = false;          // asked for, and Text8 has text but is hidden
    bool countdownEnding = false; // Text6 holds the end of a countdown
};

class TimeStrips {
public:
    static constexpr std::uint32_t kEndHold = 2000;

    // `endHold`: how long the end of a countdown stays on the strip, in the clock's milliseconds.
    TimeStrips(ProgramFolder folder, const Clock& clock, std::uint32_t endHold = kEndHold);

    const TimeStripsView& view() const { return m_view; }
    // Called whenever the view changed.
    void setListener(std::function<void()> changed) { m_changed = std::move(changed); }
    // Told when a shown countdown ends, so the end reaches a user whose window is out of sight.
    void setEndNotifier(QueuedNotifier& notifier) { m_endNotifier = &notifier; }

    // Start-up: Timer4 and the count when counting is on, the countdown refreshed once and shown
    // when it holds text.
    void startUp();
    void RefreshCountdown();
    // A countdown just stored by the timing window: refreshed and shown.
    void countdownStarted();
    // Timer7: ends a hold whose time is up, refreshes a visible countdown strip that holds text (never
    // a second end sequence while one holds), then brings the count up to TimeS.
    void timer7Tick();
    void timer4Tick();
    // While the window rests: in how many seconds the shown countdown ends, so its end is not late.
    std::optional<long long> secondsToCountdownEnd() const;

    // A click on Text6; on Label11, which shows a text of more than one character; on Label10,
    // which starts Timer4 when Text8 holds text.
    void hideCountdown();
    void showCountdownAgain();
    void showCountingAgain();
    // A day started (Timer4 on), the window sent to the tray (Timer4 off). Timer4 only runs while
    // Text8 has text.
    void setTimer4(bool on);

    // The counting choice applied: on shows `text`, off hides and empties the strip.
    void countingOn(std::string text);
    void countingOff();

private:
    void endSequence();
    void endHold();
    void followCount();
    void changed();

    ProgramFolder m_folder;
    const Clock& m_clock;
    std::uint32_t m_endHold;
    std::function<void()> m_changed;
    QueuedNotifier* m_endNotifier = nullptr;
    TimeStripsView m_view;
    bool m_timer4Asked = false;
    bool m_holding = false;       // the end sequence holds its text
    std::uint32_t m_holdFrom = 0; // the clock's milliseconds when it began
    unsigned m_holdRevision = 0;  // the text it holds
    bool m_showAfterHold = false; // a countdown started during the hold shows its strip after it
    unsigned m_textRevision = 0;  // counts the countdown texts written
    bool m_counting = false;      // counting is on in this run
};

} // namespace qc
