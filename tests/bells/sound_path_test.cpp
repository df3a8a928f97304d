#include "bells/sound_path.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <vector>

namespace qc {
namespace {

// "晴窗" as a Windows archive names a folder: GBK bytes, not UTF-8.
const char* const kGbkName = "\xc7\xe7\xb4\xb0";

// A sound in nested folders named by these bytes shows by their names, and its text leads back to
// those very bytes.
TEST(SoundPath, TheTextShowsTheNamesAndLeadsBackToTheFoldersBytes) {
    struct Case {
        const char* name;
        std::vector<std::string> folders; // bytes, outermost first
        const char* shown;                // the text below the temporary folder
    };
    const Case cases[] = {
        {"UTF-8", {"晴窗"}, "晴窗/shangke.wav"},
        {"GBK", {kGbkName}, "晴窗/shangke.wav"},
        {"GBK inside UTF-8", {"下载", kGbkName}, "下载/晴窗/shangke.wav"},
        {"UTF-8 inside GBK", {kGbkName, "铃声"}, "晴窗/铃声/shangke.wav"},
    };
    for (const Case& c : cases) {
        test::TempFolder dir;
        std::filesystem::path folder = dir.path();
        for (const std::string& part : c.folders)
            folder /= part;
        std::filesystem::create_directories(folder);
        const std::filesystem::path file = folder / "shangke.wav";
        test::writeBytes(file, "RIFF");

        const std::string text = soundPathText(file);
        EXPECT_EQ(text, (dir.path() / c.shown).native()) << c.name;
        EXPECT_EQ(soundFile(text), file) << c.name;
    }
}

TEST(SoundPath, AMissingFileStaysAsWritten) {
    test::TempFolder dir;
    for (const std::string& text : {(dir.path() / "晴窗/shangke.wav").native(), std::string("0")})
        EXPECT_EQ(soundFile(text), std::filesystem::path(text));
}

} // namespace
} // namespace qc
