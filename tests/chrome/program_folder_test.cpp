/*
 * Checks where ProgramFolder puts files. A running program finds its own folder even when that
 * folder's name is not UTF-8. Written files follow a separate data folder while pictures stay with
 * the program. dataFolderFor picks the user's data folder from XDG_DATA_HOME, HOME and the
 * password database.
 */
#include "chrome/program_folder.h"
#include "settings/ini_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qc {
namespace {

// Run only inside a copy of this program (see below): stores a value where the copy finds its folder.
TEST(ProgramFolderCopy, DISABLED_WritesOkIniInItsOwnFolder) {
    ASSERT_TRUE(WriteSetting(ProgramFolder::forRunningProgram().okIni(), "Time", "Option", "6"));
}

TEST(ProgramFolder, AFolderNamedInGbkBytesIsFoundAndWritten) {
    test::TempFolder dir;
    const std::filesystem::path folder = dir.path() / "\xD1\xA7\xCF\xB0 \xB3\xCC\xD0\xF2"; // 学习 程序 in GBK
    std::filesystem::create_directory(folder);
    // The copy is this test binary, so the child can run the disabled test above from inside the
    // GBK-named folder.
    std::filesystem::copy_file("/proc/self/exe", folder / "copy");
    std::filesystem::permissions(folder / "copy", std::filesystem::perms::owner_all);
    pid_t child = fork();
    if (child == 0) {
        ::chdir(dir.path().c_str()); // not the folder: nothing may land in the current directory
        // The child works from the temporary folder, so a file written relative to the current
        // directory would appear as dir/ok.ini and fail the last check.
        const std::string program = (folder / "copy").string();
        execl(program.c_str(), program.c_str(), "--gtest_also_run_disabled_tests",
              "--gtest_filter=ProgramFolderCopy.*", static_cast<char*>(nullptr));
        // This line runs only if execl fails; _exit skips atexit handlers and destructors in the
        // forked copy.
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // Settings are written with CRLF line ends.
    EXPECT_EQ(test::readBytes(folder / "ok.ini"), "[Time]\r\nOption=6\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "ok.ini"));
}

TEST(ProgramFolder, WrittenFilesFollowTheDataFolderPicturesStay) {
    test::TempFolder dir;
    std::filesystem::create_directories(dir / "program");
    std::filesystem::create_directories(dir / "data");
    // The first folder keeps the program's pictures, and the second receives ok.ini, Bell.ini and
    // data files.
    const ProgramFolder installed(dir / "program", dir / "data");
    EXPECT_TRUE(WriteSetting(installed.okIni(), "Time", "Option", "6"));
    EXPECT_EQ(ReadSetting(dir / "data" / "ok.ini", "Time", "Option", "8"), "6");
    EXPECT_FALSE(std::filesystem::exists(dir / "program" / "ok.ini"));
    EXPECT_EQ(installed.bellIni(), dir / "data" / "Bell.ini");
    EXPECT_EQ(installed.dataFile("Calendar.dat"), dir / "data" / "Calendar.dat");
    EXPECT_EQ(installed.file("skin/voicemask.bmp"), dir / "program" / "skin/voicemask.bmp");

    // With one folder, written files stay beside the program.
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
    // Without a usable HOME, the home the password database gives (never the current folder).
    const passwd* user = getpwuid(getuid());
    ASSERT_TRUE(user && user->pw_dir[0] == '/');
    const std::filesystem::path userData = std::filesystem::path(user->pw_dir) / ".local/share/qingchuang";
    const Case cases[] = {
        {"/srv/data", "/home/a", "/srv/data/qingchuang"},
        {nullptr, "/home/a", "/home/a/.local/share/qingchuang"},
        {"relative/data", "/home/a", "/home/a/.local/share/qingchuang"}, // invalid, ignored
        {nullptr, nullptr, userData},
        {nullptr, "", userData},
        {"relative/data", "relative/home", userData},
        {"/srv/data", nullptr, "/srv/data/qingchuang"},
    };
    const char* home = std::getenv("HOME");
    const std::string kept = home ? home : "";
    for (const auto& c : cases) {
        // Each case sets or removes both variables, so no case inherits the previous case's
        // environment.
        c.xdgDataHome ? setenv("XDG_DATA_HOME", c.xdgDataHome, 1) : unsetenv("XDG_DATA_HOME");
        c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
        EXPECT_EQ(dataFolderFor("/usr/lib/qingchuang", false), c.expected) << c.expected;
        // With true as the second argument, the program folder comes back whatever the environment
        // holds.
        EXPECT_EQ(dataFolderFor("/opt/qc", true), std::filesystem::path("/opt/qc"));
    }
    home ? setenv("HOME", kept.c_str(), 1) : unsetenv("HOME");
}

} // namespace
} // namespace qc
