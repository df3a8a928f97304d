/*
 * Checks a countdown's inputs, stores them in ok.ini, and builds the countdown strip text from
 * what is stored. ComputeTime shows each fault that countdownFaults finds, and the caller decides
 * whether to save. SaveDownTime writes the four DownTime keys in one batch. readCountdown reads
 * them back through CountdownSettings and turns the time remaining into text for the chosen unit.
 */
#include "countdown/countdown.h"

#include "countdown/countdown_keys.h"
#include "settings/blanks.h"
#include "settings/ini_file.h"

namespace qc {

namespace {

constexpr const char* kMessageTitle = "晴窗书院";
constexpr long long kDay = 86400;

// The least interval a unit accepts, with the message that refuses a shorter one.
struct Least {
    long long seconds;
    const char* message;
};

// Only the hours, minutes and seconds units have a least interval; days are checked separately in
// timeFault, and any other unit gets none.
std::optional<Least> leastInterval(int unit) {
    switch (unit) {
    case kUnitHours:
        return Least{3600, "您设定的倒计时有误，起始日期时间和结束日期时间的间隔至少得该 1 小时"};
    case kUnitMinutes:
        return Least{60, "您设定的倒计时有误，起始日期时间和结束日期时间的间隔至少得该 1 分"};
    case kUnitSeconds:
        return Least{1, "您设定的倒计时有误，起始日期时间和结束日期时间的间隔至少得该 1 秒"};
    default:
        return std::nullopt;
    }
}

std::optional<CountdownFault> timeFault(const CountdownInputs& in, const DateTime& now) {
    const long long interval = toSeconds(in.end) - toSeconds(in.start);
    // The days unit needs at least a whole day between start and end, and is not compared with
    // now.
    if (in.unit == kUnitDays) {
        if (interval < kDay)
            return CountdownFault{"你设定的天数有误，目标天数应大于起始天数！", MessageIcon::Critical};
        return std::nullopt;
    }
    const std::optional<Least> least = leastInterval(in.unit);
    // An unknown unit passes every time check.
    if (!least)
        return std::nullopt;
    // The end having passed is reported in preference to an interval that is too short, so at most
    // one time fault comes back.
    if (in.end < now)
        return CountdownFault{"您设定的倒计时日期时间应该比当前的日期时间要晚！", MessageIcon::Critical};
    if (interval < least->seconds)
        return CountdownFault{least->message, MessageIcon::Critical};
    return std::nullopt;
}

std::string n(long long value) {
    return std::to_string(value);
}

std::optional<std::string> stripText(long long unit, const std::string& name, const DateTime& now,
                                     const DateTime& end, long long remaining) {
    // The remaining time is split into parts: 90061 seconds gives d=1, h=1, m=1, s=1.
    const long long d = remaining / kDay;
    const long long h = remaining % kDay / 3600;
    const long long m = remaining % 3600 / 60;
    const long long s = remaining % 60;
    const std::string lead = "距" + name + "还有：";
    switch (unit) {
    case kUnitDays: {
        // The days unit counts calendar days between the two dates, ignoring the time of day, so
        // an end tonight already reads as today.
        const long long days =
            dayNumber(end.year, end.month, end.day) - dayNumber(now.year, now.month, now.day);
        return days == 0 ? "今天" + name : lead + n(days) + " 天";
    }
    case kUnitHours:
        return lead + n(d) + "天 " + n(h) + "小时";
    case kUnitMinutes:
        return lead + n(d) + " 天 " + n(h) + " 小时 " + n(m) + " 分种";
    case kUnitSeconds:
        return lead + n(d) + " 天 " + n(h) + " 小时 " + n(m) + " 分 " + n(s) + " 秒";
    default:
        return std::nullopt;
    }
}

} // namespace

std::vector<CountdownFault> countdownFaults(const CountdownInputs& inputs, const DateTime& now) {
    std::vector<CountdownFault> faults;
    // The name fault comes first, then at most one time fault, so the caller's boxes appear in
    // that order.
    if (inputs.name.empty())
        faults.push_back({"事件名称不能为空", MessageIcon::Information});
    if (auto fault = timeFault(inputs, now))
        faults.push_back(*fault);
    return faults;
}

bool ComputeTime(const CountdownInputs& inputs, const DateTime& now, Prompter& prompter) {
    const std::vector<CountdownFault> faults = countdownFaults(inputs, now);
    for (const CountdownFault& fault : faults)
        prompter.ask(fault.message, kMessageTitle, fault.icon, MessageButtons::Ok);
    // True means the inputs failed, which is the opposite sense of a success flag.
    return !faults.empty();
}

bool SaveDownTime(const std::filesystem::path& okIni, const CountdownInputs& inputs) {
    using namespace countdownkeys;
    return WriteSettings(okIni, {{kStartDate, formatDateTimeShort(inputs.start)},
                                 {kEndDate, formatDateTimeShort(inputs.end)},
                                 {kListIndex, inputs.unit},
                                 {kShiJian, trimBlanks(inputs.name)}});
}

CountdownSettings CountdownSettings::read(const std::filesystem::path& okIni) {
    using namespace countdownkeys;
    // Each key falls back to its declared default, so a never-set start or end, stored as "0",
    // does not parse as a date-time.
    return {ReadSetting(okIni, kShiJian), parseDateTime(ReadSetting(okIni, kStartDate)),
            parseDateTime(ReadSetting(okIni, kEndDate)), ReadSetting(okIni, kListIndex)};
}

CountdownReading readCountdown(const std::filesystem::path& okIni, const Clock& clock) {
    // A start or end that is not a date-time ends the countdown, as the never-set "0" does.
    const auto [name, start, end, unit] = CountdownSettings::read(okIni);
    if (!start || !end)
        return {true, std::nullopt};
    // Absolute seconds, so the night of a daylight-saving change counts the hours it has.
    const long long remaining = epochOfLocal(*end) - clock.epochSeconds();
    // An end reached or passed reports the countdown as ended, with no text and zero remaining.
    if (remaining <= 0)
        return {true, std::nullopt};
    // now is taken from the clock's local time for the calendar-day count, while remaining comes
    // from epoch seconds.
    return {false, stripText(unit, name, clock.now(), *end, remaining), remaining};
}

} // namespace qc
