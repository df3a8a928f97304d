/*
 * Each test writes Calendar.dat lines through the shared fixture, sets the fake clock, calls
 * CheckReminders, then compares the prompts the recording popup showed with the lines left in the
 * file. A record is due only once the clock is past its moment. Due records show in file order and
 * leave the store; future, unparsable and blank lines stay in their order. Further tests cover
 * secondsToNextBeat, the store-changed callback, popups held open (each line leaves only when its
 * own popup closes), re-entrant checks, records appended meanwhile and a leftover work file.
 */
#include "reminder_fixture.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace qc {
namespace {

using test::ReminderFixture;

using Lines = std::vector<std::string>;

// One row of the table: name becomes the generated test's name, store is the file before the
// check, now is the clock, shown is the expected popup messages in order, and kept is the lines
// expected afterwards.
struct DueCase {
    const char* name;
    Lines store;
    DateTime now;
    Lines shown;
    Lines kept;
};

class DueCheck : public test::ReminderFixture, public ::testing::WithParamInterface<DueCase> {};

TEST_P(DueCheck, ShowsWhatIsDueInFileOrderAndKeepsTheRest) {
    const DueCase& c = GetParam();
    writeStore(c.store);
    clock.set(c.now);
    check.CheckReminders();
    EXPECT_EQ(popup.shown, c.shown);
    EXPECT_EQ(storeLines(), c.kept);
    for (const std::string& title : popup.titles)
        EXPECT_EQ(title, "") << "an empty title keeps the popup's own";
}

// The rows cover the due boundary. A record at 9:30:00 is not due at 9:30:00 but is at 9:30:01,
// and a day-only record at 0:00:00 fires one second after midnight. Only the first '%' splits
// moment from prompt, so "100% 完成%" shows whole. Slashes, two-digit fields and times without
// seconds parse. Lines without '%' or without a date stay where they are, and each copy of a
// duplicate fires.
INSTANTIATE_TEST_SUITE_P(
    Cases, DueCheck,
    ::testing::Values(
        DueCase{"NotDueAtItsOwnSecond",
                {"2003-5-6 9:30:00%交作业"},
                {2003, 5, 6, 9, 30, 0},
                {},
                {"2003-5-6 9:30:00%交作业"}},
        DueCase{"DueOneSecondLater", {"2003-5-6 9:30:00%交作业"}, {2003, 5, 6, 9, 30, 1}, {"交作业"}, {}},
        DueCase{"TodayAtMidnightFiresAtOnce",
                {"2003-5-6 0:00:00%报名截止"},
                {2003, 5, 6, 0, 0, 1},
                {"报名截止"},
                {}},
        DueCase{"TomorrowWaitsForMidnight",
                {"2003-5-7 0:00:00%明天"},
                {2003, 5, 6, 23, 59, 59},
                {},
                {"2003-5-7 0:00:00%明天"}},
        DueCase{"ThreeDueInFileOrderTheRestKeptInOrder",
                {"2003-5-6 9:00:00%一", "2003-5-8 8:00:00%后天", "2003-5-1 7:00:00%二",
                 "2003-5-7 8:00:00%明天", "2003-5-6 9:29:59%三"},
                {2003, 5, 6, 9, 30, 0},
                {"一", "二", "三"},
                {"2003-5-8 8:00:00%后天", "2003-5-7 8:00:00%明天"}},
        DueCase{"OnlyTheFirstPercentSeparates",
                {"2003-5-6 9:00:00%100% 完成%"},
                {2003, 5, 6, 9, 30, 0},
                {"100% 完成%"},
                {}},
        DueCase{"WindowsSlashesAndShortTimesRead",
                {"2003/5/6 8:30:00%旧文件", "2003/05/06 8:30%短"},
                {2003, 5, 6, 9, 30, 0},
                {"旧文件", "短"},
                {}},
        DueCase{"BadLinesAreKeptAndNeverFire",
                {"没有分隔符", "", "明天%不是日期", "2003-5-6 9:00:00%到了"},
                {2003, 5, 6, 9, 30, 0},
                {"到了"},
                {"没有分隔符", "", "明天%不是日期"}},
        DueCase{"TheSameRecordTwiceFiresTwice",
                {"2003-5-6 9:00:00%两次", "2003-5-6 9:00:00%两次"},
                {2003, 5, 6, 9, 30, 0},
                {"两次", "两次"},
                {}}),
    [](const ::testing::TestParamInfo<DueCase>& info) { return std::string(info.param.name); });

// The file gets a modification time of 1000000000 seconds. Three checks over a store with nothing
// due (even with a bad line in it) must leave that time and the bytes unchanged and create no work
// file.
TEST_F(ReminderFixture, NothingDueLeavesTheFileUntouched) {
    writeStore({"2003-5-7 9:30:00%明天", "坏行"});
    std::string before = test::readBytes(calendarFile(folder));
    struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, calendarFile(folder).c_str(), old, 0), 0);
    for (int tick = 0; tick < 3; ++tick) {
        check.CheckReminders();
        clock.advanceSeconds(1);
    }
    struct stat st {};
    ASSERT_EQ(::stat(calendarFile(folder).c_str(), &st), 0);
    EXPECT_EQ(st.st_mtim.tv_sec, 1000000000);
    EXPECT_EQ(test::readBytes(calendarFile(folder)), before);
    EXPECT_FALSE(std::filesystem::exists(calendarWorkFile(folder)));
}

// Resting in the tray, the window wakes for the first reminder still to come, a second after its
// moment, since a reminder falls due once its moment has passed.
TEST_F(ReminderFixture, SaysWhenTheNextReminderFallsDue) {
    check.CheckReminders();
    // With no store there is nothing to wake for, so there is no beat at all rather than a zero.
    EXPECT_EQ(check.secondsToNextBeat(), std::nullopt) << "no store";
    writeStore({"2003-5-7 8:00:00%明天", "坏行", "2003-5-6 9:45:00%交作业", "2003-5-6 9:00:00%过了"});
    check.CheckReminders();
    // At 9:30:00 the 9:00 record fires, and the bad line is ignored. The nearest future moment is
    // 9:45:00, due one second after it: 15*60+1 = 901 seconds.
    EXPECT_EQ(check.secondsToNextBeat(), 15 * 60 + 1);
    clock.set(DateTime{2003, 5, 6, 9, 45, 0});
    check.CheckReminders();
    // At 9:45:00 exactly the record is not yet due, so one second is left.
    EXPECT_EQ(check.secondsToNextBeat(), 1);
    clock.set(DateTime{2003, 5, 6, 9, 45, 1});
    check.CheckReminders();
    // At 9:45:01 that record has fired; tomorrow's 8:00:00 falls due at 8:00:01, which is 22 h 15
    // min away.
    EXPECT_EQ(check.secondsToNextBeat(), (22 * 60 + 15) * 60); // 8:00:01 tomorrow
}

// A record another window or program wrote since the last check moves the rest's wake-up too.
TEST_F(ReminderFixture, ARecordWrittenSinceTheLastCheckCounts) {
    check.CheckReminders();
    writeStore({"2003-5-6 9:31:00%交作业"});
    // No check runs after the write, yet the beat already counts the new 9:31:00 record: 60
    // seconds plus the one past its moment gives 61.
    EXPECT_EQ(check.secondsToNextBeat(), 61);
}

// A check never waits for a popup: a reminder due while an earlier one is still open is asked for
// at the first check after its moment and shows once that one closes; no record is asked for twice,
// and each line leaves the store only once its own popup has closed.
TEST_F(ReminderFixture, AReminderDueWhileAPopupIsOpenIsQueuedAtItsMomentAndShownOnce) {
    // holdOpen keeps each popup open, so its closed callback runs only at closeOldest; until then
    // no line may leave the file.
    popup.popups.holdOpen();
    int changes = 0;
    check.setOnStoreChanged([&] { ++changes; });
    writeStore({"2003-5-6 9:00:00%一", "2003-5-6 9:31:00%二", "2003-5-7 8:00:00%明天"});
    check.CheckReminders();
    EXPECT_EQ(popup.shown, Lines{"一"});
    // 一 is showing. 二 at 9:31:00 comes next: 61 seconds.
    EXPECT_EQ(check.secondsToNextBeat(), 61);
    clock.set(DateTime{2003, 5, 6, 9, 31, 0});
    check.CheckReminders();
    EXPECT_EQ(check.secondsToNextBeat(), 1);
    clock.advanceSeconds(1);
    // At 9:31:01 二 is due but not yet shown, so the beat is zero to ask for an immediate check.
    EXPECT_EQ(check.secondsToNextBeat(), 0) << "due and not yet asked for";
    check.CheckReminders();
    EXPECT_EQ(popup.shown, (Lines{"一", "二"}));
    // Both are now asked for, so the next moment is tomorrow's 8:00:01, 22 h 29 min after 9:31:01.
    EXPECT_EQ(check.secondsToNextBeat(), (22 * 60 + 29) * 60) << "8:00:01 tomorrow; both are asked for";
    for (int tick = 0; tick < 3; ++tick) {
        clock.advanceSeconds(1);
        check.CheckReminders();
    }
    EXPECT_EQ(popup.shown, (Lines{"一", "二"}));
    EXPECT_EQ(popup.popups.openCount(), 2u);
    // Later ticks ask for nothing again. Both popups still open means all three lines stay and no
    // change is reported.
    EXPECT_EQ(storeLines(), (Lines{"2003-5-6 9:00:00%一", "2003-5-6 9:31:00%二", "2003-5-7 8:00:00%明天"}));
    EXPECT_EQ(changes, 0);

    // Closing a popup removes its own line and fires the store-changed callback without any check
    // being run.
    popup.popups.closeOldest();
    EXPECT_EQ(storeLines(), (Lines{"2003-5-6 9:31:00%二", "2003-5-7 8:00:00%明天"}));
    EXPECT_EQ(changes, 1);
    check.CheckReminders();
    popup.popups.closeOldest();
    EXPECT_EQ(storeLines(), Lines{"2003-5-7 8:00:00%明天"});
    EXPECT_EQ(changes, 2);
    check.CheckReminders();
    EXPECT_EQ(popup.shown, (Lines{"一", "二"}));
    EXPECT_NE(check.secondsToNextBeat(), 0);
}

// The same record twice: both copies are asked for, and a copy still open keeps its line.
TEST_F(ReminderFixture, EachCopyOfARecordIsShownOnceAndLeavesWithItsOwnClose) {
    // Two identical lines: the second check must not ask again for the copy already open.
    popup.popups.holdOpen();
    writeStore({"2003-5-6 9:00:00%两次", "2003-5-6 9:00:00%两次"});
    check.CheckReminders();
    check.CheckReminders();
    EXPECT_EQ(popup.shown, (Lines{"两次", "两次"}));
    popup.popups.closeOldest();
    check.CheckReminders();
    EXPECT_EQ(popup.shown.size(), 2u);
    // One close removes only one of the two equal lines; the other waits for its own popup.
    EXPECT_EQ(storeLines(), Lines{"2003-5-6 9:00:00%两次"});
    popup.popups.closeOldest();
    EXPECT_TRUE(storeLines().empty());
}

// A missing store reads as empty, and a check does not create the file.
TEST_F(ReminderFixture, AMissingStoreIsEmptyAndStaysMissing) {
    check.CheckReminders();
    EXPECT_TRUE(popup.shown.empty());
    EXPECT_FALSE(std::filesystem::exists(calendarFile(folder)));
}

// An empty time with today's date stores 0:00:00, already past at 9:30, so the next check fires it
// while tomorrow's line stays.
TEST_F(ReminderFixture, ARecordSavedLaterIsSeenByTheNextCheck) {
    writeStore({"2003-5-7 9:30:00%明天"});
    check.CheckReminders();
    EXPECT_TRUE(SaveCalendarTime(folder, clock.now(), DateTime{}, "今天"));
    check.CheckReminders();
    EXPECT_EQ(popup.shown, Lines{"今天"});
    EXPECT_EQ(storeLines(), Lines{"2003-5-7 9:30:00%明天"});
}

// whileOpen runs inside showNotice for each popup. During the first one it appends a record that
// is already due. That check still shows only 一 and 二, its rewrite keeps the new line after 以后,
// and the next check shows it.
TEST_F(ReminderFixture, ARecordAppendedWhileAPopupIsOpenSurvives) {
    writeStore({"2003-5-6 9:00:00%一", "2003-5-6 9:10:00%二", "2003-5-9 9:00:00%以后"});
    popup.whileOpen = [&] {
        if (popup.shown.size() == 1) {
            EXPECT_TRUE(SaveCalendarTime(folder, DateTime{2003, 5, 6}, DateTime{}, "新加"));
        }
    };
    check.CheckReminders();
    EXPECT_EQ(popup.shown, (Lines{"一", "二"}));
    EXPECT_EQ(storeLines(), (Lines{"2003-5-9 9:00:00%以后", "2003-5-6 0:00:00%新加"}));
    check.CheckReminders();
    EXPECT_EQ(popup.shown, (Lines{"一", "二", "新加"}));
}

TEST_F(ReminderFixture, ARecordLeavesTheStoreOnlyAfterItsPopupClosed) {
    writeStore({"2003-5-6 9:00:00%一", "2003-5-6 9:10:00%二"});
    std::vector<Lines> seen;
    // A snapshot of the file is taken as each popup opens. The second popup already sees 一 gone,
    // so a line is removed before the next popup is shown.
    popup.whileOpen = [&] { seen.push_back(storeLines()); };
    check.CheckReminders();
    EXPECT_EQ(seen,
              (std::vector<Lines>{{"2003-5-6 9:00:00%一", "2003-5-6 9:10:00%二"}, {"2003-5-6 9:10:00%二"}}));
}

TEST_F(ReminderFixture, ATickWhileAPopupWaitsStartsNoSecondCheck) {
    writeStore({"2003-5-6 9:00:00%一", "2003-5-6 9:10:00%二"});
    // A check started from inside an open popup must not show anything a second time; each prompt
    // appears once and the store ends empty.
    popup.whileOpen = [&] { check.CheckReminders(); };
    check.CheckReminders();
    EXPECT_EQ(popup.shown, (Lines{"一", "二"}));
    EXPECT_TRUE(storeLines().empty());
}

TEST_F(ReminderFixture, TheStoreChangedCallIsMadeOnlyWhenRecordsFired) {
    int changes = 0;
    check.setOnStoreChanged([&] { ++changes; });
    writeStore({"2003-5-7 9:00:00%明天"});
    check.CheckReminders();
    EXPECT_EQ(changes, 0);
    // At midnight of May 8 the May 7 9:00 record is past, so this check fires it and reports one
    // change; the earlier check fired nothing and reported none.
    clock.set(DateTime{2003, 5, 8});
    check.CheckReminders();
    EXPECT_EQ(changes, 1);
}

TEST_F(ReminderFixture, ALeftoverWorkFileIsDiscardedWhenTheStoreExists) {
    writeStore({"2003-5-6 9:00:00%真的"});
    // A half-written work file beside an existing store is thrown away, so its 半截 record never
    // shows.
    test::writeBytes(calendarWorkFile(folder), utf8ToGb("2003-5-6 9:00:00%半截\r\n"));
    check.CheckReminders();
    EXPECT_EQ(popup.shown, Lines{"真的"});
    EXPECT_FALSE(std::filesystem::exists(calendarWorkFile(folder)));
}

TEST_F(ReminderFixture, ALeftoverWorkFileBecomesTheStoreWhenTheStoreIsMissing) {
    // With no store, the work file's contents become the store: its due record fires and the
    // future one stays.
    test::writeBytes(calendarWorkFile(folder),
                     utf8ToGb("2003-5-6 9:00:00%留下的\r\n2003-5-9 9:00:00%以后\r\n"));
    check.CheckReminders();
    EXPECT_EQ(popup.shown, Lines{"留下的"});
    EXPECT_EQ(storeLines(), Lines{"2003-5-9 9:00:00%以后"});
    EXPECT_FALSE(std::filesystem::exists(calendarWorkFile(folder)));
}

} // namespace
} // namespace qc
