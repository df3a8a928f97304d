/*
 * Tests of Calendar.dat as SaveCalendarTime writes it and readReminders reads it. Each line is
 * GB18030 text ending in CRLF: a date, a time, then '%' and the prompt. Saves append, start a
 * fresh line after a hand-edited last line without a break, flatten line breaks in prompts and
 * keep records from an interrupted rewrite. Reading skips lines without a date and accepts LF-only
 * files. A store over kMaxCalendarBytes is still read, and a check reports its size once and never
 * rewrites it.
 */
#include "reminder_fixture.h"

namespace qc {
namespace {

using test::ReminderFixture;

using Lines = std::vector<std::string>;

TEST_F(ReminderFixture, SaveCreatesTheStoreWithOneGb18030CrLfLine) {
    // The date comes from the first argument and the time of day from the second. 17:01:02 gives
    // way to 8:30:00, and the second's 1899-12-30 date is dropped.
    EXPECT_TRUE(
        SaveCalendarTime(folder, DateTime{2003, 5, 6, 17, 1, 2}, DateTime{1899, 12, 30, 8, 30, 0}, "交作业"));
    EXPECT_EQ(test::readBytes(calendarFile(folder)), utf8ToGb("2003-5-6 8:30:00%交作业") + "\r\n");
}

TEST_F(ReminderFixture, SaveAppendsInOrder) {
    EXPECT_TRUE(SaveCalendarTime(folder, DateTime{2003, 5, 6}, DateTime{}, "一"));
    EXPECT_TRUE(SaveCalendarTime(folder, DateTime{2003, 12, 25}, DateTime{1899, 12, 30, 23, 59, 59}, "二"));
    EXPECT_EQ(storeLines(), (Lines{"2003-5-6 0:00:00%一", "2003-12-25 23:59:59%二"}));
}

TEST_F(ReminderFixture, SaveStartsItsOwnLineAfterAHandEditedLastLine) {
    // An empty end leaves the last line without CRLF, so the save must start its own line instead
    // of joining it.
    writeStore({"2003-5-9 9:00:00%手写"}, "");
    EXPECT_TRUE(SaveCalendarTime(folder, DateTime{2003, 5, 6}, DateTime{}, "新"));
    EXPECT_EQ(storeLines(), (Lines{"2003-5-9 9:00:00%手写", "2003-5-6 0:00:00%新"}));
}

TEST_F(ReminderFixture, APromptWithALineBreakStaysOneRecord) {
    EXPECT_TRUE(SaveCalendarTime(folder, DateTime{2003, 5, 6}, DateTime{}, "第一\r\n第二"));
    // CR and LF each become one space, so "\r\n" leaves two spaces and the record stays on one
    // line.
    EXPECT_EQ(storeLines(), (Lines{"2003-5-6 0:00:00%第一  第二"}));
}

TEST_F(ReminderFixture, SaveAfterAnInterruptedRewriteKeepsTheOldRecords) {
    // With only a work file present, its record is taken over as the store before the new one is
    // appended.
    test::writeBytes(calendarWorkFile(folder), utf8ToGb("2003-5-9 9:00:00%留下的\r\n"));
    EXPECT_TRUE(SaveCalendarTime(folder, DateTime{2003, 5, 6}, DateTime{}, "新"));
    EXPECT_EQ(storeLines(), (Lines{"2003-5-9 9:00:00%留下的", "2003-5-6 0:00:00%新"}));
}

TEST_F(ReminderFixture, ReadRemindersSkipsBadLinesAndReadsLfOnlyFiles) {
    writeStore({"2003-5-6 9:30:00%一", "坏行", "2003/5/7 10:00%二"}, "\n");
    EXPECT_EQ(readReminders(folder), (std::vector<Reminder>{{DateTime{2003, 5, 6, 9, 30, 0}, "一"},
                                                            {DateTime{2003, 5, 7, 10, 0, 0}, "二"}}));
}

// Junk read as records: only a calendar date names a reminder's moment.
TEST_F(ReminderFixture, OnlyALineWithADateIsARecord) {
    // A bare number or a time alone is not a moment; a date alone, or a date with a short or
    // slashed time, is.
    const std::pair<const char*, bool> lines[] = {
        {"0%垃圾", false},
        {"  0 %垃圾", false},
        {"8:30:00%只有时间", false},
        {"%没有时刻", false},
        {"2003-5-6%一天", true},
        {"2003-5-6 8:30%带时间", true},
        {"2003/5/6 8:30:00%斜线", true},
    };
    for (const auto& [line, record] : lines) {
        writeStore({line});
        EXPECT_EQ(readReminders(folder).size(), record ? 1u : 0u) << line;
    }
}

TEST_F(ReminderFixture, AStoreOverTheLimitIsReadAndNeverRewrittenAndSaidOnce) {
    std::string bytes = utf8ToGb("2003-5-6 9:00:00%一\r\n2003-5-6 9:10:00%二\r\n");
    // The file is padded with '#' to one byte past kMaxCalendarBytes. Two checks show both due
    // records and the too-large notice exactly once, between them, and the file's bytes are left
    // untouched.
    bytes.resize(kMaxCalendarBytes + 1, '#');
    test::writeBytes(calendarFile(folder), bytes);
    check.CheckReminders();
    check.CheckReminders();
    EXPECT_EQ(popup.shown, (Lines{"一", calendarTooLarge(folder), "二"}));
    EXPECT_EQ(test::readBytes(calendarFile(folder)), bytes);
}

} // namespace
} // namespace qc
