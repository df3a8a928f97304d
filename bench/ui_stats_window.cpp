// The statistics window over a year of lessons in 50 subjects, from the click to its first painted
// frame, against the floor of a bare window of the same size painted in the same run. Runs on the
// offscreen platform unless another is set; with QC_DIST_DIR (the built program folder) it draws
// with the program's faces and skin, as the program does.
#include "chrome/ui/look.h"
#include "history/study_log.h"
#include "history/ui/study_stats_window.h"
#include "support/doubles.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QLabel>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

const qc::DateTime kFirstDay{2003, 1, 1, 8, 0, 0};

// A year of days of eight lessons, every seventh day free, the subjects going round 50 names.
void writeYear(const std::filesystem::path& file) {
    qc::StudyLog log(file);
    for (int d = 0; d < 365; ++d) {
        if (d % 7 == 6)
            continue;
        const qc::DateTime start = qc::addDays(kFirstDay, d);
        std::vector<qc::LoggedLesson> lessons;
        for (long long n = 1; n <= 8; ++n)
            lessons.push_back({start, n, qc::addSeconds(start, (n - 1) * 3300), 2700,
                               "科目" + std::to_string((d * 8 + n) % 50 + 1), 2700});
        if (!log.record(qc::DayEntry{qc::DayEvent::Ended, start, qc::addSeconds(start, 8 * 3300)}, lessons))
            throw std::runtime_error("the study log cannot be written");
    }
}

class YearInFiftySubjects : public benchmark::Fixture {
public:
    void SetUp(benchmark::State&) override {
        if (const char* dist = std::getenv("QC_DIST_DIR"))
            std::filesystem::copy(std::filesystem::path(dist) / "skin", dir / "skin",
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::skip_existing);
        writeYear(folder.dataFile(qc::kStudyLogFile));
    }
    qc::test::TempFolder dir;
    qc::ProgramFolder folder{dir.path()};
    qc::test::FakeClock clock{qc::DateTime{2003, 12, 31, 20, 0, 0}};
    qc::test::RecordingNotifier notifier;
};

BENCHMARK_DEFINE_F(YearInFiftySubjects, OpenTheStatistics)(benchmark::State& state) {
    for (auto _ : state) {
        qc::StudyStatsWindow window(folder, clock, notifier);
        window.show();
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK_REGISTER_F(YearInFiftySubjects, OpenTheStatistics)->Unit(benchmark::kMillisecond);

void BM_BareWindowFloor(benchmark::State& state) {
    for (auto _ : state) {
        QWidget window;
        window.resize(qc::StudyStatsWindow::kWidth / 15, qc::StudyStatsWindow::kHeight / 15);
        new QLabel(QStringLiteral("学 习 统 计"), &window);
        window.show();
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(BM_BareWindowFloor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    if (const char* dist = std::getenv("QC_DIST_DIR"))
        qc::loadSongFaces(qc::ProgramFolder(dist));
    app.setFont(qc::songFont());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
