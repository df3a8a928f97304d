/*
 * Checks that the calendar objects written for reminders and plan days parse back to the same
 * event. It also checks that parseCalendarObject reads the shapes other clients write and refuses
 * text that is no usable event.
 */
#include "sync/ical.h"

#include "settings/clock.h"

#include <gtest/gtest.h>

namespace qc {
namespace {

// Wraps property lines into a one-event calendar with UID u1 and CRLF line ends; inner must end
// each of its lines with CRLF.
std::string event(const std::string& inner) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:u1\r\n" + inner +
           "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

TEST(Ical, ReminderObjectReadsBackWithItsAlarm) {
    const CalendarEvent written{"abc@qingchuang", {2026, 3, 14, 8, 30, 0}, false, "交作业, 带书; 还有\\笔"};
    const std::string text = reminderCalendarObject(written, 0);
    // The start is written with no zone suffix, as a local wall time.
    EXPECT_NE(text.find("DTSTART:20260314T083000\r\n"), std::string::npos);
    EXPECT_NE(text.find("ACTION:DISPLAY\r\n"), std::string::npos);
    const std::optional<ParsedEvent> parsed = parseCalendarObject(text);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->event, written);
    EXPECT_EQ(parsed->alarmMoment, written.start);
    EXPECT_FALSE(parsed->repeats);
}

TEST(Ical, PlanDayIsAllDayWithoutAlarm) {
    const CalendarEvent day{"plan-20260314@qingchuang", {2026, 3, 14}, true, "语文 第 3 章"};
    const std::string text = planDayCalendarObject(day, 0);
    // An all-day event's end is the day after its start.
    EXPECT_NE(text.find("DTEND;VALUE=DATE:20260315\r\n"), std::string::npos);
    EXPECT_EQ(text.find("VALARM"), std::string::npos);
    EXPECT_EQ(parseCalendarObject(text)->event, day);
}

TEST(Ical, LongSummariesAreFoldedAndUnfolded) {
    const CalendarEvent written{
        "u", {2026, 3, 14, 8, 0, 0}, false, std::string(40, 'a') + "复习数学第三章的所有习题和例题"};
    const std::string text = reminderCalendarObject(written, 0);
    // The summary line is SUMMARY: plus 40 ASCII bytes plus 15 characters of three UTF-8 bytes
    // each, 93 bytes in all, so it must be folded with a CRLF and a space.
    EXPECT_NE(text.find("\r\n "), std::string::npos);
    EXPECT_EQ(parseCalendarObject(text)->event.summary, written.summary);
}

struct Case {
    const char* name;
    std::string text;
    DateTime alarm;
    std::string summary;
    bool allDay = false;
    bool repeats = false;
};

TEST(Ical, ReadsWhatOtherClientsWrite) {
    // Worked alarms: a -PT15M trigger on an 8:30 start gives 8:15, -P1DT1H gives 7:30 the day
    // before, and an EMAIL alarm leaves the alarm at the start. The control-character literal is
    // split because a hex escape takes in every hex digit that follows it, so \x01b would be one
    // character.
    const Case cases[] = {
        {"floating", event("DTSTART:20260314T083000\r\nSUMMARY:a\r\n"), {2026, 3, 14, 8, 30, 0}, "a"},
        {"lf only",
         "BEGIN:VEVENT\nUID:u1\nDTSTART:20260314T083000\nSUMMARY:b\nEND:VEVENT\n",
         {2026, 3, 14, 8, 30, 0},
         "b"},
        {"tzid as wall time",
         event("DTSTART;TZID=Asia/Shanghai:20260314T083000\r\nSUMMARY:c\r\n"),
         {2026, 3, 14, 8, 30, 0},
         "c"},
        {"all day", event("DTSTART;VALUE=DATE:20260314\r\nSUMMARY:d\r\n"), {2026, 3, 14}, "d", true},
        {"folded with a tab",
         event("DTSTART:20260314T083000\r\nSUMMARY:ab\r\n\tcd\r\n"),
         {2026, 3, 14, 8, 30, 0},
         "abcd"},
        {"escaped",
         event("DTSTART:20260314T083000\r\nSUMMARY:x\\, y\\; z\\nw\\\\\r\n"),
         {2026, 3, 14, 8, 30, 0},
         "x, y; z\nw\\"},
        {"control characters dropped",
         event("DTSTART:20260314T083000\r\nSUMMARY:a\x01"
               "b\x7f\r\n"),
         {2026, 3, 14, 8, 30, 0},
         "ab"},
        {"alarm before",
         event("DTSTART:20260314T083000\r\nSUMMARY:e\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\n"
               "TRIGGER:-PT15M\r\nEND:VALARM\r\n"),
         {2026, 3, 14, 8, 15, 0},
         "e"},
        {"alarm before start line",
         event("BEGIN:VALARM\r\nTRIGGER:-P1DT1H\r\nACTION:DISPLAY\r\nEND:VALARM\r\n"
               "DTSTART:20260314T083000\r\nSUMMARY:f\r\n"),
         {2026, 3, 13, 7, 30, 0},
         "f"},
        {"email alarm ignored",
         event("DTSTART:20260314T083000\r\nSUMMARY:g\r\nBEGIN:VALARM\r\nACTION:EMAIL\r\n"
               "TRIGGER:-PT15M\r\nEND:VALARM\r\n"),
         {2026, 3, 14, 8, 30, 0},
         "g"},
        {"repeating",
         event("DTSTART:20260314T083000\r\nRRULE:FREQ=DAILY\r\nSUMMARY:h\r\n"),
         {2026, 3, 14, 8, 30, 0},
         "h",
         false,
         true},
        {"quoted colon in a parameter",
         event("DTSTART;X-A=\"a:b\":20260314T083000\r\nSUMMARY:i\r\n"),
         {2026, 3, 14, 8, 30, 0},
         "i"},
    };
    // The lf-only case has no VCALENDAR around its VEVENT and still parses.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ParsedEvent> parsed = parseCalendarObject(c.text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->alarmMoment, c.alarm);
        EXPECT_EQ(parsed->event.summary, c.summary);
        EXPECT_EQ(parsed->event.allDay, c.allDay);
        EXPECT_EQ(parsed->repeats, c.repeats);
    }
}

TEST(Ical, UtcTimesBecomeLocal) {
    // The UTC form of a local moment must come back as the same wall time, whatever zone the test
    // runs in.
    const long long epoch = epochOfLocal({2026, 3, 14, 8, 30, 0});
    const std::string text = event("DTSTART:" + icalUtcTime(epoch) + "\r\nSUMMARY:u\r\n");
    EXPECT_EQ(parseCalendarObject(text)->alarmMoment, (DateTime{2026, 3, 14, 8, 30, 0}));
}

TEST(Ical, RefusesWhatIsNoEvent) {
    // The no-UID case fails on the UID alone, since a bare VEVENT parses elsewhere; the next three
    // break the start's date length, its month and its hour.
    const std::string broken[] = {
        "",
        "<html><body>502 Bad Gateway</body></html>",
        "BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nUID:t\r\nDTSTART:20260314T083000\r\nEND:VTODO\r\nEND:"
        "VCALENDAR\r\n",
        "BEGIN:VEVENT\r\nDTSTART:20260314T083000\r\nEND:VEVENT\r\n", // no UID
        event("DTSTART:2026031\r\n"),
        event("DTSTART:20261314T083000\r\n"),
        event("DTSTART:20260314T253000\r\n"),
        event("SUMMARY:no start\r\n"),
    };
    for (const std::string& text : broken)
        EXPECT_FALSE(parseCalendarObject(text)) << text;
}

} // namespace
} // namespace qc
