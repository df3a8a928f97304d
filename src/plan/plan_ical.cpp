/*
 * Turns the plan's layout into an iCalendar file. planEvents lays the plan out as the board does
 * and collects every cell that has a day and a subject other than rest, and it stops once the plan
 * ends or after kMaxMonths months. planCalendar wraps each event in VEVENT lines that all share
 * one UTC DTSTAMP made from the export's local time. Every content line goes through
 * escapeCalendarText where it holds text, and through foldCalendarLine. exportPlanCalendar hands
 * the finished text to replaceFile.
 */
#include "plan/plan_ical.h"

#include "plan/plan_calendar.h"
#include "settings/atomic_file.h"
#include "settings/clock.h"

#include <cstdio>
#include <ctime>

namespace qc {

namespace {

// A plan whose records never run out would otherwise be laid out without end.
constexpr int kMaxMonths = 1200;
// This is the iCalendar content-line limit, counted in bytes rather than characters.
constexpr std::size_t kMaxLineOctets = 75;

void collectPage(const CalendarPage& page, std::vector<PlanEvent>& events) {
    for (const CalendarCell& cell : page.cells) {
        // An empty day lies outside the layout. Rest days are not exported.
        if (cell.day.empty() || cell.subject.empty() || cell.subject == kRestDayText)
            continue;
        std::string summary = cell.chapter.empty() ? cell.subject : cell.subject + " " + cell.chapter;
        // The day number is read back from the cell text, which the calendar always writes with
        // std::to_string.
        events.push_back({DateTime{page.year, page.month, std::stoi(cell.day)}, std::move(summary)});
    }
}

std::string digits(int value, int width) {
    char text[16];
    // The value is zero-padded to the width: month 3 at width 2 gives "03", and year 987 at width
    // 4 gives "0987".
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}

std::string dateValue(const DateTime& d) {
    return digits(d.year, 4) + digits(d.month, 2) + digits(d.day, 2);
}

// DTSTAMP must be UTC; the clock gives local time.
std::string utcStamp(const DateTime& local) {
    const std::time_t t = epochOfLocal(local);
    std::tm utc{};
    gmtime_r(&t, &utc);
    // std::tm counts years from 1900 and months from 0.
    const DateTime u{utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec};
    return dateValue(u) + "T" + digits(u.hour, 2) + digits(u.minute, 2) + digits(u.second, 2) + "Z";
}

// TEXT may hold no control character but the tab; line breaks are escaped instead.
bool forbiddenControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // All C0 controls except the tab are dropped, and so is DEL (0x7F).
    return (byte < 0x20 && c != '\t') || byte == 0x7F;
}

bool continuationByte(char c) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and never start one.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::string event(const PlanEvent& e, const std::string& stamp) {
    const std::string date = dateValue(e.date);
    std::string text;
    // The UID is built from the date alone, which is enough because the plan has at most one cell
    // per date. DTEND is the next day because the end of an all-day event is exclusive, and TRANSP
    // marks the day as not busy.
    for (const std::string& line : {
             std::string("BEGIN:VEVENT"),
             "UID:plan-" + date + "@qingchuang",
             "DTSTAMP:" + stamp,
             "DTSTART;VALUE=DATE:" + date,
             "DTEND;VALUE=DATE:" + dateValue(addDays(e.date, 1)),
             "SUMMARY:" + escapeCalendarText(e.summary),
             std::string("TRANSP:TRANSPARENT"),
             std::string("END:VEVENT"),
         })
        text += foldCalendarLine(line);
    return text;
}

} // namespace

std::vector<PlanEvent> planEvents(const StoredPlan& plan) {
    PlanCalendar calendar(plan.records, plan.restWeekdays, plan.planDate, plan.top);
    std::vector<PlanEvent> events;
    collectPage(calendar.page(), events);
    // The first page is collected before the loop. The month in which the plan ends is still
    // collected, because ended() is only tested after collectPage.
    for (int month = 0; month < kMaxMonths && !calendar.ended(); ++month) {
        calendar.NextDateS();
        collectPage(calendar.page(), events);
    }
    return events;
}

std::string escapeCalendarText(std::string_view text) {
    std::string escaped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A CRLF pair becomes a single "\n". A lone CR or LF each become "\n" too.
        if (c == '\\' || c == ';' || c == ',')
            escaped += {'\\', c};
        else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue; // the "\n" that follows stands for both
        else if (c == '\n' || c == '\r')
            escaped += "\\n";
        else if (!forbiddenControl(c))
            escaped += c;
    }
    return escaped;
}

std::string foldCalendarLine(std::string_view line) {
    std::string folded;
    std::size_t room = kMaxLineOctets;
    while (line.size() > room) {
        std::size_t cut = room;
        // The cut backs off to the first byte of a character. If a three-byte character starts at
        // byte 74, the cut moves from 75 to 74, and the whole character goes to the next line.
        while (cut > 0 && continuationByte(line[cut]))
            --cut;
        folded.append(line.substr(0, cut)).append("\r\n ");
        line.remove_prefix(cut);
        // A continuation line starts with a blank, which leaves 74 bytes of content per line after
        // the first.
        room = kMaxLineOctets - 1; // the leading blank counts
    }
    return folded.append(line).append("\r\n");
}

std::string planCalendar(const StoredPlan& plan, const DateTime& stamp) {
    std::string text = foldCalendarLine("BEGIN:VCALENDAR") + foldCalendarLine("VERSION:2.0") +
                       foldCalendarLine("PRODID:-//晴窗书院//学习计划//ZH") +
                       foldCalendarLine("CALSCALE:GREGORIAN");
    // The stamp is converted once, so every event carries the same DTSTAMP.
    const std::string utc = utcStamp(stamp);
    for (const PlanEvent& e : planEvents(plan))
        text += event(e, utc);
    return text + foldCalendarLine("END:VCALENDAR");
}

bool exportPlanCalendar(const StoredPlan& plan, const DateTime& stamp, const std::filesystem::path& file) {
    return replaceFile(file, planCalendar(plan, stamp));
}

} // namespace qc
