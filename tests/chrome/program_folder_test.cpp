#include "chrome/program_folder.h"
#include "settings/ini_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace qc {
namespace {

TEST(ProgramFolder, WrittenFilesFollowTheDataFolderPicturesStay) {
    test::TempFolder dir;
    std::filesystem::create_directories(dir / "program");
    std::filesystem::create_directories(dir / "data");
    const ProgramFolder installed(dir / "program", dir / "data");
    WriteSetting(installed.okIni(), "Time", "Option", "6");
    EXPECT_EQ(ReadSetting(dir / "data" / "ok.ini", "Time", "Option", "8"), "6");
    EXPECT_FALSE(std::filesystem::exists(dir / "program" / "ok.ini"));
    EXPECT_EQ(installed.bellIni(), dir / "data" / "Bell.ini");
    EXPECT_EQ(installed.dataFile("Calendar.dat"), dir / "data" / "Calendar.dat");
    EXPECT_EQ(installed.file("skin/voicemask.bmp"), dir / "program" / "skin/voicemask.bmp");

    const ProgramFolder portable(dir / "program");
    EXPECT_EQ(portable.okIni(), dir / "program" / "ok.ini");
    EXPECT_EQ(ProgramFolder::forProgram(dir / "program").okIni(), dir / "program" / "ok.ini");
}

TEST(ProgramFolder, AReadOnlyProgramKeepsItsFilesInTheUsersDataFolder) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        std::filesystem::path expected;
    };
    const Case cases[] = {
        {"/srv/data", "/home/a", "/srv/data/qingchuang"},
        {nullptr, "/home/a", "/home/a/.local/share/qingchuang"},
        {"relative/data", "/home/a", "/home/a/.local/share/qingchuang"}, // invalid, ignored
    };
    for (const auto& c : cases) {
        c.xdgDataHome ? setenv("XDG_DATA_HOME", c.xdgDataHome, 1) : unsetenv("XDG_DATA_HOME");
        setenv("HOME", c.home, 1);
        EXPECT_EQ(dataFolderFor("/usr/lib/qingchuang", false), c.expected) << c.expected;
        EXPECT_EQ(dataFolderFor("/opt/qc", true), std::filesystem::path("/opt/qc"));
    }
}

} // namespace
} // namespace qc
