/*
 * Checks the iCalendar export of a stored plan against libical and against the plan board. The
 * fixture saves a two-subject plan to ok.ini. Each export is parsed back with libical, and its
 * VEVENTs are compared one by one with the study and review cells the board shows page by page.
 * Further tests pin how the stamp and UIDs behave, CRLF line endings, 75-octet folding on UTF-8
 * character boundaries, text escaping, and the failure reported for a path that cannot be written.
 */
#include "plan/plan_board.h"
#include "plan/plan_ical.h"
#include "plan_fixture.h"

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <memory>
#include <set>
#include <sstream>

namespace qc {
namespace {

using test::day;
using test::subject;

// Holds one parsed VEVENT: its all-day start as YYYYMMDD, its summary, and its UID, which is left
// empty for board cells.
struct ParsedEvent {
    std::string date; // "20030505"
    std::string summary;
    std::string uid;
};

std::string dateText(int year, int month, int d) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", year, month, d);
    return text;
}

// The events of an iCalendar text as libical reads them; fails the test on any parse error.
std::vector<ParsedEvent> parseWithLibical(const std::string& text) {
    // The deleter frees the parsed component tree when the pointer leaves scope, including on the
    // early return below.
    std::unique_ptr<icalcomponent, void (*)(icalcomponent*)> calendar(icalparser_parse_string(text.c_str()),
                                                                      icalcomponent_free);
    EXPECT_NE(calendar, nullptr);
    if (!calendar)
        return {};
    EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0);
    std::vector<ParsedEvent> events;
    for (icalcomponent* e = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT)) {
        const icaltimetype start = icalcomponent_get_dtstart(e);
        const icaltimetype end = icalcomponent_get_dtend(e);
        EXPECT_TRUE(start.is_date);
        // Each event lasts one whole day: DTEND must fall on the date 86400 seconds after DTSTART.
        EXPECT_EQ(icaltime_compare_date_only(end, icaltime_add(start, icaldurationtype_from_int(86400))), 0);
        // Every event must carry a DTSTAMP.
        EXPECT_FALSE(icaltime_is_null_time(icalcomponent_get_dtstamp(e)));
        events.push_back({dateText(start.year, start.month, start.day), icalcomponent_get_summary(e),
                          icalcomponent_get_uid(e)});
    }
    return events;
}

class PlanExport : public ::testing::Test {
protected:
    PlanExport() {
        // The second name is 23 three-octet characters, so its SUMMARY line is over 75 octets and
        // the export has to fold it.
        NewPlan plan = test::newPlan(
            {subject("语文", 10, 3), subject("高等数学与线性代数及概率论基础综合训练第一部分", 4, 1)},
            day(2003, 5, 5), day(2003, 7, 31), {6, 7}, 10);
        EXPECT_TRUE(savePlan(dir / "ok.ini", plan));
    }

    // What the board shows on each page, paged to the end: the study and review days.
    std::vector<ParsedEvent> boardDays() const {
        // The constructor has just saved a plan, so opening ok.ini is expected to succeed.
        PlanBoard board = *PlanBoard::open(dir / "ok.ini");
        std::vector<ParsedEvent> days;
        while (true) {
            const CalendarPage& page = board.page();
            for (const CalendarCell& cell : page.cells) {
                // Empty cells and rest days are not exported, so they are left out of the
                // comparison.
                if (cell.subject.empty() || cell.subject == kRestDayText)
                    continue;
                // A review cell has no chapter, so its text is the subject alone, such as 总复习.
                const std::string text =
                    cell.chapter.empty() ? cell.subject : cell.subject + " " + cell.chapter;
                days.push_back({dateText(page.year, page.month, std::stoi(cell.day)), text, {}});
            }
            // Pages are walked forward until none follows, which keeps the days in date order.
            if (!board.nextAvailable())
                return days;
            board.next();
        }
    }

    // value() throws if ok.ini does not read back as a plan, which fails the test.
    StoredPlan stored() const { return readStoredPlan(dir / "ok.ini").value(); }

    test::TempFolder dir;
};

TEST_F(PlanExport, EveryEventIsABoardCellAndEveryStudyDayIsThere) {
    const auto file = dir / "plan.ics";
    ASSERT_TRUE(exportPlanCalendar(stored(), DateTime{2003, 5, 1, 8, 30, 0}, file));
    const auto events = parseWithLibical(test::readBytes(file));
    const auto board = boardDays();
    ASSERT_EQ(events.size(), board.size());
    // 语文 gives 10 chapters × 3 passes = 30 days and the second subject 4 × 1 = 4. That makes 34
    // study days, and the review days equal the record count, 2.
    ASSERT_EQ(events.size(), 36u); // 34 study days and 2 review days
    std::set<std::string> uids;
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].date, board[i].date);
        EXPECT_EQ(events[i].summary, board[i].summary);
        uids.insert(events[i].uid);
    }
    // No two events share a UID.
    EXPECT_EQ(uids.size(), events.size());
    EXPECT_EQ(events.front().summary, "语文 第 1 章");
    EXPECT_EQ(events.back().summary, "总复习");
}

TEST_F(PlanExport, ASecondExportKeepsTheUidsAndTakesTheNewStamp) {
    const std::string first = planCalendar(stored(), DateTime{2003, 5, 1, 8, 0, 0});
    const std::string second = planCalendar(stored(), DateTime{2003, 5, 2, 9, 0, 0});
    // Only the stamp differs between the two texts; the loop below shows each event keeps its UID
    // across exports.
    EXPECT_NE(first, second);
    const auto a = parseWithLibical(first);
    const auto b = parseWithLibical(second);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i].uid, b[i].uid);
}

TEST_F(PlanExport, EveryLineEndsInCrlfAndFitsIn75Octets) {
    const std::string text = planCalendar(stored(), DateTime{2003, 5, 1, 8, 0, 0});
    EXPECT_TRUE(text.starts_with("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:"));
    EXPECT_TRUE(text.ends_with("END:VCALENDAR\r\n"));
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find("\r\n", from);
        ASSERT_NE(end, std::string::npos);
        // The 75-octet limit counts bytes, not characters, and excludes the CRLF.
        EXPECT_LE(end - from, 75u);
        // No bare LF may appear inside a line.
        EXPECT_EQ(text.substr(from, end - from).find('\n'), std::string::npos);
        from = end + 2;
    }
}

TEST(PlanExportWrite, AFileThatCannotBeWrittenIsReported) {
    test::TempFolder dir;
    StoredPlan plan;
    plan.records = {subject("A", 1, 1)};
    plan.planDate = day(2003, 5, 5);
    // The parent folder does not exist, so the write fails and the export returns false.
    EXPECT_FALSE(exportPlanCalendar(plan, day(2003, 5, 1), dir / "missing" / "plan.ics"));
}

struct TextCase {
    std::string text;
    std::string escaped;
};

class CalendarEscaping : public ::testing::TestWithParam<TextCase> {};

// Commas, semicolons and backslashes get a leading backslash. CR, LF and CRLF each become one \n.
// Other control characters, NUL included, are dropped, while tab is kept.
TEST_P(CalendarEscaping, EscapesText) {
    EXPECT_EQ(escapeCalendarText(GetParam().text), GetParam().escaped);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CalendarEscaping,
    ::testing::Values(TextCase{"语文 第 3 章", "语文 第 3 章"}, TextCase{"a,b;c", "a\\,b\\;c"},
                      TextCase{"C:\\x", "C:\\\\x"}, TextCase{"a\nb", "a\\nb"}, TextCase{"a\r\nb", "a\\nb"},
                      TextCase{"a\rb", "a\\nb"}, TextCase{"", ""},
                      TextCase{std::string("a\x01") + "b\x1f" + "c\x7f" + "d\x1b", "abcd"},
                      TextCase{std::string("a\0b", 3), "ab"},
                      TextCase{std::string("a\tb\x0b") + "c\x0c", "a\tbc"}));

struct FoldCase {
    std::string line;
    std::string folded;
};

class CalendarFolding : public ::testing::TestWithParam<FoldCase> {};

// Continuation lines begin with one space, so they hold only 74 octets of content, and a 3-octet
// character is never split. For "ab" plus 50 such characters, the first line holds 2 + 24×3 = 74
// octets, where a 25th character would make 77. The next line holds 1 + 72 = 73 octets, and the
// last takes the remaining 2 characters.
TEST_P(CalendarFolding, FoldsAt75OctetsOnCharacterBoundaries) {
    EXPECT_EQ(foldCalendarLine(GetParam().line), GetParam().folded);
}

std::string repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CalendarFolding,
    ::testing::Values(FoldCase{"SUMMARY:x", "SUMMARY:x\r\n"},
                      FoldCase{repeat("a", 75), repeat("a", 75) + "\r\n"},
                      FoldCase{repeat("a", 76), repeat("a", 75) + "\r\n a\r\n"},
                      FoldCase{repeat("a", 75 + 74 + 1),
                               repeat("a", 75) + "\r\n " + repeat("a", 74) + "\r\n a\r\n"},
                      // 3-octet characters: 25 fill the first line exactly, the next line holds 24
                      FoldCase{repeat("语", 26), repeat("语", 25) + "\r\n 语\r\n"},
                      FoldCase{"a" + repeat("语", 25), "a" + repeat("语", 24) + "\r\n 语\r\n"},
                      FoldCase{"ab" + repeat("语", 50),
                               "ab" + repeat("语", 24) + "\r\n " + repeat("语", 24) + "\r\n 语语\r\n"}));

} // namespace
} // namespace qc
