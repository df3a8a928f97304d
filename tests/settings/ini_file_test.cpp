/*
 * Checks that reading and writing INI settings follows the Windows profile functions on GB-encoded
 * files. Reads match sections and keys without regard to case, trim blanks and one pair of
 * matching quotes, cut values at 255 bytes without splitting a character, and fall back to the
 * given default. Writes change only the target line, add keys and sections in place, and keep
 * every other byte. Forked children and file-system tricks check the failure cases: a full disk,
 * an unreadable file, a writer killed mid-write, and a pipe where the file should be; in each, the
 * old file is left whole or is replaced whole.
 */
#include "settings/gb18030.h"
#include "settings/ini_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qc {
namespace {

using test::readBytes;
using test::TempFolder;
using test::writeBytes;

// A file as the Windows profile functions leave it: GBK bytes, CR LF, a key with a blank.
std::string windowsFile() {
    // Includes a comment line, blanks around a key and its value, an empty value, quoted and
    // half-quoted values, keys repeated in different case, and a second section whose name differs
    // only in case.
    return utf8ToGb("; 晴窗书院\r\n"
                    "[Time]\r\n"
                    "TEXT1=45\r\n"
                    "Old Time=2003-5-6 8:30:00\r\n"
                    "  Option = 8  \r\n"
                    "\r\n"
                    "[Lesson]\r\n"
                    "shangke=上课了，请安静！\r\n"
                    "INFO=\r\n"
                    "quoted=\"  blanks kept  \"\r\n"
                    "single='x'\r\n"
                    "half=\"x\r\n"
                    "dup=first\r\n"
                    "DUP=second\r\n"
                    "[time]\r\n"
                    "TEXT2=99\r\n");
}

struct ReadCase {
    const char* section;
    const char* key;
    const char* expected;
};

class IniRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniRead, ReadsAsTheProfileFunctionsDo) {
    TempFolder dir;
    writeBytes(dir / "ok.ini", windowsFile());
    const ReadCase& c = GetParam();
    EXPECT_EQ(ReadSetting(dir / "ok.ini", c.section, c.key, "DEF"), c.expected);
}

// Worked cases: "TIME"/"text1" finds TEXT1; "  Option = 8  " reads as 8; a paired quote is
// stripped but the lone quote in "half" is kept; "dup" gives the first of the two; and a comment
// line is never a key.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniRead,
    ::testing::Values(ReadCase{"Time", "TEXT1", "45"}, ReadCase{"TIME", "text1", "45"},
                      ReadCase{"Time", "Old Time", "2003-5-6 8:30:00"}, ReadCase{"Time", "Option", "8"},
                      ReadCase{"Lesson", "shangke", "上课了，请安静！"}, ReadCase{"Lesson", "INFO", ""},
                      ReadCase{"Lesson", "quoted", "  blanks kept  "}, ReadCase{"Lesson", "single", "x"},
                      ReadCase{"Lesson", "half", "\"x"}, ReadCase{"Lesson", "dup", "first"},
                      ReadCase{"Time", "TEXT2", "DEF"}, // only the first [Time] is searched
                      ReadCase{"Time", "missing", "DEF"}, ReadCase{"Nope", "TEXT1", "DEF"},
                      ReadCase{"Time", "; 晴窗书院", "DEF"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// A number key falls back only when the key is missing: a present value, even an empty one, is
// read by the number rule.
TEST(IniFile, NumberKeysFallBackOnlyWhenMissing) {
    TempFolder dir;
    writeBytes(dir / "ok.ini", windowsFile());
    struct Case {
        const char* section;
        const char* key;
        long long expected;
    } cases[] = {{"Time", "TEXT1", 45},    {"Time", "Option", 8},   {"Lesson", "INFO", 0},
                 {"Lesson", "shangke", 0}, {"Time", "missing", -3}, {"Nowhere", "TEXT1", -3}};
    for (const Case& c : cases)
        EXPECT_EQ(ReadSetting(dir / "ok.ini", WholeKey{c.section, c.key, -3}), c.expected) << c.key;
    EXPECT_EQ(ReadSetting(dir / "ok.ini", NumberKey<double>{"Lesson", "quoted", 1.5}), 0);
    EXPECT_EQ(ReadSetting(dir / "ok.ini", NumberKey<double>{"Lesson", "missing", 1.5}), 1.5);
    // The number 25 is written as the text "25".
    ASSERT_TRUE(WriteSettings(dir / "ok.ini", {{WholeKey{"Time", "Half", 0}, 25}}));
    EXPECT_EQ(ReadSetting(dir / "ok.ini", "Time", "Half", ""), "25");
}

TEST(IniFile, MissingFileGivesDefaultAndFirstWriteCreatesIt) {
    TempFolder dir;
    auto file = dir / "ok.ini";
    EXPECT_EQ(ReadSetting(file, "Time", "Option", "8"), "8");
    EXPECT_TRUE(WriteSetting(file, "Time", "Option", "6"));
    EXPECT_EQ(ReadSetting(file, "Time", "Option", "8"), "6");
    // The first write creates the file with CR LF line ends.
    EXPECT_EQ(readBytes(file), "[Time]\r\nOption=6\r\n");
    EXPECT_TRUE(WriteSetting(file, "Time", "INFO", ""));
    // A stored empty value reads back as empty, not as the default "1".
    EXPECT_EQ(ReadSetting(file, "Time", "INFO", "1"), "");
}

TEST(IniFile, KeyBeforeAnySectionCannotBeRead) {
    TempFolder dir;
    writeBytes(dir / "ok.ini", "Option=5\n[Time]\nA=1\n");
    EXPECT_EQ(ReadSetting(dir / "ok.ini", "Time", "Option", "8"), "8");
}

TEST(IniFile, ValuesAreCutTo255BytesNeverInsideACharacter) {
    TempFolder dir;
    std::string exact(255, 'a');
    std::string split = std::string(254, 'b') + "中"; // 256 bytes, the cut falls inside 中
    // The "exact" value is 256 bytes and is cut to 255. In "split", 254 b's are followed by 中's
    // two GB bytes, so a cut at 255 would fall inside the character, and the read stops at 254.
    writeBytes(dir / "ok.ini", "[S]\r\nexact=" + exact + "x\r\nsplit=" + utf8ToGb(split) + "\r\n");
    EXPECT_EQ(ReadSetting(dir / "ok.ini", "S", "exact", ""), exact);
    EXPECT_EQ(ReadSetting(dir / "ok.ini", "S", "split", ""), std::string(254, 'b'));
}

TEST(IniFile, TrailByteEqualToBracketOrLetterDoesNotEndOrMatchAName) {
    TempFolder dir;
    // 0x81 0x5D is one character whose trail byte is "]"; 0x81 0x41 one whose trail byte is "A".
    writeBytes(dir / "ok.ini", "[a\x81]b]\r\nk=1\r\n[S]\r\n\x81"
                               "A=2\r\nA=3\r\n");
    EXPECT_EQ(ReadSetting(dir / "ok.ini", gbToUtf8("a\x81]b"), "k", "0"), "1");
    EXPECT_EQ(ReadSetting(dir / "ok.ini", "S", "A", "0"), "3");
}

TEST(IniFile, LfAndCrLineEndsRead) {
    TempFolder dir;
    writeBytes(dir / "lf.ini", "[A]\nx=1\ny=2\n");
    writeBytes(dir / "cr.ini", "[A]\rx=1\ry=2\r");
    EXPECT_EQ(ReadSetting(dir / "lf.ini", "A", "y", ""), "2");
    EXPECT_EQ(ReadSetting(dir / "cr.ini", "A", "y", ""), "2");
}

TEST(IniFile, WriteKeepsEveryOtherByte) {
    TempFolder dir;
    auto file = dir / "ok.ini";
    std::string before = windowsFile();
    writeBytes(file, before);

    EXPECT_TRUE(WriteSetting(file, "time", "option", "6")); // stored spelling of both names kept
    std::string expected = before;
    // The replaced line is 14 bytes; it is rewritten without its blanks but keeps the stored
    // spelling "Option", while the section line [Time] stays as it is.
    expected.replace(expected.find("  Option = 8  "), 14, "Option=6");
    EXPECT_EQ(readBytes(file), expected);

    EXPECT_TRUE(WriteSetting(file, "Time", "Pause_Time", "0")); // new key after the last key line
    // The new key goes right after the last key line of [Time], before the blank line, at the
    // offset of that line's CR LF plus two.
    expected.insert(expected.find("\r\n\r\n[Lesson]") + 2, "Pause_Time=0\r\n");
    EXPECT_EQ(readBytes(file), expected);

    EXPECT_TRUE(WriteSetting(file, "Plan", "Count", "3")); // new section at the end
    expected += "[Plan]\r\nCount=3\r\n";
    EXPECT_EQ(readBytes(file), expected);
}

TEST(IniFile, NewSectionAfterAFileWithoutFinalLineBreak) {
    TempFolder dir;
    auto file = dir / "ok.ini";
    writeBytes(file, "[A]\r\nx=1");
    EXPECT_TRUE(WriteSetting(file, "A", "y", "2"));
    EXPECT_TRUE(WriteSetting(file, "B", "z", "中文"));
    // A CR LF is added after "x=1" before anything new is written.
    EXPECT_EQ(readBytes(file), "[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=" + utf8ToGb("中文") + "\r\n");
}

TEST(IniFile, LineBreaksInAValueAreWrittenAsBlanks) {
    TempFolder dir;
    EXPECT_TRUE(WriteSetting(dir / "ok.ini", "A", "k", "one\r\ntwo\nthree"));
    // CR LF becomes two blanks and a lone LF one, so "two" never becomes a key of its own.
    EXPECT_EQ(ReadSetting(dir / "ok.ini", "A", "k", ""), "one  two three");
    EXPECT_EQ(ReadSetting(dir / "ok.ini", "A", "two", "none"), "none");
}

std::string garbage(std::size_t n, unsigned seed) {
    std::string s(n, '\0');
    for (auto& c : s) {
        // A fixed-seed linear congruential step, so the same seed always yields the same bytes;
        // the cast keeps the low 8 bits of the shifted value.
        seed = seed * 1103515245 + 12345;
        c = static_cast<char>(seed >> 16);
    }
    return s;
}

class BadFile : public ::testing::TestWithParam<std::string> {};

TEST_P(BadFile, ReadsWithoutCrashAndAWriteLosesNothing) {
    TempFolder dir;
    auto file = dir / "ok.ini";
    const std::string& before = GetParam();
    writeBytes(file, before);
    EXPECT_EQ(ReadSetting(file, "Time", "Option", "8"), "8");
    EXPECT_TRUE(WriteSetting(file, "Time", "Option", "6"));
    EXPECT_EQ(ReadSetting(file, "Time", "Option", "8"), "6");
    std::string after = readBytes(file);
    // Whatever the file held, the write only appends, so the old bytes remain a prefix of the new
    // file.
    EXPECT_EQ(after.substr(0, before.size()), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadFile,
                         ::testing::Values(garbage(4096, 7) + "\n", std::string("a\0b\0[c\0]\0\n", 11),
                                           std::string(1024 * 1024, 'x') + "\r\n",
                                           std::string(100000, 'y') + "\r\n",
                                           std::string("\x81\x30\xFF\x84\n"),
                                           "no equals here\r\n[Other]\r\njust words\r\n"),
                         [](const auto& info) { return "file" + std::to_string(info.index); });

TEST(IniFile, NulInAValueIsKept) {
    TempFolder dir;
    writeBytes(dir / "ok.ini", std::string("[A]\nk=text\0rest\n", 17));
    // The 9-byte value, with its NUL, is returned in full.
    EXPECT_EQ(ReadSetting(dir / "ok.ini", "A", "k", ""), std::string("text\0rest", 9));
}

TEST(IniFile, FailedWriteLeavesTheOldFileWhole) {
    TempFolder dir;
    auto file = dir / "ok.ini";
    const std::string before = "[A]\r\nk=1\r\n" + std::string(100, ';') + "\r\n";
    writeBytes(file, before);
    pid_t child = fork();
    if (child == 0) { // a disk that is full after 16 bytes
        // SIGXFSZ is ignored so that passing the 16-byte size limit makes the write fail instead
        // of killing the child.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{16, 16};
        setrlimit(RLIMIT_FSIZE, &limit);
        (void)WriteSetting(file, "A", "k", "2"); // refused: the file is checked
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    EXPECT_EQ(readBytes(file), before);
    // The folder still holds one entry, the original file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1); // no temporary left
}

TEST(IniFile, AFileThatCannotBeReadIsNotReplaced) {
    TempFolder dir;
    auto file = dir / "ok.ini";
    const std::string before = "[A]\r\nk=1\r\nother=kept\r\n";
    writeBytes(file, before);
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    std::filesystem::permissions(file, std::filesystem::perms::none);
    pid_t child = fork();
    if (child == 0) { // as a user who may write the folder but not read the file
        // Root could read the file whatever its permissions, so a child running as root drops to
        // user 65534 first.
        if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(1);
        (void)WriteSetting(file, "A", "k", "2"); // refused: the file is checked
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A nonzero status would mean the child could not drop its privileges, and the check below
    // would then prove nothing.
    ASSERT_EQ(status, 0);
    // Read permission is given back so the test can compare the bytes.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    EXPECT_EQ(readBytes(file), before);
}

TEST(IniFile, KilledWriterLeavesOldOrNewFileNeverAMix) {
    TempFolder dir;
    auto file = dir / "ok.ini";
    // The 200000-byte filler makes each write long enough for the kill to land in the middle of
    // one.
    const std::string filler(200000, 'f');
    for (int round = 0; round < 5; ++round) {
        writeBytes(file, "[A]\r\nk=old\r\nbig=" + filler + "\r\n");
        pid_t child = fork();
        if (child == 0) {
            for (int i = 0;; ++i)
                (void)WriteSetting(file, "A", "k",
                                   i % 2 ? "odd" : "even"); // killed mid-write: the file is checked
        }
        // Let the child get well into its loop, then kill it mid-write.
        for (int i = 0; i < 50 * (round + 1); ++i)
            (void)ReadSetting(file, "A", "k", "");
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        std::string value = ReadSetting(file, "A", "k", "");
        EXPECT_TRUE(value == "old" || value == "odd" || value == "even") << value;
        EXPECT_EQ(ReadSetting(file, "A", "big", ""), filler.substr(0, 255));
        // The whole file must equal exactly one complete version, whichever value it holds.
        EXPECT_EQ(readBytes(file), "[A]\r\nk=" + value + "\r\nbig=" + filler + "\r\n");
    }
}

} // namespace
} // namespace qc

namespace qc {
namespace {

TEST(IniFile, APipeInTheFilesPlaceNeitherBlocksNorIsReplaced) {
    test::TempFolder dir;
    auto file = dir / "ok.ini";
    // A named pipe at the file's path would block a plain open for reading until a writer
    // appeared.
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    EXPECT_EQ(ReadSetting(file, "Time", "Option", "8"), "8");
    // The write is refused at once, and the pipe is left in place rather than replaced by a
    // regular file.
    EXPECT_FALSE(WriteSetting(file, "Time", "Option", "6")); // refused, at once
    EXPECT_TRUE(std::filesystem::is_fifo(file));
}

} // namespace
} // namespace qc
