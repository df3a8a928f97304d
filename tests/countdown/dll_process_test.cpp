// The companion dll as a real process in a temporary program folder.
#include "countdown/countdown_keys.h"
#include "countdown/counting_companion.h"
#include "settings/gb18030.h"
#include "settings/ini_file.h"
#include "support/eventually.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace qc {
namespace {

using test::eventually;

class DllProcessTest : public ::testing::Test {
protected:
    // Copies the built dll from QC_TEST_BIN/../dist into the temporary folder and stores a count
    // of 5, so counting() can see the companion overwrite it with "0".
    void SetUp() override {
        const char* bin = std::getenv("QC_TEST_BIN");
        ASSERT_NE(bin, nullptr);
        const auto built = std::filesystem::path(bin) / ".." / "dist" / "dll";
        ASSERT_TRUE(std::filesystem::exists(built)) << built;
        std::filesystem::copy_file(built, dir / "dll");
        std::filesystem::create_directory(runtime);
        EXPECT_TRUE(WriteSetting(folder.okIni(), countdownkeys::kTimeS, "5"));
    }
    void TearDown() override {
        // Kills and reaps any child still listed, so no companion outlives the test; ended()
        // removes those it has already reaped.
        for (pid_t pid : running) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }

    // Its own runtime folder, not the user's.
    pid_t start(const std::filesystem::path& runtimeFolder) {
        // The child's environment holds only XDG_RUNTIME_DIR, so it cannot use the user's runtime
        // folder or anything else from the test's environment.
        std::string runtimeVar = "XDG_RUNTIME_DIR=" + runtimeFolder.string();
        char* env[] = {runtimeVar.data(), nullptr};
        const std::string program = (dir / "dll").string();
        char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
        pid_t pid = 0;
        // The pid is recorded even if a later assertion fails, so TearDown can still kill it.
        EXPECT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, env), 0);
        running.push_back(pid);
        return pid;
    }
    pid_t start() { return start(runtime); }
    // The exit status once the process ended within the deadline, else -1.
    int ended(pid_t pid) {
        // Polls waitpid without blocking until the child is reaped, then gives its exit code, or
        // 128 plus the signal number in the shell's manner: SIGKILL (9) gives 137.
        int status = 0;
        if (!eventually([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }))
            return -1;
        std::erase(running, pid);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // waitpid with WNOHANG returns 0 while the child is alive and not yet reaped.
    bool stillRunning(pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) == 0; }
    // True once the session mark file exists and the seeded count "5" has been replaced by "0".
    bool counting() {
        return eventually([&] { return std::filesystem::exists(sessionMarkFile(folder)); }) &&
               ReadSetting(folder.okIni(), countdownkeys::kTimeS) == "0";
    }
    std::vector<std::string> recordLines() const {
        // The file is GB encoded; each line ending in CRLF must be a full session line of 0
        // minutes, since no test runs a minute. A last piece without CRLF is not returned.
        const std::string text = gbToUtf8(test::readBytes(dir / "Record.dat"));
        std::vector<std::string> lines;
        const std::regex line(
            R"(\d{4}-\d{1,2}-\d{1,2} \d{1,2}:\d\d:\d\d 至 \d{4}-\d{1,2}-\d{1,2} \d{1,2}:\d\d:\d\d  共 0 分钟)");
        // After each line, at moves past its two-byte CRLF to the start of the next.
        for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
            lines.push_back(text.substr(at, end - at));
            EXPECT_TRUE(std::regex_match(lines.back(), line)) << lines.back();
        }
        return lines;
    }

    test::TempFolder dir;
    ProgramFolder folder{dir.path()};
    std::filesystem::path runtime = dir / "runtime";
    std::vector<pid_t> running;
};

TEST_F(DllProcessTest, WritesTheCountAndASecondStartEndsAtOnce) {
    const pid_t first = start();
    ASSERT_TRUE(counting());
    // A second copy on the same folder exits with 0 at once, leaves the first running and writes
    // no record line.
    EXPECT_EQ(ended(start()), 0);
    EXPECT_TRUE(stillRunning(first));
    EXPECT_FALSE(std::filesystem::exists(dir / "Record.dat"));
}

// Two sessions of one user, or a runtime folder removed at logout: still one count per data folder.
TEST_F(DllProcessTest, OneCopyPerDataFolderWhateverTheRuntimeFolder) {
    const pid_t first = start();
    ASSERT_TRUE(counting());
    const std::filesystem::path otherRuntime = dir / "other-runtime";
    std::filesystem::create_directory(otherRuntime);
    // A different runtime folder still does not allow a second copy, so the exclusion follows the
    // data folder.
    EXPECT_EQ(ended(start(otherRuntime)), 0);
    EXPECT_TRUE(stillRunning(first));
}

// Between two counted minutes dll sleeps in one wait for its signals and the folder watch: not a
// wait of a second in a loop.
TEST_F(DllProcessTest, SleepsToTheNextMinuteInOneWait) {
    const pid_t pid = start();
    ASSERT_TRUE(counting());
    // /proc/<pid>/syscall starts with the number of the call the process is blocked in; 7 and 271
    // are poll and ppoll on x86-64 Linux, so this check holds only on that platform.
    constexpr long kPoll = 7; // x86-64 system call numbers
    constexpr long kPpoll = 271;
    std::string call;
    ASSERT_TRUE(eventually([&] {
        std::istringstream(test::readBytes("/proc/" + std::to_string(pid) + "/syscall")) >> call;
        return call == std::to_string(kPoll) || call == std::to_string(kPpoll);
    })) << "in system call "
        << call;
}

TEST_F(DllProcessTest, OnOffOneEndsItWithItsLine) {
    const pid_t pid = start();
    ASSERT_TRUE(counting());
    // Writing "1" to kOnOff makes the running companion end with status 0, write one line and
    // remove its session mark.
    EXPECT_TRUE(WriteSetting(folder.okIni(), countdownkeys::kOnOff, "1"));
    EXPECT_EQ(ended(pid), 0);
    EXPECT_EQ(recordLines().size(), 1U);
    EXPECT_FALSE(std::filesystem::exists(sessionMarkFile(folder)));
}

TEST_F(DllProcessTest, LogoutSignalsWriteTheLine) {
    // SIGTERM and SIGHUP each end one session cleanly with status 0, so the record holds one line
    // per session, two in all.
    for (int signal : {SIGTERM, SIGHUP}) {
        const pid_t pid = start();
        ASSERT_TRUE(counting());
        ::kill(pid, signal);
        EXPECT_EQ(ended(pid), 0) << signal;
    }
    EXPECT_EQ(recordLines().size(), 2U);
}

TEST_F(DllProcessTest, AKilledSessionIsWrittenAtTheNextStart) {
    const pid_t killed = start();
    ASSERT_TRUE(counting());
    ::kill(killed, SIGKILL);
    EXPECT_EQ(ended(killed), 128 + SIGKILL);
    EXPECT_FALSE(std::filesystem::exists(dir / "Record.dat"));

    const pid_t next = start();
    ASSERT_TRUE(eventually([&] { return std::filesystem::exists(dir / "Record.dat"); }));
    EXPECT_EQ(recordLines().size(), 1U);
    ::kill(next, SIGTERM);
    EXPECT_EQ(ended(next), 0);
    EXPECT_EQ(recordLines().size(), 2U);
}

} // namespace
} // namespace qc
