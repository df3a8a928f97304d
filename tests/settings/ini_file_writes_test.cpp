// What a write reports and what it leaves: batches, the folder lock, links, leftovers, oversized files.
#include "settings/gb18030.h"
#include "settings/ini_file.h"
#include "support/fake_clock.h"
#include "support/held_folder.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

namespace qc {
namespace {

using test::readBytes;
using test::TempFolder;
using test::writeBytes;

// Counts every kind of entry directly inside the folder without recursing. Tests use it to show
// that a write left nothing beside the files they expect.
std::size_t entriesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// Applying the changes one WriteSetting at a time and all at once through WriteSettings must give
// byte-identical files. Matching ignores case, so "time"/"text1" finds "[Time]" and "TEXT1". The
// CR and LF inside the third value come back as two spaces.
TEST(IniBatch, StoresEveryKeyAsSingleWritesWouldInOneReplace) {
    TempFolder dir;
    // The GB18030 starting file has a comment, a padded key, a blank line and no final line break,
    // so both paths must handle each of these the same way.
    const std::string before = utf8ToGb("; 设置\r\n[Time]\r\n  TEXT1 = 45  \r\n\r\n[Lesson]\r\nINFO=1");
    writeBytes(dir / "single.ini", before);
    writeBytes(dir / "batch.ini", before);
    const std::vector<SettingChange> changes = {
        {"time", "text1", "40"},
        {"Time", "Old Time", "2003-5-6 8:30:00"},
        {"Lesson", "shangke", "上课\r\n了"},
        {"Plan", "Count", "3"},
        {"Time", "TEXT1", "50"}, // the later of two changes wins
        {SettingKey{"Plan", "TOP", "0"}, "1"},
    };
    for (const SettingChange& c : changes)
        ASSERT_TRUE(WriteSetting(dir / "single.ini", c.section, c.key, c.value));
    ASSERT_TRUE(WriteSettings(dir / "batch.ini", changes));
    EXPECT_EQ(readBytes(dir / "batch.ini"), readBytes(dir / "single.ini"));
    EXPECT_EQ(ReadSetting(dir / "batch.ini", "Lesson", "shangke", ""), "上课  了");
    // Only the two .ini files remain, so neither path left a temporary in the folder.
    EXPECT_EQ(entriesIn(dir.path()), 2u);
}

// A child process that keeps running until the test ends.
class Child {
public:
    // The child runs the work and leaves through _exit, so it never returns into the test
    // framework or runs the parent's exit handlers. The parent keeps only the pid.
    template <typename Work> explicit Child(Work work) : m_pid(fork()) {
        if (m_pid == 0) {
            work();
            _exit(0);
        }
    }
    // Killing and then reaping ends the child's endless loop when the test ends and leaves no
    // zombie process.
    ~Child() {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    // Copying is removed so that exactly one object kills and reaps each pid.
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

private:
    pid_t m_pid;
};

// The child keeps rewriting both keys with the same digit while the parent reads raw bytes. Any
// read where the two digits differ would be a half-written file. The loop ends after the parent
// has seen a's digit change 100 times.
TEST(IniBatch, AReaderNeverSeesHalfABatch) {
    TempFolder dir;
    auto file = dir / "ok.ini";
    // Seeding both keys first means the reader's first read already finds them.
    ASSERT_TRUE(WriteSettings(file, {{"Lesson", "a", "0"}, {"Lesson", "b", "0"}}));
    Child writer([&] {
        for (int i = 1;; ++i) {
            // Values cycle through 1 to 9 and then 0, so each value is one byte and successive
            // batches always differ, which is what lets the reader count changes.
            const std::string v = std::to_string(i % 10);
            (void)WriteSettings(file,
                                {{"Lesson", "a", v}, {"Lesson", "b", v}}); // the reader checks what it sees
        }
    });
    int changesSeen = 0;
    // last starts at the seeded '0', and each read whose digit differs from the previous read
    // counts as one change.
    for (char last = '0'; changesSeen < 100;) {
        const std::string text = readBytes(file);
        const std::size_t a = text.find("a="), b = text.find("b=");
        ASSERT_NE(b, std::string::npos) << text;
        ASSERT_EQ(text[a + 2], text[b + 2]) << text;
        changesSeen += text[a + 2] != last;
        last = text[a + 2];
    }
}

// The result says whether the value reached the file. Rewriting an unchanged value still counts as
// success, while a folder, a named pipe, a missing parent folder or an overlong name each give
// false.
TEST(IniWrite, ReportsWhetherTheValueWasStored) {
    TempFolder dir;
    EXPECT_TRUE(WriteSetting(dir / "ok.ini", "Time", "Option", "6"));
    EXPECT_TRUE(WriteSetting(dir / "ok.ini", "Time", "Option", "6")); // already so: nothing to replace
    std::filesystem::create_directory(dir / "folder.ini");
    EXPECT_FALSE(WriteSetting(dir / "folder.ini", "Time", "Option", "6"));
    ASSERT_EQ(mkfifo((dir / "pipe.ini").c_str(), 0600), 0);
    EXPECT_FALSE(WriteSettings(dir / "pipe.ini", {{"Time", "Option", "6"}}));
    EXPECT_FALSE(WriteSetting(dir / "missing" / "ok.ini", "Time", "Option", "6"));
    // The 254-byte name fits the usual 255-byte limit. A temporary of the form used in the
    // leftovers test, a dot in front and ".a1B2c3.tmp" behind, would need 266 bytes.
    EXPECT_FALSE(WriteSetting(dir / (std::string(250, 'n') + ".ini"), "Time", "Option",
                              "6")); // no room for the temporary
}

// While another holder keeps the folder lock, both writes still report success but leave the file
// untouched, and reads already return the kept values. storePendingSettings reports done only once
// it could store them.
TEST(IniWrite, AHeldFolderKeepsTheWriteReadableUntilTheFolderIsFree) {
    TempFolder dir;
    auto file = dir / "ok.ini";
    writeBytes(file, "[Time]\r\nOption=8\r\nText1=45\r\n");
    // For this object's lifetime the writes below try the folder lock once instead of waiting.
    test::WritesTryOnce asTheWindowDoes;
    test::HeldFolder other(dir.path());
    EXPECT_TRUE(WriteSetting(file, "Time", "Option", "6"));
    EXPECT_TRUE(WriteSettings(file, {{"Time", "Text1", "40"}, {"Plan", "Count", "3"}}));
    EXPECT_FALSE(storePendingSettings().done()); // still held: kept, not waited for
    EXPECT_EQ(readBytes(file), "[Time]\r\nOption=8\r\nText1=45\r\n");
    // The file still holds the old bytes here, so these values can only come from the kept writes.
    for (auto [section, key, value] :
         {std::tuple{"Time", "Option", "6"}, {"time", "TEXT1", "40"}, {"Plan", "Count", "3"}})
        EXPECT_EQ(ReadSetting(file, section, key, ""), value) << key;
    other.release();
    EXPECT_TRUE(storePendingSettings().done());
    // Text1 keeps its own spelling and place, while the new section is appended with CRLF line
    // ends.
    EXPECT_EQ(readBytes(file), "[Time]\r\nOption=6\r\nText1=40\r\n[Plan]\r\nCount=3\r\n");
    EXPECT_TRUE(storePendingSettings().done()); // nothing left
}

// The HeldFolder leaves scope before the third write, so that write finds the folder free. The
// kept 6 must land first and be overwritten by 7, and the kept Text1 is stored along the way.
TEST(IniWrite, AKeptWriteGoesBeforeALaterOneToTheFile) {
    TempFolder dir;
    auto file = dir / "ok.ini";
    test::WritesTryOnce asTheWindowDoes;
    {
        test::HeldFolder other(dir.path());
        EXPECT_TRUE(WriteSetting(file, "Time", "Option", "6"));
        EXPECT_TRUE(WriteSetting(file, "Time", "Text1", "40"));
    }
    EXPECT_TRUE(WriteSetting(file, "Time", "Option", "7"));
    EXPECT_EQ(readBytes(file), "[Time]\r\nOption=7\r\nText1=40\r\n");
}

// The wait allows 1000 ms by the fake clock, and each pause advances it 10 ms. After 100 pauses
// the clock has used the whole allowance, so the lock reports busy without a 101st pause.
TEST(FolderLock, WaitsAsLongAsItsClockSaysThenIsBusy) {
    TempFolder dir;
    test::HeldFolder other(dir.path());
    test::FakeClock clock;
    int pauses = 0;
    const LockWait wait{1000, &clock, [&] {
                            ++pauses;
                            clock.advanceMilliseconds(10);
                        }};
    EXPECT_TRUE(FolderLock(dir.path(), wait).busy());
    EXPECT_EQ(pauses, 100);
    EXPECT_TRUE(FolderLock(dir.path(), kTryOnce).busy());
    EXPECT_EQ(pauses, 100); // one try, no pause
    other.release();
    // Once the folder is free, the lock is taken and not reported busy.
    EXPECT_FALSE(FolderLock(dir.path(), wait).busy());
}

// Each process writes 40 distinct keys, one read-modify-write per key. Afterwards all 80 must read
// back, and the default "lost" marks any key that was overwritten away.
TEST(IniWrite, TwoProcessesWritingDifferentKeysLoseNothing) {
    TempFolder dir;
    auto file = dir / "ok.ini";
    constexpr int kKeys = 40;
    auto writeKeys = [&](const std::string& prefix) {
        for (int i = 0; i < kKeys; ++i)
            (void)WriteSetting(file, "Lesson", prefix + std::to_string(i),
                               std::to_string(i)); // the file is checked at the end
    };
    pid_t other = fork();
    if (other == 0) {
        writeKeys("child");
        _exit(0);
    }
    writeKeys("parent");
    // Waiting for the child ensures all its writes are finished before the file is checked.
    waitpid(other, nullptr, 0);
    for (const std::string prefix : {"child", "parent"})
        for (int i = 0; i < kKeys; ++i)
            EXPECT_EQ(ReadSetting(file, "Lesson", prefix + std::to_string(i), "lost"), std::to_string(i));
}

// Only names made of a dot, the file's name, a dot, six letters or digits and ".tmp" are removed.
// Each kept name breaks exactly one part of that pattern: other suffix, extra suffix, another
// file, no leading dot, or five characters.
TEST(IniWrite, AWriterRemovesTemporariesThatKilledWritersLeft) {
    TempFolder dir;
    writeBytes(dir / "ok.ini", "[A]\r\nk=1\r\n");
    for (const char* name : {".ok.ini.a1B2c3.tmp", ".ok.ini.Zz9Yy8.tmp"})
        writeBytes(dir / name, "[A]\r\nk=half");
    const std::vector<std::string> kept = {".ok.ini.backup", ".ok.ini.a1B2c3.tmp.old", ".Bell.ini.a1B2c3.tmp",
                                           "ok.ini.a1B2c3.tmp", ".ok.ini.a1B2c.tmp"};
    for (const std::string& name : kept)
        writeBytes(dir / name, "the user's");
    // The write itself removes the two matching leftovers.
    ASSERT_TRUE(WriteSetting(dir / "ok.ini", "A", "k", "2"));
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        left.insert(entry.path().filename().string());
    std::set<std::string> expected(kept.begin(), kept.end());
    expected.insert("ok.ini");
    EXPECT_EQ(left, expected);
}

// Each relative link target resolves from its own link's folder, so program/ok.ini leads through
// real/link.ini to real/deeper/shared.ini. The write must change only that final file and leave
// both links in place.
TEST(IniWrite, ALinkAtTheFileIsWrittenThrough) {
    TempFolder dir;
    std::filesystem::create_directories(dir / "real" / "deeper");
    writeBytes(dir / "real" / "deeper" / "shared.ini", "[A]\r\nk=1\r\n");
    std::filesystem::create_directory(dir / "program");
    std::filesystem::create_symlink("../real/link.ini", dir / "program" / "ok.ini");
    std::filesystem::create_symlink("deeper/shared.ini", dir / "real" / "link.ini"); // a chain of two
    ASSERT_TRUE(WriteSettings(dir / "program" / "ok.ini", {{"A", "k", "2"}, {"A", "j", "3"}}));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "program" / "ok.ini"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "real" / "link.ini"));
    EXPECT_EQ(readBytes(dir / "real" / "deeper" / "shared.ini"), "[A]\r\nk=2\r\nj=3\r\n");
    EXPECT_EQ(ReadSetting(dir / "program" / "ok.ini", "A", "j", ""), "3");
    // One entry in each folder means no temporary was left beside the link or beside the target.
    EXPECT_EQ(entriesIn(dir / "program"), 1u);
    EXPECT_EQ(entriesIn(dir / "real" / "deeper"), 1u);
}

// A link to a file that does not exist yet is kept, and its target is created beside it.
TEST(IniWrite, ALinkToAMissingFileCreatesItsTarget) {
    TempFolder dir;
    std::filesystem::create_symlink("target.ini", dir / "ok.ini");
    ASSERT_TRUE(WriteSetting(dir / "ok.ini", "A", "k", "1"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "ok.ini"));
    EXPECT_EQ(readBytes(dir / "target.ini"), "[A]\r\nk=1\r\n");
}

// A link pointing to itself gives the default on read and false on write, and it is not turned
// into a regular file.
TEST(IniWrite, ALinkLoopIsNeitherReadNorReplaced) {
    TempFolder dir;
    std::filesystem::create_symlink("ok.ini", dir / "ok.ini");
    EXPECT_EQ(ReadSetting(dir / "ok.ini", "A", "k", "def"), "def");
    EXPECT_FALSE(WriteSetting(dir / "ok.ini", "A", "k", "1"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "ok.ini"));
}

// A 100 MiB file counts as over the limit. It reads as empty, so the default 8 wins over the
// Option=6 at its head, and a write leaves its size and head untouched.
TEST(IniWrite, AFileOverTheLimitReadsAsEmptyAndIsNeverRewritten) {
    TempFolder dir;
    auto file = dir / "ok.ini";
    const std::string head = "[Time]\r\nOption=6\r\n";
    writeBytes(file, head);
    std::filesystem::resize_file(file, 100 * 1024 * 1024); // sparse: cheap to make
    EXPECT_EQ(ReadSetting(file, "Time", "Option", "8"), "8");
    EXPECT_FALSE(WriteSetting(file, "Time", "Option", "5"));
    EXPECT_EQ(std::filesystem::file_size(file), 100u * 1024 * 1024);
    // Only the head is read back, not the whole 100 MiB.
    std::string start(head.size(), '\0');
    std::ifstream(file, std::ios::binary).read(start.data(), static_cast<std::streamsize>(start.size()));
    EXPECT_EQ(start, head);
}

// The file is 9 + (limit - 20) + 2 bytes, which is the limit minus 9. Adding "more=" with 100
// letters and CRLF would add 107 bytes and go over, so it is refused. Adding "k=1" with CRLF adds
// 5 bytes, reaching the limit minus 4, and is stored.
TEST(IniWrite, AWriteThatWouldPassTheLimitIsRefused) {
    TempFolder dir;
    auto file = dir / "ok.ini";
    writeBytes(file, "[A]\r\nbig=" + std::string(kMaxSettingsFileBytes - 20, 'x') + "\r\n");
    const std::string before = readBytes(file);
    EXPECT_FALSE(WriteSetting(file, "A", "more", std::string(100, 'y')));
    EXPECT_EQ(readBytes(file), before);
    EXPECT_TRUE(WriteSetting(file, "A", "k", "1"));
}

} // namespace
} // namespace qc
