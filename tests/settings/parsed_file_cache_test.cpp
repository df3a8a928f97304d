// The settings file is parsed again only when its stamp (file, size, modification time) changed.
#include "settings/ini_file.h"
#include "settings/parsed_file_cache.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace qc {
namespace {

using test::TempFolder;
using test::writeBytes;

// Rewrites the file in place (same inode and size) and sets its modification time.
void rewriteInPlace(const std::filesystem::path& file, const std::string& bytes, timespec modified) {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out << bytes;
    out.close();
    const timespec times[2] = {modified, modified};
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

TEST(ParsedFileCache, AnUnchangedStampKeepsTheParsedFileAndAnyChangeToTheNanosecondDropsIt) {
    TempFolder dir;
    auto file = dir / "ok.ini";
    const timespec longAgo{1'000'000'000, 500};
    writeBytes(file, "[A]\r\nk=1\r\n");
    rewriteInPlace(file, "[A]\r\nk=1\r\n", longAgo);
    ASSERT_EQ(ReadSetting(file, "A", "k", ""), "1");

    rewriteInPlace(file, "[A]\r\nk=2\r\n", longAgo); // a change no stamp shows: not seen
    EXPECT_EQ(ReadSetting(file, "A", "k", ""), "1");
    rewriteInPlace(file, "[A]\r\nk=3\r\n", {longAgo.tv_sec, longAgo.tv_nsec + 1});
    EXPECT_EQ(ReadSetting(file, "A", "k", ""), "3");
}

TEST(ParsedFileCache, AFileWrittenJustNowIsReadAgainEvenWithTheSameStamp) {
    // A replaced file may reuse the inode of the one before it within one tick of the file
    // system's clock; recent files are therefore never trusted by their stamp alone.
    TempFolder dir;
    auto file = dir / "ok.ini";
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    writeBytes(file, "[A]\r\nk=1\r\n");
    rewriteInPlace(file, "[A]\r\nk=1\r\n", now);
    ASSERT_EQ(ReadSetting(file, "A", "k", ""), "1");
    rewriteInPlace(file, "[A]\r\nk=2\r\n", now);
    EXPECT_EQ(ReadSetting(file, "A", "k", ""), "2");
}

TEST(ParsedFileCache, ReplacedMissingAndReturningFilesAreSeen) {
    TempFolder dir;
    auto file = dir / "ok.ini";
    ASSERT_TRUE(WriteSetting(file, "A", "k", "1"));
    EXPECT_EQ(ReadSetting(file, "A", "k", ""), "1");
    ASSERT_TRUE(WriteSetting(file, "A", "k", "2"));
    EXPECT_EQ(ReadSetting(file, "A", "k", ""), "2");
    std::filesystem::remove(file);
    EXPECT_EQ(ReadSetting(file, "A", "k", "gone"), "gone");
    writeBytes(file, "[A]\r\nk=3\r\n");
    EXPECT_EQ(ReadSetting(file, "A", "k", ""), "3");
}

// One wake-up's reads share one look at the file; the program's own writes are seen at once.
TEST(ParsedFileCache, AGlanceLooksOnceAndSeesItsOwnWrites) {
    TempFolder dir;
    auto file = dir / "ok.ini";
    writeBytes(file, "[A]\r\nk=1\r\n");
    {
        const SettingsGlance glance;
        ASSERT_EQ(ReadSetting(file, "A", "k", ""), "1");
        writeBytes(file, "[A]\r\nk=2\r\n"); // another program's change: seen at the next glance
        EXPECT_EQ(ReadSetting(file, "A", "k", ""), "1");
        ASSERT_TRUE(WriteSetting(file, "A", "j", "7"));
        EXPECT_EQ(ReadSetting(file, "A", "k", ""), "2");
        EXPECT_EQ(ReadSetting(file, "A", "j", ""), "7");
        std::filesystem::remove(file);
        EXPECT_EQ(ReadSetting(file, "A", "j", ""), "7");
    }
    EXPECT_EQ(ReadSetting(file, "A", "j", "gone"), "gone");
}

} // namespace
} // namespace qc
