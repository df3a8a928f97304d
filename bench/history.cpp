// The study log: statistics over a year of daily lessons, and one logged event with its commit.
#include "history/log_export.h"
#include "history/study_log.h"
#include "history/study_stats.h"
#include "settings/atomic_file.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

const qc::DateTime kFirstDay{2003, 1, 1, 8, 0, 0};

// A year of days of eight lessons, with every seventh day free: about 2,500 to 3,000 rows.
void writeYear(qc::StudyLog& log) {
    for (int d = 0; d < 365; ++d) {
        if (d % 7 == 6)
            continue;
        const qc::DateTime start = qc::addDays(kFirstDay, d);
        std::vector<qc::LoggedLesson> lessons;
        for (long long n = 1; n <= 9; ++n)
            lessons.push_back(
                {start, n, qc::addSeconds(start, (n - 1) * 3300), 2700, n % 2 ? "语文" : "数学"});
        if (!log.record(qc::DayEntry{qc::DayEvent::Ended, start, qc::addSeconds(start, 9 * 3300)}, lessons))
            throw std::runtime_error("the study log cannot be written");
    }
}

class YearOfLessons : public benchmark::Fixture {
public:
    void SetUp(benchmark::State&) override {
        qc::StudyLog log(dir / "StudyLog.db");
        writeYear(log);
    }
    qc::test::TempFolder dir;
};

BENCHMARK_DEFINE_F(YearOfLessons, ReadTheLog)(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(qc::readStudyLog(dir / "StudyLog.db"));
}
BENCHMARK_REGISTER_F(YearOfLessons, ReadTheLog)->Unit(benchmark::kMillisecond);

// Everything the statistics window shows, over rows already read.
BENCHMARK_DEFINE_F(YearOfLessons, Statistics)(benchmark::State& state) {
    const auto contents = qc::readStudyLog(dir / "StudyLog.db");
    const long long today = qc::dayNumber(2003, 12, 31);
    for (auto _ : state) {
        const qc::StudyDays days(contents.lessons);
        benchmark::DoNotOptimize(days.minutesPerDay(today - 29, today));
        benchmark::DoNotOptimize(days.currentRun(today) + days.longestRun());
        benchmark::DoNotOptimize(days.compareWeeks(today));
        benchmark::DoNotOptimize(days.weekdayAverages(today - 83, today));
        benchmark::DoNotOptimize(days.minutesPerDay(today - 83, today));
        benchmark::DoNotOptimize(qc::minutesPerSubject(contents.lessons));
    }
    state.counters["rows"] = static_cast<double>(contents.lessons.size());
}
BENCHMARK_REGISTER_F(YearOfLessons, Statistics)->Unit(benchmark::kMillisecond);

// "导出记录" of the year, against the floor of writing the same bytes through the same replace.
BENCHMARK_DEFINE_F(YearOfLessons, ExportTheYear)(benchmark::State& state) {
    const auto contents = qc::readStudyLog(dir / "StudyLog.db");
    for (auto _ : state)
        benchmark::DoNotOptimize(qc::exportStudyLog(dir / "export.csv", contents.lessons, 8));
    state.counters["rows"] = static_cast<double>(contents.lessons.size());
}
BENCHMARK_REGISTER_F(YearOfLessons, ExportTheYear)->Unit(benchmark::kMillisecond);

BENCHMARK_DEFINE_F(YearOfLessons, WriteTheSameBytes)(benchmark::State& state) {
    const auto contents = qc::readStudyLog(dir / "StudyLog.db");
    const std::string bytes = qc::studyLogCsv(contents.lessons, 8, qc::ExportTable::Lessons);
    for (auto _ : state)
        benchmark::DoNotOptimize(qc::replaceFile(dir / "floor.csv", bytes));
}
BENCHMARK_REGISTER_F(YearOfLessons, WriteTheSameBytes)->Unit(benchmark::kMillisecond);

// One pause of a day eight lessons in: its entry and the current lesson, committed.
void BM_OneLoggedEvent(benchmark::State& state) {
    qc::test::TempFolder dir;
    qc::StudyLog log(dir / "StudyLog.db");
    writeYear(log);
    const qc::DateTime day{2004, 1, 1, 8, 0, 0};
    long long seconds = 0;
    for (auto _ : state) {
        ++seconds;
        if (!log.record(qc::DayEntry{qc::DayEvent::Paused, day, qc::addSeconds(day, seconds)},
                        {{day, 8, qc::addSeconds(day, 7 * 3300), seconds, "语文"}})) {
            state.SkipWithError("the study log cannot be written");
            break;
        }
    }
}
BENCHMARK(BM_OneLoggedEvent)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
