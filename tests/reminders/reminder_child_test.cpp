// A second process appends records while checks fire; it is killed at random moments. Every
// record it wrote must fire or stay, exactly once.
#include "reminder_fixture.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace qc {
namespace {

using test::ReminderFixture;

constexpr const char* kFolderVariable = "QC_REMINDER_APPENDER_FOLDER";
constexpr const char* kRoundVariable = "QC_REMINDER_APPENDER_ROUND";
// Each due record costs the check a flushed rewrite, so a child appends a bounded number.
constexpr long kAppends = 120;

// The child's part: runs only when started by the test below, until it is killed.
TEST(ReminderAppender, Run) {
    const char* folder = std::getenv(kFolderVariable);
    const char* round = std::getenv(kRoundVariable);
    if (!folder || !round)
        GTEST_SKIP() << "the child process of AppendingWhileChecksFire";
    ProgramFolder programFolder{folder};
    for (long i = 0; i < kAppends; ++i) {
        DateTime day = i % 2 == 0 ? DateTime{2000, 1, 1} : DateTime{2100, 1, 1};
        (void)SaveCalendarTime(programFolder, day, DateTime{},
                               std::string(round) + "-" + std::to_string(i)); // the parent reads the store
    }
    for (;;)
        ::pause();
}

pid_t startAppender(const std::filesystem::path& folder, int round) {
    std::vector<std::string> variables{std::string(kFolderVariable) + "=" + folder.string(),
                                       std::string(kRoundVariable) + "=" + std::to_string(round)};
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
        env.push_back(*e);
    for (std::string& v : variables)
        env.push_back(v.data());
    env.push_back(nullptr);
    std::string self = "/proc/self/exe";
    std::string filter = "--gtest_filter=ReminderAppender.Run";
    char* argv[] = {self.data(), filter.data(), nullptr};
    pid_t pid = -1;
    EXPECT_EQ(::posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, env.data()), 0);
    return pid;
}

// Records of the round seen so far, fired or stored; a fired record whose removal waits for the
// folder is both, and counts once.
long seenOfRound(const ProgramFolder& folder, const std::vector<std::string>& shown, int round) {
    const std::string prefix = std::to_string(round) + "-";
    std::set<std::string> seen;
    for (const Reminder& reminder : readReminders(folder))
        if (reminder.prompt.starts_with(prefix))
            seen.insert(reminder.prompt);
    for (const std::string& prompt : shown)
        if (prompt.starts_with(prefix))
            seen.insert(prompt);
    return static_cast<long>(seen.size());
}

TEST_F(ReminderFixture, AppendingWhileChecksFireLosesAndDoublesNothing) {
    clock.set(DateTime{2050, 1, 1});
    std::mt19937 random(20030506);
    constexpr int kRounds = 6;
    for (int round = 0; round < kRounds; ++round) {
        pid_t child = startAppender(dir.path(), round);
        ASSERT_GT(child, 0);
        // Wait, with a generous deadline, until the child is appending; then kill it after a
        // random number of checks.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (seenOfRound(folder, popup.shown, round) < 2 && std::chrono::steady_clock::now() < deadline)
            check.CheckReminders();
        for (int checks = std::uniform_int_distribution<int>(0, 6)(random); checks > 0; --checks)
            check.CheckReminders();
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
    }
    check.CheckReminders();

    std::map<std::string, int> seen;
    for (const std::string& prompt : popup.shown)
        ++seen[prompt];
    for (const Reminder& reminder : readReminders(folder))
        ++seen[reminder.prompt];
    for (int round = 0; round < kRounds; ++round) {
        long count = 0;
        while (seen.count(std::to_string(round) + "-" + std::to_string(count)))
            ++count;
        EXPECT_GE(count, 2) << "round " << round;
        for (long i = 0; i < count; ++i) {
            std::string id = std::to_string(round) + "-" + std::to_string(i);
            EXPECT_EQ(seen[id], 1) << id;
            bool fired = std::count(popup.shown.begin(), popup.shown.end(), id) == 1;
            EXPECT_EQ(fired, i % 2 == 0) << id << ": every due record fired, no other";
        }
        seen.erase(seen.lower_bound(std::to_string(round) + "-"),
                   seen.lower_bound(std::to_string(round) + "."));
    }
    EXPECT_TRUE(seen.empty()) << "a record no child wrote, or a gap: " << seen.begin()->first;
}

} // namespace
} // namespace qc
