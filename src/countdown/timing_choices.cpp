#include "countdown/timing_choices.h"

namespace qc {

namespace {

void setDay(DateTime& moment, const DateTime& day) {
    moment.year = day.year;
    moment.month = day.month;
    moment.day = day.day;
}

void setTime(DateTime& moment, int hour, int minute, int second) {
    moment.hour = hour;
    moment.minute = minute;
    moment.second = second;
}

} // namespace

TimingChoices::TimingChoices(const DateTime& today, long long optRead) {
    chooseUnit(kUnitSeconds);
    m_view.inputs.start = m_view.inputs.end = dateOnly(today);
    if (optRead == 0)
        m_view.counting = CountingChoice::Start;
}

void TimingChoices::ShowSet(TimingMode mode) {
    m_view.mode = mode;
    const bool counting = mode == TimingMode::Counting;
    m_view.okVisible = counting;
    m_view.startVisible = !counting;
    m_view.countingPanel = counting;
    m_view.countdownPanel = !counting;
}

void TimingChoices::chooseCounting(CountingChoice choice) {
    m_view.counting = choice;
    m_view.okEnabled = true;
}

void TimingChoices::chooseUnit(int unit) {
    m_view.inputs.unit = unit;
    m_view.timePickers = unit != kUnitDays;
    if (unit == kUnitDays) {
        setTime(m_view.inputs.start, 0, 0, 0);
        setTime(m_view.inputs.end, 0, 0, 0);
    }
}

void TimingChoices::setStartDay(const DateTime& day) {
    setDay(m_view.inputs.start, day);
}

void TimingChoices::setEndDay(const DateTime& day) {
    setDay(m_view.inputs.end, day);
}

void TimingChoices::setStartTime(int hour, int minute, int second) {
    setTime(m_view.inputs.start, hour, minute, second);
}

void TimingChoices::setEndTime(int hour, int minute, int second) {
    setTime(m_view.inputs.end, hour, minute, second);
}

} // namespace qc
