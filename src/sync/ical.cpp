/*
 * Writes and reads calendar objects that hold one VEVENT. The writers list the event's content
 * lines, and wrapped puts them inside a VCALENDAR and folds each one. The reader first unfolds the
 * text and splits it into ContentLine records. It then walks those records with an EventScan:
 * lines before the first BEGIN:VEVENT are skipped, VALARM blocks go to startAlarm, readAlarmLine
 * and endAlarm, other event lines go to readEventLine, and END:VEVENT ends the walk. UTC times are
 * converted through kUnixEpoch, so an epoch count and a toSeconds count differ only by that
 * constant.
 */
#include "sync/ical.h"

#include "plan/plan_ical.h"
#include "settings/clock.h"
#include "settings/date_time.h"

#include <cstdio>
#include <vector>

namespace qc {

namespace {

// 1970-01-01 0:00:00 in the seconds of toSeconds: a UTC moment is an epoch count from there.
const long long kUnixEpoch = toSeconds(DateTime{1970, 1, 1, 0, 0, 0});

// Zero-padded to at least `width` digits: digits(3, 2) gives "03". A value wider than `width` is
// kept whole, and sixteen bytes hold any int with its sign.
std::string digits(int value, int width) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}

// Every line, the VCALENDAR ones included, goes through foldCalendarLine on its own, so the result
// is already folded from BEGIN:VCALENDAR down to END:VCALENDAR.
std::string wrapped(const std::vector<std::string>& eventLines) {
    std::string text = foldCalendarLine("BEGIN:VCALENDAR") + foldCalendarLine("VERSION:2.0") +
                       foldCalendarLine("PRODID:-//晴窗书院//日历同步//ZH");
    for (const std::string& line : eventLines)
        text += foldCalendarLine(line);
    return text + foldCalendarLine("END:VCALENDAR");
}

// Only the head before the colon is upper-cased. `value` stays as written, so checks such as value
// == "VEVENT" compare it exactly.
struct ContentLine {
    std::string name;   // upper case
    // Starts with the ";" itself: "DTSTART;VALUE=DATE:…" gives ";VALUE=DATE". It is empty when the
    // name has no parameters.
    std::string params; // ";"-separated, as written, upper case
    std::string value;
};

// Tab is kept. Every other C0 control and DEL is dropped, which includes a stray CR inside a line.
bool isControl(unsigned char c) {
    return (c < 0x20 && c != '\t') || c == 0x7F;
}

// The content lines, unfolded, with control characters dropped.
std::vector<ContentLine> contentLines(std::string_view text) {
    std::vector<std::string> unfolded;
    std::size_t pos = 0;
    // Splits on LF and cuts a trailing CR, so CR LF and LF endings read alike. Empty lines are
    // dropped.
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        pos = end + 1;
        // A line starting with a space or tab continues the previous unfolded line without that
        // first character. A continuation with nothing before it is kept as a line of its own.
        const bool continued = !line.empty() && (line.front() == ' ' || line.front() == '\t');
        if (continued && !unfolded.empty())
            unfolded.back().append(line.substr(1));
        else if (!line.empty())
            unfolded.emplace_back(line);
    }
    std::vector<ContentLine> lines;
    for (const std::string& raw : unfolded) {
        std::string clean;
        for (char c : raw)
            if (!isControl(static_cast<unsigned char>(c)))
                clean += c;
        // Only the first colon outside double quotes ends the head, so a quoted parameter value
        // containing ":" does not split the line there. A line with no such colon is skipped.
        bool quoted = false;
        std::size_t colon = std::string::npos;
        for (std::size_t i = 0; i < clean.size() && colon == std::string::npos; ++i) {
            if (clean[i] == '"')
                quoted = !quoted;
            else if (clean[i] == ':' && !quoted)
                colon = i;
        }
        if (colon == std::string::npos)
            continue;
        // ASCII upper-casing of name and parameters: "dtstart;value=date" becomes name "DTSTART"
        // and params ";VALUE=DATE".
        std::string head = clean.substr(0, colon);
        for (char& c : head)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        const std::size_t semicolon = head.find(';');
        lines.push_back({head.substr(0, semicolon),
                         semicolon == std::string::npos ? std::string() : head.substr(semicolon),
                         clean.substr(colon + 1)});
    }
    return lines;
}

// "\n" and "\N" become a newline, and any other escaped character is kept as itself: "\," gives
// ",", and "\\" gives "\". A lone backslash at the end is kept.
std::string unescapeText(std::string_view value) {
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        const char next = value[++i];
        text += (next == 'n' || next == 'N') ? '\n' : next;
    }
    return text;
}

// Unsigned decimal digits only; an empty text or any other character gives nothing. Because the
// check comes before each step, the value never exceeds 1,000,000,009, which is below INT_MAX.
std::optional<int> number(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9' || value > 100000000)
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// `local` is local wall time. `allDay` is set only for the eight-character DATE form.
struct Moment {
    DateTime local;
    bool allDay = false;
};

// "20260314", "20260314T083000", "20260314T003000Z"; a UTC time becomes local wall time. A TZID
// time is read as a wall time of its own zone, which for a student's own calendar is the local one.
std::optional<Moment> parseMoment(std::string_view value) {
    // The length picks the form: 8 characters is a date, 15 is a floating or TZID time, and 16
    // ending in "Z" is UTC. Anything else gives nothing. A leap second of 60 is accepted and
    // clamped to 59.
    if (value.size() < 8)
        return std::nullopt;
    const auto year = number(value.substr(0, 4));
    const auto month = number(value.substr(4, 2));
    const auto day = number(value.substr(6, 2));
    if (!year || !month || !day || !isValidDate(*year, *month, *day))
        return std::nullopt;
    if (value.size() == 8)
        return Moment{DateTime{*year, *month, *day, 0, 0, 0}, true};
    if (value.size() < 15 || value[8] != 'T')
        return std::nullopt;
    const auto hour = number(value.substr(9, 2));
    const auto minute = number(value.substr(11, 2));
    const auto second = number(value.substr(13, 2));
    if (!hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 60)
        return std::nullopt;
    DateTime t{*year, *month, *day, *hour, *minute, std::min(*second, 59)};
    if (value.size() == 16 && value[15] == 'Z') {
        // toSeconds(t) - kUnixEpoch is the Unix epoch count of the UTC moment: "19700101T000100Z"
        // gives 60, which localOfEpoch turns into the local wall time.
        return Moment{localOfEpoch(toSeconds(t) - kUnixEpoch), false};
    }
    return value.size() == 15 ? std::optional<Moment>(Moment{t, false}) : std::nullopt;
}

// "-PT15M", "P1D", "PT0S": seconds, or nothing for another form.
std::optional<long long> parseDuration(std::string_view value) {
    // Trace of "-PT1H30M": sign -1, 'T' skipped, 1 H adds 3600, 30 M adds 1800, result -5400.
    // Because 'T' is skipped, 'M' means minutes wherever it appears.
    long long sign = 1;
    if (!value.empty() && (value.front() == '-' || value.front() == '+')) {
        sign = value.front() == '-' ? -1 : 1;
        value.remove_prefix(1);
    }
    if (value.empty() || value.front() != 'P')
        return std::nullopt;
    long long total = 0;
    long long amount = 0;
    bool any = false;
    for (char c : value.substr(1)) {
        if (c >= '0' && c <= '9') {
            amount = amount * 10 + (c - '0');
            // The cap keeps one amount at most 100000000, so even weeks (about 6·10^13 seconds)
            // fit in a long long.
            if (amount > 100000000)
                return std::nullopt;
            continue;
        }
        static constexpr std::pair<char, long long> kUnits[] = {
            {'W', 7 * 86400}, {'D', 86400}, {'H', 3600}, {'M', 60}, {'S', 1}};
        if (c == 'T')
            continue;
        bool known = false;
        for (const auto& [unit, seconds] : kUnits)
            if (c == unit) {
                total += amount * seconds;
                known = any = true;
            }
        // An unknown letter rejects the whole value. Digits left with no unit at the end are
        // ignored, so "P1D5" reads as 86400, while "PT15" has no unit at all and gives nothing.
        if (!known)
            return std::nullopt;
        amount = 0;
    }
    return any ? std::optional<long long>(sign * total) : std::nullopt;
}

// A substring search in the upper-cased parameter text, so the parameter's position and its
// neighbours do not matter.
bool hasParam(const std::string& params, std::string_view param) {
    return params.find(param) != std::string::npos;
}

// `parsed` exists once BEGIN:VEVENT has been seen. The alarm* fields describe the VALARM being
// read and are reset by startAlarm. The chosen* fields are settled by endAlarm and resolved
// against DTSTART only after the walk.
struct EventScan {
    std::optional<ParsedEvent> parsed;
    bool haveStart = false;
    bool inAlarm = false;
    bool alarmDisplay = false;
    std::optional<long long> alarmOffset;
    std::optional<DateTime> alarmAbsolute;
    // The first alarm that shows something; DTSTART may come after it.
    std::optional<long long> chosenOffset;
    std::optional<DateTime> chosenAbsolute;
};

// Clears the previous alarm's action and trigger so they cannot carry over into this one.
void startAlarm(EventScan& scan) {
    scan.inAlarm = true;
    scan.alarmDisplay = false;
    scan.alarmOffset.reset();
    scan.alarmAbsolute.reset();
}

// Takes this alarm only if it is DISPLAY or AUDIO and nothing is chosen yet. A display alarm with
// no readable trigger leaves both chosen fields empty, so a later alarm can still be chosen.
void endAlarm(EventScan& scan) {
    scan.inAlarm = false;
    if (!scan.alarmDisplay || scan.chosenOffset || scan.chosenAbsolute)
        return;
    scan.chosenOffset = scan.alarmOffset;
    scan.chosenAbsolute = scan.alarmAbsolute;
}

// An absolute trigger needs VALUE=DATE-TIME and is read like a DTSTART. A relative trigger tied to
// the end is ignored. An unreadable duration resets alarmOffset to empty.
void readAlarmLine(EventScan& scan, const ContentLine& line) {
    if (line.name == "ACTION")
        scan.alarmDisplay = line.value == "DISPLAY" || line.value == "AUDIO";
    else if (line.name == "TRIGGER" && hasParam(line.params, "VALUE=DATE-TIME")) {
        if (std::optional<Moment> at = parseMoment(line.value))
            scan.alarmAbsolute = at->local;
    } else if (line.name == "TRIGGER" && !hasParam(line.params, "RELATED=END"))
        scan.alarmOffset = parseDuration(line.value);
}

// A later UID, SUMMARY or DTSTART overwrites an earlier one. An unreadable DTSTART changes
// nothing. A TZID parameter is not looked at, so such a start is read as the wall time it shows.
void readEventLine(EventScan& scan, const ContentLine& line) {
    CalendarEvent& event = scan.parsed->event;
    if (line.name == "UID")
        event.uid = line.value;
    else if (line.name == "SUMMARY")
        event.summary = unescapeText(line.value);
    else if (line.name == "DTSTART") {
        if (std::optional<Moment> start = parseMoment(line.value)) {
            event.start = start->local;
            event.allDay = start->allDay;
            scan.haveStart = true;
        }
    } else if (line.name == "RRULE" || line.name == "RDATE" || line.name == "RECURRENCE-ID")
        scan.parsed->repeats = true;
}

} // namespace

// DateTime{2025, 1, 5, …} gives "20250105"; the time of day is not written.
std::string icalDate(const DateTime& t) {
    return digits(t.year, 4) + digits(t.month, 2) + digits(t.day, 2);
}

std::string icalLocalTime(const DateTime& t) {
    return icalDate(t) + "T" + digits(t.hour, 2) + digits(t.minute, 2) + digits(t.second, 2);
}

// Adds kUnixEpoch back to get a toSeconds count and writes that moment with a trailing "Z", with
// no local-time conversion.
std::string icalUtcTime(long long epochSeconds) {
    return icalLocalTime(fromSeconds(epochSeconds + kUnixEpoch)) + "Z";
}

// The summary is escaped once and serves both as SUMMARY and as the alarm's DESCRIPTION. Read back
// by parseCalendarObject, this object gives a start that is not all-day and an alarmMoment equal
// to the start, since the trigger is PT0S.
std::string reminderCalendarObject(const CalendarEvent& event, long long stampEpoch) {
    const std::string summary = escapeCalendarText(event.summary);
    return wrapped({"BEGIN:VEVENT", "UID:" + event.uid, "DTSTAMP:" + icalUtcTime(stampEpoch),
                    "DTSTART:" + icalLocalTime(event.start), "DURATION:PT0S", "SUMMARY:" + summary,
                    "BEGIN:VALARM", "ACTION:DISPLAY", "TRIGGER;RELATED=START:PT0S", "DESCRIPTION:" + summary,
                    "END:VALARM", "END:VEVENT"});
}

// Only the start's date is used. DTEND is the following date because an all-day DTEND is
// exclusive, and TRANSPARENT keeps the day from counting as busy time.
std::string planDayCalendarObject(const CalendarEvent& event, long long stampEpoch) {
    return wrapped({"BEGIN:VEVENT", "UID:" + event.uid, "DTSTAMP:" + icalUtcTime(stampEpoch),
                    "DTSTART;VALUE=DATE:" + icalDate(event.start),
                    "DTEND;VALUE=DATE:" + icalDate(addDays(event.start, 1)),
                    "SUMMARY:" + escapeCalendarText(event.summary), "TRANSP:TRANSPARENT", "END:VEVENT"});
}

std::optional<ParsedEvent> parseCalendarObject(std::string_view text) {
    EventScan scan;
    // Only the first VEVENT is read. Components before it, such as a VTIMEZONE, are skipped, and
    // the walk breaks at its END, so anything after it is never seen.
    for (const ContentLine& line : contentLines(text)) {
        if (line.name == "BEGIN" && line.value == "VEVENT" && !scan.parsed)
            scan.parsed.emplace();
        else if (!scan.parsed)
            continue;
        else if (line.name == "END" && line.value == "VEVENT")
            break;
        else if (line.name == "BEGIN" && line.value == "VALARM")
            startAlarm(scan);
        else if (line.name == "END" && line.value == "VALARM")
            endAlarm(scan);
        else if (scan.inAlarm)
            readAlarmLine(scan, line);
        else
            readEventLine(scan, line);
    }
    // A repeating event is still returned here, with `repeats` set.
    if (!scan.parsed || !scan.haveStart || scan.parsed->event.uid.empty())
        return std::nullopt;
    ParsedEvent& parsed = *scan.parsed;
    // An absolute trigger wins. Otherwise the start is moved by the chosen offset: DTSTART 08:30
    // with TRIGGER:-PT15M gives 08:15. With no display alarm, or no readable trigger, the moment
    // is the start itself.
    parsed.alarmMoment = scan.chosenAbsolute ? *scan.chosenAbsolute
                                             : addSeconds(parsed.event.start, scan.chosenOffset.value_or(0));
    return scan.parsed;
}

} // namespace qc
