/*
 * Tests of the reminder window's pieces. ReminderCalendar keeps its year within kFirstYear to
 * kLastYear and tracks the month shown apart from the month chosen. ReminderMarks lists which days
 * in a range have records and each day's lines in file order. ReminderEntry refuses an empty
 * prompt and stores the chosen day with the time set on it. characterCount counts characters, not
 * bytes.
 */
#include "reminder_fixture.h"
#include "reminders/reminder_calendar.h"
#include "reminders/reminder_entry.h"

namespace qc {
namespace {

using test::ReminderFixture;

TEST(ReminderCalendar, TheYearKeepsToTheYearsTheStoreReadsBack) {
    ReminderCalendar calendar(DateTime{2003, 5, 6});
    // 12 is below the range and 10000 above it; each is clamped to the nearest end.
    calendar.chooseYear(12);
    EXPECT_EQ(calendar.year(), ReminderCalendar::kFirstYear);
    calendar.chooseYear(10000);
    EXPECT_EQ(calendar.year(), ReminderCalendar::kLastYear);
    // Paging to March changes the shown month but not the chosen one; showPage sets both the page
    // and the choice.
    calendar.showMarch();
    EXPECT_EQ(calendar.month(), 3);
    EXPECT_EQ(calendar.chosenMonth(), 5);
    calendar.showPage(2004, 1);
    EXPECT_EQ(calendar.chosenMonth(), 1);
    EXPECT_EQ(calendar.year(), 2004);
}

TEST_F(ReminderFixture, TheFirstAndLastChoosableYearsReadBack) {
    // The last second of each end year must be written in a form readReminders parses back, so
    // both count.
    for (int year : {ReminderCalendar::kFirstYear, ReminderCalendar::kLastYear})
        EXPECT_TRUE(
            SaveCalendarTime(folder, DateTime{year, 12, 31}, DateTime{1899, 12, 30, 23, 59, 59}, "边"));
    EXPECT_EQ(readReminders(folder).size(), 2u);
}

TEST(ReminderCalendar, MarksListADaysRemindersInFileOrder) {
    ReminderMarks marks(utf8ToGb("2003-5-6 9:30:00%交作业\r\n0%垃圾\r\n2003-5-7 0:00:00%报名截止\r\n"
                                 "2003-5-6 8:00:00%早读\r\n2003-6-1 0:00:00%下月\r\n"));
    // The junk line is skipped. June 1 is not listed, so the range stops before its end day. The
    // lines keep file order, not time order: 9:30 comes before 8:00.
    EXPECT_EQ(marks.daysBetween(DateTime{2003, 5, 1}, DateTime{2003, 6, 1}),
              (std::vector<DateTime>{{2003, 5, 6}, {2003, 5, 7}}));
    EXPECT_EQ(marks.linesOf(DateTime{2003, 5, 6}),
              (std::vector<std::string>{"9:30:00 交作业", "8:00:00 早读"}));
    EXPECT_EQ(marks.linesOf(DateTime{2003, 5, 7}), (std::vector<std::string>{"0:00:00 报名截止"}));
    EXPECT_TRUE(marks.linesOf(DateTime{2003, 5, 8}).empty());
}

TEST_F(ReminderFixture, TheEntryStoresTheChosenDayWithItsTimeOfDay) {
    ReminderEntry entry;
    entry.openFor(DateTime{2003, 5, 6, 14, 0, 0});
    EXPECT_EQ(entry.dateLine(), "今天是：2003 年 5 月 6 日");
    // Without a prompt, confirm reports PromptMissing and no file is created.
    EXPECT_EQ(entry.confirm(folder), ReminderEntry::Outcome::PromptMissing);
    EXPECT_FALSE(std::filesystem::exists(calendarFile(folder)));
    entry.setPrompt("交作业");
    // The set time replaces the 14:00 the entry was opened with.
    entry.setTime(9, 5, 0);
    EXPECT_EQ(entry.confirm(folder), ReminderEntry::Outcome::Saved);
    EXPECT_EQ(storeLines(), std::vector<std::string>{"2003-5-6 9:05:00%交作业"});
}

TEST(ReminderEntry, EveryCharacterCountsOnce) {
    // Six characters in 12 bytes of UTF-8 count 6, and a four-byte character counts 1.
    EXPECT_EQ(characterCount("交作业abc"), 6u);
    EXPECT_EQ(characterCount("𠀀"), 1u);
    EXPECT_EQ(characterCount(""), 0u);
}

} // namespace
} // namespace qc
