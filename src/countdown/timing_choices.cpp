/*
 * Holds the timing window's state and carries out its buttons. The constructor sets the unit to
 * seconds, both inputs to today's date, and the counting choice from the stored option. The
 * setters change only the date half or the time half of an input. The three buttons hand their
 * work to applyCountingChoice, to ComputeTime and SaveDownTime, and to a check that the record
 * file exists.
 */
#include "countdown/timing_choices.h"

#include "chrome/titles.h"
#include "countdown/time_record.h"
#include "countdown/time_strips.h"

namespace qc {

namespace {

constexpr const char* kNoRecord = "现在暂时没有可供浏览的内容,请先设定好开机计时！";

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

TimingChoices::TimingChoices(ProgramFolder folder, TimingParts parts)
    : m_folder(std::move(folder)), m_parts(parts) {
    chooseUnit(kUnitSeconds);
    m_view.inputs.start = m_view.inputs.end = dateOnly(parts.clock.now());
    // OptRead giving 0 means counting is on; any other value leaves the default Stop.
    if (OptRead(m_folder) == 0)
        m_view.counting = CountingChoice::Start;
}

void TimingChoices::ShowSet(TimingMode mode) {
    m_view.mode = mode;
    // Each mode shows one panel and its own button, and hides the other pair.
    const bool counting = mode == TimingMode::Counting;
    m_view.okVisible = counting;
    m_view.startVisible = !counting;
    m_view.countingPanel = counting;
    m_view.countdownPanel = !counting;
}

void TimingChoices::chooseCounting(CountingChoice choice) {
    m_view.counting = choice;
    // Any choice, even the one already stored, enables "确定".
    m_view.okEnabled = true;
}

void TimingChoices::chooseUnit(int unit) {
    m_view.inputs.unit = unit;
    m_view.timePickers = unit != kUnitDays;
    // The days unit zeroes the time half of both inputs; choosing another unit later does not
    // bring the old times back.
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

bool TimingChoices::confirm() {
    return applyCountingChoice(m_folder, m_view.counting,
                               {m_parts.autostart, m_parts.starter, m_parts.notifier}, m_parts.strips);
}

bool TimingChoices::startCountdown() {
    // A true result means ComputeTime refused the inputs, so nothing is stored.
    if (ComputeTime(m_view.inputs, m_parts.clock.now(), m_parts.prompter))
        return false;
    // Stored first because countdownStarted reads ok.ini back through RefreshCountdown.
    if (!SaveDownTime(m_folder.okIni(), m_view.inputs)) {
        m_parts.notifier.showNotice(cannotSaveMessage(m_folder.okIni()), kNoticeTitle, {});
        return false;
    }
    m_parts.strips.countdownStarted();
    return true;
}

bool TimingChoices::recordToView() {
    // Only existence is checked, so an empty Record.dat still opens the viewer.
    if (FileExists(m_folder.dataFile(kRecordFile)))
        return true;
    m_parts.prompter.ask(kNoRecord, "晴窗书院", MessageIcon::Critical, MessageButtons::Ok);
    return false;
}

} // namespace qc
