/*
 * Tests CountingCompanion, which counts whole minutes of a monotonic seconds value through begin,
 * tick and end. It keeps the running count under TimeS in ok.ini and writes a session mark each
 * minute holding start, last minute, minutes and an optional Record.dat size. On end, or at the
 * next begin after a session was cut short, the session becomes one GB18030 line in Record.dat and
 * the mark goes; a mark whose line is already stored is not added twice. Further tests cover
 * OnOff, in-place mark rewrites, broken or non-regular stores, a full disk, and failures written
 * to the log.
 */
#include "countdown/countdown_keys.h"
#include "countdown/counting_companion.h"
#include "settings/atomic_file.h"
#include "settings/gb18030.h"
#include "settings/ini_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <iostream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>

namespace qc {
namespace {

class CompanionTest : public ::testing::Test {
protected:
    // count() reads the TimeS key, and record() turns Record.dat from GB18030 into UTF-8 for
    // comparison.
    std::string count() const { return ReadSetting(folder.okIni(), countdownkeys::kTimeS); }
    std::string record() const { return gbToUtf8(test::readBytes(dir / "Record.dat")); }

    test::TempFolder dir;
    // Members are built in declaration order, so folder and companion are created after dir
    // exists.
    ProgramFolder folder{dir.path()};
    CountingCompanion companion{folder};
    const DateTime start{2026, 12, 14, 8, 2, 10};
};

TEST(RecordLine, StatesStartEndAndMinutesInChinese) {
    // The minutes are given, not computed; the hour is unpadded, minutes and seconds take two
    // digits, and two spaces precede 共.
    EXPECT_EQ(recordLine({{2026, 12, 14, 8, 2, 10}, {2026, 12, 14, 11, 47, 40}, 225}),
              "2026-12-14 8:02:10 至 2026-12-14 11:47:40  共 225 分钟");
}

TEST_F(CompanionTest, CountsWholeMinutesOfTheMonotonicClockAndEndsWithOneLine) {
    EXPECT_TRUE(WriteSetting(folder.okIni(), countdownkeys::kTimeS, "300")); // the last session's count
    // begin takes wall time and a monotonic seconds value, here 1000, and resets the count to 0.
    ASSERT_TRUE(companion.begin(start, 1000));
    EXPECT_EQ(count(), "0");
    // 59 monotonic seconds are not yet a minute; 60 are.
    EXPECT_TRUE(companion.tick(addSeconds(start, 59), 1059));
    EXPECT_EQ(count(), "0");
    EXPECT_TRUE(companion.tick(addSeconds(start, 60), 1060));
    EXPECT_EQ(count(), "1");
    // An hour asleep: the wall clock moves, the monotonic count does not.
    EXPECT_TRUE(companion.tick(addSeconds(start, 3600 + 150), 1150));
    // 1150 − 1000 = 150 s gives two whole minutes, however far the wall clock moved.
    EXPECT_EQ(count(), "2");
    companion.end(addSeconds(start, 3600 + 200), 1200);
    // The line takes end's wall time, 9:05:30, but its minutes from monotonic 1200 − 1000 = 200 s,
    // truncated to 3.
    EXPECT_EQ(record(), "2026-12-14 8:02:10 至 2026-12-14 9:05:30  共 3 分钟\r\n");
    // A normal end removes the mark, so nothing is replayed at the next begin.
    EXPECT_FALSE(std::filesystem::exists(sessionMarkFile(folder)));
}

TEST_F(CompanionTest, OnOffOneEndsTheSessionWithItsLineAndResetsTheCount) {
    ASSERT_TRUE(companion.begin(start, 0));
    companion.tick(addSeconds(start, 125), 125);
    EXPECT_TRUE(WriteSetting(folder.okIni(), countdownkeys::kOnOff, "1"));
    // OnOff set to 1 between ticks makes the next tick end the session: it returns false, resets
    // the count and writes a line with that tick's time and 130 s truncated to 2 minutes.
    EXPECT_FALSE(companion.tick(addSeconds(start, 130), 130));
    EXPECT_EQ(count(), "0");
    EXPECT_EQ(record(), "2026-12-14 8:02:10 至 2026-12-14 8:04:20  共 2 分钟\r\n");
}

TEST_F(CompanionTest, DoesNotCountWhileCountingIsOff) {
    EXPECT_TRUE(WriteSetting(folder.okIni(), countdownkeys::kOnOff, "1"));
    // With OnOff already 1, begin returns false and writes neither the count nor Record.dat.
    EXPECT_FALSE(companion.begin(start, 0));
    EXPECT_EQ(ReadSetting(folder.okIni(), "Time", "TimeS", "absent"), "absent");
    EXPECT_FALSE(std::filesystem::exists(dir / "Record.dat"));
}

TEST_F(CompanionTest, ASessionCutShortIsWrittenFromItsLastMinuteAtTheNextStart) {
    test::writeBytes(dir / "Record.dat", utf8ToGb("早先的一行\r\n"));
    ASSERT_TRUE(companion.begin(start, 0));
    companion.tick(addSeconds(start, 13500), 13500);
    // The last whole minute, 13500 s or 225 minutes, wrote the mark; this tick 30 s later writes
    // none, so the replayed line ends at start plus 225 minutes.
    companion.tick(addSeconds(start, 13530), 13530); // power lost before the next minute

    CountingCompanion next(folder);
    // The new begin appends the earlier session's line after the existing text, then writes a
    // fresh mark with start and last minute at its own start and 0 minutes.
    ASSERT_TRUE(next.begin({2026, 12, 14, 14, 0, 0}, 5));
    EXPECT_EQ(record(), "早先的一行\r\n2026-12-14 8:02:10 至 2026-12-14 11:47:10  共 225 分钟\r\n");
    EXPECT_EQ(loadSessionMark(folder), (SessionMark{{2026, 12, 14, 14, 0, 0}, {2026, 12, 14, 14, 0, 0}, 0}));
}

TEST_F(CompanionTest, ABrokenMarkIsDroppedWithoutALine) {
    // The second line is not a date-time, so begin drops the mark without writing a line.
    test::writeBytes(sessionMarkFile(folder), "2026-12-14 8:02:10\nkaputt\n-3\n");
    ASSERT_TRUE(companion.begin(start, 0));
    EXPECT_FALSE(std::filesystem::exists(dir / "Record.dat"));
}

TEST_F(CompanionTest, TheEndWritesTheCountBesideTheLine) {
    ASSERT_TRUE(companion.begin(start, 0));
    companion.tick(addSeconds(start, 59), 59);
    companion.end(addSeconds(start, 125), 125);
    EXPECT_EQ(count(), "2");
    EXPECT_EQ(record(), "2026-12-14 8:02:10 至 2026-12-14 8:04:15  共 2 分钟\r\n");
}

// A kill after the line was added but before its mark went: the mark says where the line went.
TEST_F(CompanionTest, ALineAlreadyStoredFromItsMarkIsNotAddedAgain) {
    const SessionMark cut{start, addSeconds(start, 120), 2, std::nullopt};
    test::writeBytes(dir / "Record.dat", utf8ToGb("早先的一行\r\n"));
    const long long before = static_cast<long long>(std::filesystem::file_size(dir / "Record.dat"));
    // The fourth field is Record.dat's size before the line was added; the file already holds the
    // line past that size, so begin adds nothing.
    test::writeBytes(sessionMarkFile(folder),
                     "2026-12-14 8:02:10\n2026-12-14 8:04:10\n2\n" + std::to_string(before) + "\n");
    test::writeBytes(dir / "Record.dat", utf8ToGb("早先的一行\r\n" + recordLine(cut) + "\r\n"));

    ASSERT_TRUE(companion.begin({2026, 12, 14, 14, 0, 0}, 0));
    EXPECT_EQ(record(), "早先的一行\r\n" + recordLine(cut) + "\r\n");
}

TEST_F(CompanionTest, AMarkWhoseLineWasNotYetAddedIsAddedOnce) {
    test::writeBytes(dir / "Record.dat", utf8ToGb("早先的一行\r\n"));
    // The same kind of mark, but Record.dat is still exactly the recorded size, so the line is
    // added once.
    test::writeBytes(sessionMarkFile(folder),
                     "2026-12-14 8:02:10\n2026-12-14 8:04:10\n2\n" +
                         std::to_string(std::filesystem::file_size(dir / "Record.dat")) + "\n");
    ASSERT_TRUE(companion.begin({2026, 12, 14, 14, 0, 0}, 0));
    EXPECT_EQ(record(), "早先的一行\r\n2026-12-14 8:02:10 至 2026-12-14 8:04:10  共 2 分钟\r\n");
}

// Each later minute's mark is written over the one before: the file keeps its inode, whatever the
// hour and the count grew to.
TEST_F(CompanionTest, EachMinutesMarkIsWrittenInPlace) {
    ASSERT_TRUE(companion.begin(start, 0));
    // A missing mark yields a default FileStamp, and the check below expects a real inode.
    const auto inodeOf = [&] { return stampOf(sessionMarkFile(folder)).value_or(FileStamp{}).inode; };
    companion.tick(addSeconds(start, 60), 60);
    const ino_t first = inodeOf();
    ASSERT_NE(first, 0U);
    // The count grows from 2 to 602 minutes and the hour reaches two digits, yet the mark keeps
    // its inode and reads back whole each time.
    for (long long elapsed : {120, 600, 7200, 36000 + 120}) {
        ASSERT_TRUE(companion.tick(addSeconds(start, elapsed), elapsed));
        EXPECT_EQ(inodeOf(), first) << elapsed;
        EXPECT_EQ(loadSessionMark(folder),
                  (SessionMark{start, addSeconds(start, elapsed), elapsed / 60, std::nullopt}))
            << elapsed;
    }
}

// Whatever took the mark's place between two minutes, the next minute's mark is whole again.
TEST_F(CompanionTest, AMarkGoneOrOfAnotherLengthIsReplacedAtTheNextMinute) {
    // Each case changes the mark between minute 1 and minute 2: removed, shortened, lengthened, or
    // replaced by a symbolic link to the moved file.
    const std::vector<std::pair<const char*, std::function<void(const std::filesystem::path&)>>> cases{
        {"removed", [](const auto& p) { std::filesystem::remove(p); }},
        {"shorter", [](const auto& p) { test::writeBytes(p, "2026-1-1 0:00:00\n"); }},
        {"longer", [](const auto& p) { test::writeBytes(p, std::string(200, '9')); }},
        {"a link",
         [](const auto& p) {
             std::filesystem::rename(p, p.string() + ".kept");
             std::filesystem::create_symlink(p.string() + ".kept", p);
         }},
    };
    for (const auto& [name, change] : cases) {
        // A fresh folder per case, so no case sees another's mark.
        test::TempFolder other;
        const ProgramFolder place(other.path());
        CountingCompanion counting(place);
        ASSERT_TRUE(counting.begin(start, 0));
        counting.tick(addSeconds(start, 60), 60);
        change(sessionMarkFile(place));
        counting.tick(addSeconds(start, 120), 120);
        EXPECT_EQ(loadSessionMark(place), (SessionMark{start, addSeconds(start, 120), 2, std::nullopt}))
            << name;
    }
}

// A mark left by an earlier version (unpadded) is read as one of this version.
TEST(SessionMarkFile, MarksOfBothShapesAreRead) {
    const SessionMark expected{{2026, 12, 14, 8, 2, 10}, {2026, 12, 14, 11, 47, 10}, 225, 4096};
    // One text is unpadded, the other has a zero-padded hour and a ten-digit count; both must give
    // the same mark.
    for (const char* text : {"2026-12-14 8:02:10\n2026-12-14 11:47:10\n225\n4096\n",
                             "2026-12-14 08:02:10\n2026-12-14 11:47:10\n0000000225\n4096\n"}) {
        test::TempFolder dir;
        const ProgramFolder folder(dir.path());
        test::writeBytes(sessionMarkFile(folder), text);
        EXPECT_EQ(loadSessionMark(folder), expected) << text;
    }
}

TEST_F(CompanionTest, StaleTemporariesOfTheMarkAreRemovedAtTheStart) {
    for (const char* name : {".Record.session.a1B2c3.tmp", ".Record.session.zzzzzz.tmp"})
        test::writeBytes(dir / name, "half");
    test::writeBytes(dir / ".ok.ini.keepme.tmp.other", "not a temporary of the mark");
    ASSERT_TRUE(companion.begin(start, 0));
    EXPECT_FALSE(std::filesystem::exists(dir / ".Record.session.a1B2c3.tmp"));
    EXPECT_FALSE(std::filesystem::exists(dir / ".Record.session.zzzzzz.tmp"));
    EXPECT_TRUE(std::filesystem::exists(dir / ".ok.ini.keepme.tmp.other"));
}

// A full disk: Record.dat cannot grow. The session stays in its mark until its line is stored.
TEST_F(CompanionTest, AFailedAppendKeepsTheMarkUntilTheLineIsStored) {
    // Record.dat starts at exactly 4096 bytes, the size limit set below, so appending any line
    // fails.
    test::writeBytes(dir / "Record.dat", std::string(4096, 'x'));
    ASSERT_TRUE(companion.begin(start, 0));
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the test
    // process.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = old;
    full.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &full);
    companion.end(addSeconds(start, 180), 180);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(std::filesystem::file_size(dir / "Record.dat"), 4096U);
    ASSERT_TRUE(loadSessionMark(folder));
    // 180 s give 3 minutes, kept in the mark because the line could not be stored.
    EXPECT_EQ(loadSessionMark(folder)->minutes, 3);

    CountingCompanion next(folder);
    ASSERT_TRUE(next.begin({2026, 12, 14, 14, 0, 0}, 0));
    // With the limit lifted, the next begin appends the waiting line after the 4096 bytes.
    EXPECT_EQ(record(), std::string(4096, 'x') + "2026-12-14 8:02:10 至 2026-12-14 8:05:10  共 3 分钟\r\n");
}

// Anything but a regular file where a store belongs is reported and left as it is, at once.
TEST_F(CompanionTest, NoStoreButARegularFileIsOpened) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        std::filesystem::file_type type;
    };
    // A FIFO or a folder at Record.dat, and a FIFO at Record.session; each must still be of the
    // same type after begin and end.
    const std::vector<Case> cases{
        {"Record.dat", [](const auto& p) { ::mkfifo(p.c_str(), 0600); }, std::filesystem::file_type::fifo},
        {"Record.dat", [](const auto& p) { std::filesystem::create_directory(p); },
         std::filesystem::file_type::directory},
        {"Record.session", [](const auto& p) { ::mkfifo(p.c_str(), 0600); },
         std::filesystem::file_type::fifo},
    };
    for (const Case& c : cases) {
        test::TempFolder other;
        const ProgramFolder place(other.path());
        c.make(other / c.name);
        CountingCompanion counting(place);
        counting.begin(start, 0);
        counting.end(addSeconds(start, 60), 60);
        EXPECT_EQ(std::filesystem::status(other / c.name).type(), c.type) << c.name;
        // When Record.dat is no regular file the line cannot be stored, so the mark stays for a
        // later begin.
        if (std::string(c.name) == "Record.dat") {
            EXPECT_TRUE(loadSessionMark(place)) << "the session waits in its mark";
        }
    }
}

// Without a window, a count that cannot be stored is told to the session's log; counting goes on.
TEST_F(CompanionTest, ACountThatCannotBeStoredGoesToTheLog) {
    // A folder where ok.ini belongs makes the count unstorable; begin still returns true and
    // writes one log line.
    std::filesystem::create_directory(folder.okIni());
    std::ostringstream log;
    // std::cerr is redirected into log and restored straight after begin, so only that call's
    // output is caught.
    std::streambuf* const kept = std::cerr.rdbuf(log.rdbuf());
    const bool counting = companion.begin(start, 0);
    std::cerr.rdbuf(kept);
    EXPECT_TRUE(counting);
    EXPECT_EQ(log.str(), "dll: 无法保存设置文件：" + folder.okIni().string() + "\n");
}

// The minute's mark cannot be stored (a folder in its place): the session's log says so, counting
// goes on, and the next minute stores it.
TEST_F(CompanionTest, AMarkThatCannotBeStoredGoesToTheLogAndIsTriedTheNextMinute) {
    ASSERT_TRUE(companion.begin(start, 0));
    const std::filesystem::path mark = sessionMarkFile(folder);
    std::filesystem::remove(mark);
    std::filesystem::create_directory(mark);
    std::ostringstream log;
    std::streambuf* const kept = std::cerr.rdbuf(log.rdbuf());
    const bool counting = companion.tick(addSeconds(start, 60), 60);
    std::cerr.rdbuf(kept);
    EXPECT_TRUE(counting);
    EXPECT_EQ(count(), "1");
    // The tick logs two lines, one that the path is no regular file and one that it could not be
    // saved, yet the count still moves to 1.
    EXPECT_EQ(log.str(), "dll: " + mark.string() + "：不是普通文件，未写入。\ndll: 无法保存文件：" +
                             mark.string() + "\n");
    std::filesystem::remove(mark);
    // With the folder gone, the next minute's tick stores the mark again with 2 minutes.
    EXPECT_TRUE(companion.tick(addSeconds(start, 120), 120));
    ASSERT_TRUE(loadSessionMark(folder));
    EXPECT_EQ(loadSessionMark(folder)->minutes, 2);
}

} // namespace
} // namespace qc
