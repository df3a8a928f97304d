#pragma once
// One calendar object resource as CalDAV stores it: a VCALENDAR holding one VEVENT. Written for
// reminders (a display alarm at the event's start) and the plan's days (all day, no alarm); read
// tolerantly from whatever a phone or another client wrote.
#include "settings/date_time.h"

#include <optional>
#include <string>
#include <string_view>

namespace qc {

struct CalendarEvent {
    std::string uid;
    DateTime start; // local wall time; midnight for an all-day event
    bool allDay = false;
    std::string summary; // UTF-8
    bool operator==(const CalendarEvent&) const = default;
};

// A reminder's event: a floating start (Calendar.dat holds wall times, and so does the phone's
// calendar when shown) and a DISPLAY alarm at that moment. `stampEpoch` becomes DTSTAMP.
std::string reminderCalendarObject(const CalendarEvent& event, long long stampEpoch);
// A plan day: an all-day, transparent event without an alarm.
std::string planDayCalendarObject(const CalendarEvent& event, long long stampEpoch);

// What a reminder can be made of.
struct ParsedEvent {
    CalendarEvent event;
    // The moment to pop up: the start moved by the first display alarm's relative trigger.
    DateTime alarmMoment;
    // A repeating event, or one this program cannot make a single reminder of: left alone.
    bool repeats = false;
};

// The first VEVENT of the text, or nothing when there is none with a UID and a readable DTSTART.
// Folded lines, escaped text, UTC, TZID and floating times, DATE values and CR LF or LF line ends
// are read; control characters are dropped.
std::optional<ParsedEvent> parseCalendarObject(std::string_view text);

// RFC 5545 DATE-TIME and DATE forms of a local wall time.
std::string icalLocalTime(const DateTime& t);
std::string icalDate(const DateTime& t);
std::string icalUtcTime(long long epochSeconds);

} // namespace qc
