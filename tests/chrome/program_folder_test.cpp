#include "chrome/program_folder.h"
#include "settings/ini_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace qc {
namespace {

// Run only inside a copy of this program (see below): stores a value where the copy finds its folder.
TEST(ProgramFolderCopy, DISABLED_WritesOkIniInItsOwnFolder) {
    ASSERT_TRUE(WriteSetting(ProgramFolder(executableFolder()).okIni(), "Time", "Option", "6"));
}

TEST(ProgramFolder, AFolderNamedInGbkBytesIsFoundAndWritten) {
    test::TempFolder dir;
    const std::filesystem::path folder = dir.path() / "\xD1\xA7\xCF\xB0 \xB3\xCC\xD0\xF2"; // 学习 程序 in GBK
    std::filesystem::create_directory(folder);
    std::filesystem::copy_file("/proc/self/exe", folder / "copy");
    std::filesystem::permissions(folder / "copy", std::filesystem::perms::owner_all);
    pid_t child = fork();
    if (child == 0) {
        ::chdir(dir.path().c_str()); // not the folder: nothing may land in the current directory
        const std::string program = (folder / "copy").string();
        execl(program.c_str(), program.c_str(), "--gtest_also_run_disabled_tests",
              "--gtest_filter=ProgramFolderCopy.*", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(test::readBytes(folder / "ok.ini"), "[Time]\r\nOption=6\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "ok.ini"));
}

} // namespace
} // namespace qc
