/*
 * Tests StudyLog, which writes day events and lessons into an SQLite file, together with
 * readStudyLog and startNewStudyLog. The fixture gives each test a fresh folder with a StudyLog.db
 * path in it; the tests write through StudyLog, then check the file with plain SQL from
 * log_fixture.h or read it back with readStudyLog. The cases cover the schema version and WAL mode
 * of a new file, a resumed day merged into one, writes queued while another connection holds the
 * lock, paths that are not a database or not a regular file, a newer schema, and setting an old
 * log aside all or nothing.
 */
#include "history/stats_view.h"
#include "history/study_log.h"
#include "log_fixture.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include <sys/stat.h>

namespace qc {
namespace {

using test::eventsOf;
using test::lessonsOf;
using test::rowsOf;

const DateTime kDay{2003, 5, 6, 8, 0, 0};

// Lesson n starts (n - 1) × 55 minutes after kDay, so lesson 2 starts at 08:55.
LoggedLesson lesson(long long n, long long seconds, std::string subject = "") {
    return {kDay, n, addSeconds(kDay, (n - 1) * 55 * 60), seconds, std::move(subject)};
}

class StudyLogTest : public ::testing::Test {
protected:
    test::TempFolder dir;
    std::filesystem::path file = dir / "StudyLog.db";
};

TEST_F(StudyLogTest, ANewFileGetsTheSchemaInWalMode) {
    StudyLog log(file);
    EXPECT_TRUE(log.record(DayEntry{DayEvent::Started, kDay, kDay}, {}));
    EXPECT_EQ(rowsOf(file, "PRAGMA user_version", 1), std::vector<std::string>{"4"});
    EXPECT_EQ(rowsOf(file, "PRAGMA journal_mode", 1), std::vector<std::string>{"wal"});
    EXPECT_EQ(eventsOf(file), std::vector<std::string>{"2003-05-06 08:00:00|started|2003-05-06 08:00:00"});
}

TEST_F(StudyLogTest, ADayResumedIsOneDayWithALessonKeepingItsLongestTime) {
    {
        // This StudyLog closes at the end of the block, before afterRestart opens the same file.
        StudyLog log(file);
        EXPECT_TRUE(log.record(DayEntry{DayEvent::Started, kDay, kDay}, {}));
        EXPECT_TRUE(
            log.record(DayEntry{DayEvent::Paused, kDay, addSeconds(kDay, 600)}, {lesson(1, 600, "语文")}));
    }
    StudyLog afterRestart(file);
    // A Resumed entry with the same day start goes into the existing day row; lesson 1 grows from
    // 600 s to 2700 s and keeps 语文, although the new record gives it no subject.
    EXPECT_TRUE(afterRestart.record(DayEntry{DayEvent::Resumed, kDay, addSeconds(kDay, 5000)},
                                    {lesson(1, 2700), lesson(2, 5)}));
    EXPECT_TRUE(afterRestart.record(std::nullopt, {lesson(1, 100)})); // a clock set back shortens nothing
    EXPECT_EQ(rowsOf(file, "SELECT count(*) FROM days", 1), std::vector<std::string>{"1"});
    EXPECT_EQ(lessonsOf(file), (std::vector<std::string>{
                                   "2003-05-06 08:00:00|1|2003-05-06|2003-05-06 08:00:00|2700|语文",
                                   "2003-05-06 08:00:00|2|2003-05-06|2003-05-06 08:55:00|5|",
                               }));
    // The three events are Started, Paused and Resumed; a record with nullopt adds no event.
    EXPECT_EQ(eventsOf(file).size(), 3u);
    const long long day = dayNumber(2003, 5, 6);
    // The second lesson's start, 3300 s after kDay, is the 08:55 of the SQL rows above.
    EXPECT_EQ(readStudyLog(file).lessons, (std::vector<LessonRow>{{day, 2700, "语文", 1, kDay},
                                                                  {day, 5, "", 2, addSeconds(kDay, 3300)}}));
}

TEST_F(StudyLogTest, AWriteToALockedFileWaitsForTheNextEvent) {
    StudyLog log(file);
    EXPECT_TRUE(log.record(DayEntry{DayEvent::Started, kDay, kDay}, {}));
    {
        // BEGIN IMMEDIATE holds the write lock until this connection closes at the end of the
        // block, so the record fails and its lesson waits in the queue.
        SqliteDb other(file, SqliteDb::Mode::ReadWrite);
        ASSERT_TRUE(other.exec("BEGIN IMMEDIATE"));
        EXPECT_FALSE(log.record(std::nullopt, {lesson(1, 2700)}));
        EXPECT_EQ(log.queued(), 1u);
    }
    // With the lock gone, the next record writes the queued lesson along with its own, and the
    // queue is empty again.
    EXPECT_TRUE(log.record(DayEntry{DayEvent::Ended, kDay, addSeconds(kDay, 3000)}, {lesson(2, 60)}));
    EXPECT_EQ(log.queued(), 0u);
    EXPECT_EQ(lessonsOf(file).size(), 2u);
}

TEST_F(StudyLogTest, AFileThatIsNoDatabaseIsReportedAndLeftAsItIs) {
    test::writeBytes(file, "not a database, but somebody's notes");
    StudyLog log(file);
    EXPECT_FALSE(log.record(DayEntry{DayEvent::Started, kDay, kDay}, {lesson(1, 60)}));
    // The failed record must not rewrite or truncate a file that is not a database.
    EXPECT_EQ(test::readBytes(file), "not a database, but somebody's notes");
    EXPECT_EQ(readStudyLog(file).state, LogContents::State::Unreadable);
}

// Opening a FIFO for reading waits for a writer: only a regular file is ever handed to SQLite.
TEST_F(StudyLogTest, SomethingOtherThanAFileIsReportedAndLeftAsItIs) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        fs::file_type type;
    };
    // The symlink points at a character device; fs::status follows links, so the expected type is
    // character.
    const Case cases[] = {
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, fs::file_type::fifo},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, fs::file_type::directory},
        {"device", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }, fs::file_type::character},
    };
    for (const Case& c : cases) {
        test::TempFolder here;
        const fs::path db = here / "StudyLog.db";
        c.make(db);
        StudyLog log(db);
        EXPECT_FALSE(log.record(DayEntry{DayEvent::Started, kDay, kDay}, {lesson(1, 60)})) << c.what;
        EXPECT_EQ(readStudyLog(db).state, LogContents::State::Unreadable) << c.what;
        EXPECT_EQ(fs::status(db).type(), c.type) << c.what;
        // No -wal file appears beside the path, so SQLite never opened it.
        EXPECT_FALSE(fs::exists(here / "StudyLog.db-wal")) << c.what;
    }
}

TEST_F(StudyLogTest, ALogOfANewerVersionIsNeitherWrittenNorRead) {
    {
        SqliteDb newer(file, SqliteDb::Mode::ReadWrite);
        // user_version 7 is above the 4 a new log gets, so the file reads as Newer and keeps its
        // version.
        newer.exec("PRAGMA user_version = 7");
    }
    StudyLog log(file);
    EXPECT_FALSE(log.record(DayEntry{DayEvent::Started, kDay, kDay}, {}));
    EXPECT_EQ(readStudyLog(file).state, LogContents::State::Newer);
    EXPECT_EQ(rowsOf(file, "PRAGMA user_version", 1), std::vector<std::string>{"7"});
}

TEST_F(StudyLogTest, ANewLogSetsTheOldFileAsideWithItsWalAndNeverOverAnother) {
    const DateTime today{2003, 5, 14, 20, 0, 0};
    test::writeBytes(file, "first");
    test::writeBytes(dir / "StudyLog.db-wal", "its wal");
    // The old file and its WAL move to a name carrying today's date, and the path then reads as a
    // Ready log.
    EXPECT_EQ(startNewStudyLog(file, today), dir / "StudyLog-2003-05-14.db");
    EXPECT_EQ(test::readBytes(dir / "StudyLog-2003-05-14.db-wal"), "its wal");
    EXPECT_EQ(readStudyLog(file).state, LogContents::State::Ready);
    {
        StudyLog log(file);
        ASSERT_TRUE(log.record(DayEntry{DayEvent::Started, kDay, kDay}, {lesson(1, 60)}));
    }
    // A second set-aside on the same day gets the suffix -2 rather than overwriting the first.
    EXPECT_EQ(startNewStudyLog(file, today), dir / "StudyLog-2003-05-14-2.db");
    EXPECT_EQ(test::readBytes(dir / "StudyLog-2003-05-14.db"), "first");
    EXPECT_EQ(readStudyLog(dir / "StudyLog-2003-05-14-2.db").lessons.size(), 1u);
    EXPECT_TRUE(readStudyLog(file).lessons.empty());
}

// All or nothing: when the new log cannot be made (a full disk, here a file-size limit), the old
// file and its WAL stay where they were, nothing else is left, and the message says so.
TEST_F(StudyLogTest, ANewLogThatCannotBeMadeLeavesTheOldFileInPlace) {
    test::writeBytes(file, "damaged");
    test::writeBytes(dir / "StudyLog.db-wal", "its wal");
    // A 1024-byte file-size limit keeps the new log from being written; storeFailed checks the
    // status that the limited run reports.
    const int status = test::statusOfLimitedStore(1024, [&] {
        return startNewStudyLog(file, {2003, 5, 14, 20, 0, 0}).has_value();
    });
    EXPECT_TRUE(test::storeFailed(status)) << status;
    std::map<std::string, std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        left[entry.path().filename().string()] = test::readBytes(entry.path());
    EXPECT_EQ(left, (std::map<std::string, std::string>{{"StudyLog.db", "damaged"},
                                                        {"StudyLog.db-wal", "its wal"}}));
    // restartText given no set-aside path says the original file was left unchanged and names it.
    EXPECT_EQ(restartText(std::nullopt, file),
              "无法重新开始记录，原来的学习记录文件没有改动：" + file.string());
}

TEST_F(StudyLogTest, AMissingFileIsAnEmptyLog) {
    const auto contents = readStudyLog(file);
    EXPECT_EQ(contents.state, LogContents::State::Ready);
    EXPECT_TRUE(contents.lessons.empty());
    // Reading a missing log never creates the file.
    EXPECT_FALSE(std::filesystem::exists(file));
}

} // namespace
} // namespace qc
