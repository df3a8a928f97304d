#include "reminder_fixture.h"

namespace qc {
namespace {

using test::ReminderFixture;

using Lines = std::vector<std::string>;

TEST_F(ReminderFixture, SaveCreatesTheStoreWithOneGb18030CrLfLine) {
    SaveCalendarTime(folder, DateTime{2003, 5, 6, 17, 1, 2}, DateTime{1899, 12, 30, 8, 30, 0}, "交作业");
    EXPECT_EQ(test::readBytes(calendarFile(folder)), utf8ToGb("2003-5-6 8:30:00%交作业") + "\r\n");
}

TEST_F(ReminderFixture, SaveAppendsInOrder) {
    SaveCalendarTime(folder, DateTime{2003, 5, 6}, DateTime{}, "一");
    SaveCalendarTime(folder, DateTime{2003, 12, 25}, DateTime{1899, 12, 30, 23, 59, 59}, "二");
    EXPECT_EQ(storeLines(), (Lines{"2003-5-6 0:00:00%一", "2003-12-25 23:59:59%二"}));
}

TEST_F(ReminderFixture, SaveStartsItsOwnLineAfterAHandEditedLastLine) {
    writeStore({"2003-5-9 9:00:00%手写"}, "");
    SaveCalendarTime(folder, DateTime{2003, 5, 6}, DateTime{}, "新");
    EXPECT_EQ(storeLines(), (Lines{"2003-5-9 9:00:00%手写", "2003-5-6 0:00:00%新"}));
}

TEST_F(ReminderFixture, APromptWithALineBreakStaysOneRecord) {
    SaveCalendarTime(folder, DateTime{2003, 5, 6}, DateTime{}, "第一\r\n第二");
    EXPECT_EQ(storeLines(), (Lines{"2003-5-6 0:00:00%第一  第二"}));
}

TEST_F(ReminderFixture, SaveAfterAnInterruptedRewriteKeepsTheOldRecords) {
    test::writeBytes(calendarWorkFile(folder), utf8ToGb("2003-5-9 9:00:00%留下的\r\n"));
    SaveCalendarTime(folder, DateTime{2003, 5, 6}, DateTime{}, "新");
    EXPECT_EQ(storeLines(), (Lines{"2003-5-9 9:00:00%留下的", "2003-5-6 0:00:00%新"}));
}

TEST_F(ReminderFixture, ReadRemindersSkipsBadLinesAndReadsLfOnlyFiles) {
    writeStore({"2003-5-6 9:30:00%一", "坏行", "2003/5/7 10:00%二"}, "\n");
    EXPECT_EQ(readReminders(folder), (std::vector<Reminder>{{DateTime{2003, 5, 6, 9, 30, 0}, "一"},
                                                            {DateTime{2003, 5, 7, 10, 0, 0}, "二"}}));
}

} // namespace
} // namespace qc
