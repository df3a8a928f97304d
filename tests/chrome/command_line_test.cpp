// The three programs answer --help and --version, and say when there is no display, without one.
#include "chrome/command_line.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

namespace qc {
namespace {

// `status` stays -1 when the program could not be started at all.
struct Finished {
    int status = -1;
    std::string out;
    std::string err;
};

// The program of the built program folder, with no display and nothing else in its environment.
Finished runBare(const std::string& program, std::vector<std::string> arguments) {
    // Programs are looked up in `../dist` beside the folder named by `QC_TEST_BIN`, or beside the
    // current directory when it is unset.
    const char* bin = std::getenv("QC_TEST_BIN");
    const std::string file = (std::filesystem::path(bin ? bin : ".") / ".." / "dist" / program).string();
    test::TempFolder dir;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Standard output and error go to files in the temporary folder and are read after the program
    // ends.
    posix_spawn_file_actions_addopen(&files, 1, (dir / "out").c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&files, 2, (dir / "err").c_str(), O_WRONLY | O_CREAT, 0600);
    std::vector<char*> argv{const_cast<char*>(file.c_str())};
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // An empty environment, so no `DISPLAY` or any other variable reaches the program.
    char* env[] = {nullptr};
    Finished run;
    pid_t pid = 0;
    if (posix_spawn(&pid, file.c_str(), &files, nullptr, argv.data(), env) == 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A program ended by a signal is reported as 128 plus the signal number.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&files);
    run.out = test::readBytes(dir / "out");
    run.err = test::readBytes(dir / "err");
    return run;
}

TEST(CommandLine, HelpAndVersionAnswerWithoutADisplay) {
    for (const char* program : {"qingchuang", "Tocka", "dll"}) {
        const Finished help = runBare(program, {"--help"});
        EXPECT_EQ(help.status, 0) << program << help.err;
        // Only the start of the help text is fixed: the usage line naming the program.
        EXPECT_EQ(help.out.rfind(std::string("用法：") + program + " [--help] [--version]\n", 0), 0U)
            << help.out;
        const Finished version = runBare(program, {"--version"});
        EXPECT_EQ(version.status, 0) << program;
        EXPECT_EQ(version.out, std::string(program) + " " + std::string(programVersion()) + "\n");
    }
}

TEST(CommandLine, NoDisplayIsSaidAndEndsWithOne) {
    // Started without arguments, each of these must exit with 1 and say on standard error that it
    // cannot connect to a display.
    for (const char* program : {"qingchuang", "Tocka"}) {
        const Finished run = runBare(program, {});
        EXPECT_EQ(run.status, 1) << program;
        EXPECT_NE(run.err.find("无法连接到显示器\n"), std::string::npos) << program << run.err;
    }
}

} // namespace
} // namespace qc
