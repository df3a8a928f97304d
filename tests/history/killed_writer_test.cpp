// A writer killed at any moment leaves a log that opens and holds every lesson it had committed, and an
// export killed at any moment leaves nothing in the student's folder once the next one ran.
#include "history/log_export.h"
#include "history/study_log.h"
#include "log_fixture.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace qc {
namespace {

const DateTime kDay{2003, 5, 6, 8, 0, 0};

// Logs lesson after lesson and reports each committed one on the pipe, until it is killed.
[[noreturn]] void writeUntilKilled(const std::filesystem::path& file, int report) {
    StudyLog log(file);
    for (long long n = 1; n < 1'000'000; ++n) {
        const LoggedLesson lesson{kDay, n, addSeconds(kDay, n * 60), 2700, "语文"};
        if (log.record(DayEntry{DayEvent::Continued, kDay, lesson.start}, {lesson}))
            (void)!write(report, &n, sizeof n);
    }
    _exit(0);
}

long long lessonCount(const std::filesystem::path& file) {
    const auto rows = test::rowsOf(file, "SELECT count(*) FROM lessons", 1);
    return rows.empty() ? 0 : std::stoll(rows.front());
}

long long lastReported(int report) {
    long long n = 0;
    long long last = 0;
    while (read(report, &n, sizeof n) == static_cast<ssize_t>(sizeof n))
        last = n;
    return last;
}

class KilledWriter : public ::testing::TestWithParam<long long> {};

TEST_P(KilledWriter, LeavesEveryCommittedLesson) {
    test::TempFolder dir;
    const auto file = dir / "StudyLog.db";
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        writeUntilKilled(file, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    // The moment of the kill is chosen by what the database already holds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (lessonCount(file) < GetParam() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    const long long committed = lastReported(pipeEnds[0]);
    close(pipeEnds[0]);
    ASSERT_TRUE(WIFSIGNALED(status));

    EXPECT_EQ(test::rowsOf(file, "PRAGMA integrity_check", 1), std::vector<std::string>{"ok"});
    const auto contents = readStudyLog(file);
    ASSERT_EQ(contents.state, LogContents::State::Ready);
    EXPECT_GE(static_cast<long long>(contents.lessons.size()), std::max(committed, GetParam()));
    const auto numbers = test::rowsOf(file, "SELECT min(lesson), max(lesson), count(*) FROM lessons", 3);
    const long long count = lessonCount(file);
    EXPECT_EQ(numbers, std::vector<std::string>{"1|" + std::to_string(count) + "|" + std::to_string(count)});
    // The log goes on after the kill.
    StudyLog log(file);
    EXPECT_TRUE(log.record(DayEntry{DayEvent::Resumed, kDay, kDay}, {}));
}

INSTANTIATE_TEST_SUITE_P(AtSeveralMoments, KilledWriter, ::testing::Values(1, 17, 150));

// Exports the lessons again and again, reporting each one done on the pipe, until it is killed.
[[noreturn]] void exportUntilKilled(const std::filesystem::path& file, int report) {
    std::vector<LessonRow> lessons;
    for (long long n = 0; n < 5000; ++n)
        lessons.push_back({dayNumber(2003, 5, 6) + n / 8, 2700, "语文", n % 8 + 1, kDay, 2700});
    for (long long n = 1;; ++n)
        if (exportStudyLog(file, lessons, 8))
            (void)!write(report, &n, sizeof n);
}

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Killed after its first, second, … export, each time somewhere inside the next one.
TEST(KilledExport, LeavesAtMostOneTemporaryWhichTheNextExportClears) {
    test::TempFolder dir;
    const auto file = dir / "学习记录.csv";
    for (long long round = 1; round <= 40; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            exportUntilKilled(file, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        long long done = 0;
        while (done < round % 3 + 1 &&
               read(pipeEnds[0], &done, sizeof done) == static_cast<ssize_t>(sizeof done)) {
        }
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(pipeEnds[0]);
        EXPECT_LE(namesIn(dir.path()).size(), 2u) << namesIn(dir.path()).back();
    }
    ASSERT_TRUE(exportStudyLog(file, {}, 8));
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"学习记录.csv"});
}

} // namespace
} // namespace qc
