#pragma once
// What the timing window Dialog2 shows: the mode, the counting choice, which panel and buttons
// are on view, and the countdown inputs as the user set them. The window renders this state.
#include "countdown/countdown.h"
#include "countdown/counting.h"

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
    // Loading: InitUnits, InitDay on `today`, then the stored counting choice (OptRead).
    TimingChoices(const DateTime& today, long long optRead);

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

private:
    TimingView m_view;
};

} // namespace qc
