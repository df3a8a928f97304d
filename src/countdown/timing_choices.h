#pragma once
// What the timing window Dialog2 shows: the mode, the counting choice, which panel and buttons
// are on view, and the countdown inputs as the user set them; and what its buttons do. The window
// renders this state and forwards each click and entry.
#include "countdown/countdown.h"
#include "countdown/counting.h"
#include "countdown/timing_parts.h"

#include <array>
#include <string_view>

namespace qc {

// Options(0) "开机计时" and Options(1) "倒计时".
enum class TimingMode : int { Counting = 0, Countdown = 1 };

inline constexpr std::array<std::string_view, 4> kUnitItems = {"天", "时", "分", "秒"};

struct TimingView {
    TimingMode mode = TimingMode::Counting;
    CountingChoice counting = CountingChoice::Stop;
    bool okEnabled = false;
    bool okVisible = true;       // Command1(0) "确定"
    bool startVisible = false;   // Command2 "开始"
    bool countingPanel = true;   // Frame1(0)
    bool countdownPanel = false; // Frame1(1) with TimeFrame
    bool timePickers = true;     // HPT(1), HPT(2) and their labels
    CountdownInputs inputs;
};

class TimingChoices {
public:
    // Loading: InitUnits, InitDay on today, then the stored counting choice (OptRead).
    TimingChoices(ProgramFolder folder, TimingParts parts);

    const TimingView& view() const { return m_view; }

    void ShowSet(TimingMode mode);
    void chooseCounting(CountingChoice choice);
    void chooseUnit(int unit);
    void setName(std::string name) { m_view.inputs.name = std::move(name); }
    // Day(1), Day(2): the date part; HPT(1), HPT(2): the time part.
    void setStartDay(const DateTime& day);
    void setEndDay(const DateTime& day);
    void setStartTime(int hour, int minute, int second);
    void setEndTime(int hour, int minute, int second);

    // "确定": the counting choice applied; false while it could not be stored, so the window stays.
    [[nodiscard]] bool confirm();
    // "开始": the countdown checked, stored and shown on the strip; false, with the user told,
    // when it was refused or could not be stored.
    [[nodiscard]] bool startCountdown();
    // "查看电脑用时": false, with the user told, while no record of computer use exists.
    bool recordToView();

private:
    ProgramFolder m_folder;
    TimingParts m_parts;
    TimingView m_view;
};

} // namespace qc
