// How long the window's thread is held by the largest stores, measured by a probe: a 10 ms timer
// on the event loop, whose longest wait between two firings is the longest block (the time
// reported). Each case opens
// its window (or runs its first check) and serves the loop until all is shown; the floor is a bare
// window opened under the same probe in the same run. Aim: no block over 100 ms at any size.
//   record viewer  Record.dat of 1,000,000 lines (also: resident growth per byte of the file)
//   calendar       the reminder calendar on a Calendar.dat of 100,000 reminders
//   first check    the first reminder check after start on the same file
//   statistics     the statistics window over 20 years of lessons
#include "countdown/counting_companion.h"
#include "countdown/ui/record_viewer_window.h"
#include "history/study_log.h"
#include "history/ui/study_stats_window.h"
#include "reminders/reminder_check.h"
#include "reminders/reminder_store.h"
#include "reminders/ui/reminder_calendar_window.h"
#include "settings/gb18030.h"
#include "support/doubles.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <fstream>
#include <functional>
#include <stdexcept>

namespace {

// The longest the loop went without serving the probe, from `begin` until `done` holds.
double longestBlockMs(const std::function<void()>& begin, const std::function<bool()>& done) {
    QElapsedTimer clock;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    qint64 last = 0;
    qint64 longest = 0;
    const auto served = [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    };
    QObject::connect(&probe, &QTimer::timeout, served);
    clock.start();
    probe.start(10);
    begin();
    while (!done())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents(); // the first paint of what is shown
    served();
    return static_cast<double>(longest) / 1e6;
}

// The longest block while the window `make` builds is made and shown.
double showingBlockMs(const std::function<std::unique_ptr<QWidget>()>& make) {
    std::unique_ptr<QWidget> window;
    return longestBlockMs(
        [&] {
            window = make();
            window->show();
        },
        [&] { return window->isVisible(); });
}

long residentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

void report(benchmark::State& state, double blockMs) {
    state.SetIterationTime(blockMs / 1000);
}

void BM_Floor_BareWindow(benchmark::State& state) {
    for (auto _ : state) {
        report(state, showingBlockMs([] {
                   auto window = std::make_unique<QWidget>();
                   window->resize(440, 280);
                   return window;
               }));
    }
}
BENCHMARK(BM_Floor_BareWindow)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_RecordViewer(benchmark::State& state) {
    qc::test::TempFolder dir;
    qc::ProgramFolder folder(dir.path());
    std::string bytes;
    const int lines = static_cast<int>(state.range(0));
    for (int i = 0; i < lines; ++i)
        bytes += qc::utf8ToGb(qc::recordLine({{2026, 1 + i % 12, 1 + i % 28, i % 24, i % 60, 10},
                                              {2026, 1 + i % 12, 1 + i % 28, 23, 59, 40},
                                              i % 1000})) +
                 "\r\n";
    qc::test::writeBytes(dir / "Record.dat", bytes);
    for (auto _ : state) {
        const long before = residentKb();
        std::unique_ptr<qc::RecordViewerWindow> window;
        QAbstractItemModel* rows = nullptr;
        report(state, longestBlockMs(
                          [&] {
                              window = std::make_unique<qc::RecordViewerWindow>(folder);
                              window->show();
                              rows = window->findChild<QListView*>(QStringLiteral("List1"))->model();
                          },
                          [&] { return rows->rowCount() == lines; }));
        state.counters["memory_per_file_byte"] =
            static_cast<double>(residentKb() - before) * 1024 / static_cast<double>(bytes.size());
    }
    state.counters["lines"] = lines;
}
BENCHMARK(BM_RecordViewer)->Arg(1000000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// 100,000 reminders spread over fifty years; the calendar opens on a month of them.
class ManyReminders : public benchmark::Fixture {
public:
    void SetUp(benchmark::State&) override {
        std::string bytes;
        for (int i = 0; i < 100000; ++i)
            bytes += qc::utf8ToGb(qc::reminderLine({2030 + i % 50, 1 + i % 12, 1 + i % 28},
                                                   {1899, 12, 30, i % 24, 0, 0},
                                                   "交作业，记得带上练习册 " + std::to_string(i))) +
                     "\r\n";
        qc::test::writeBytes(qc::calendarFile(folder), bytes);
    }
    qc::test::TempFolder dir;
    qc::ProgramFolder folder{dir.path()};
    qc::test::FakeClock clock{qc::DateTime{2030, 5, 6, 9, 30, 0}};
    qc::test::RecordingNotifier notifier;
};

BENCHMARK_DEFINE_F(ManyReminders, Calendar)(benchmark::State& state) {
    for (auto _ : state) {
        report(state, showingBlockMs([&] {
                   return std::make_unique<qc::ReminderCalendarWindow>(folder, clock, notifier);
               }));
    }
}
BENCHMARK_REGISTER_F(ManyReminders, Calendar)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

BENCHMARK_DEFINE_F(ManyReminders, FirstCheck)(benchmark::State& state) {
    const qc::test::FakeClock before{qc::DateTime{2029, 12, 31, 20, 0, 0}}; // none due yet, as most days
    for (auto _ : state) {
        qc::ReminderCheck check(folder, before, notifier);
        bool checked = false;
        report(state, longestBlockMs(
                          [&] {
                              check.CheckReminders();
                              checked = true;
                          },
                          [&] { return checked; }));
    }
}
BENCHMARK_REGISTER_F(ManyReminders, FirstCheck)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// Twenty years of days of eight lessons, every seventh day free.
class TwentyYears : public benchmark::Fixture {
public:
    void SetUp(benchmark::State&) override {
        if (written)
            return;
        qc::StudyLog log(folder.dataFile(qc::kStudyLogFile));
        const qc::DateTime first{2003, 1, 1, 8, 0, 0};
        for (int d = 0; d < 20 * 365; ++d) {
            if (d % 7 == 6)
                continue;
            const qc::DateTime start = qc::addDays(first, d);
            std::vector<qc::LoggedLesson> lessons;
            for (long long n = 1; n <= 8; ++n)
                lessons.push_back({start, n, qc::addSeconds(start, (n - 1) * 3300), 2700,
                                   "科目" + std::to_string((d * 8 + n) % 50 + 1), 2700});
            if (!log.record(qc::DayEntry{qc::DayEvent::Ended, start, qc::addSeconds(start, 8 * 3300)},
                            lessons))
                throw std::runtime_error("the study log cannot be written");
        }
        written = true;
    }
    static inline qc::test::TempFolder dir;
    static inline qc::ProgramFolder folder{dir.path()};
    static inline bool written = false;
    qc::test::FakeClock clock{qc::DateTime{2022, 12, 31, 20, 0, 0}};
    qc::test::RecordingNotifier notifier;
};

BENCHMARK_DEFINE_F(TwentyYears, Statistics)(benchmark::State& state) {
    for (auto _ : state) {
        report(state, showingBlockMs(
                          [&] { return std::make_unique<qc::StudyStatsWindow>(folder, clock, notifier); }));
    }
}
BENCHMARK_REGISTER_F(TwentyYears, Statistics)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
