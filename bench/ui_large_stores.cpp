// Opening the windows that show a whole store, on stores far larger than a year of use makes them:
// the record viewer on Record.dat of 100,000 and 1,000,000 lines, the reminder calendar on a
// Calendar.dat of 100,000 records. Each iteration builds the window, shows it and paints it once.
#include "countdown/counting_companion.h"
#include "countdown/ui/record_viewer_window.h"
#include "reminders/reminder_store.h"
#include "reminders/ui/reminder_calendar_window.h"
#include "settings/clock.h"
#include "settings/gb18030.h"
#include "support/doubles.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// Processing events once after show lets the first paint happen inside the timed iteration.
void showOnce(QWidget& window) {
    window.show();
    QApplication::processEvents();
}

void BM_RecordViewerOpens(benchmark::State& state) {
    qc::test::TempFolder dir;
    qc::ProgramFolder folder(dir.path());
    std::string bytes;
    // For example, i = 13 gives a line from 2026-2-14 13:13:10 to 23:59:40 with 13 as its last
    // field. The file is built once, outside the timed loop.
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i)
        bytes += qc::utf8ToGb(qc::recordLine({{2026, 1 + i % 12, 1 + i % 28, i % 24, i % 60, 10},
                                              {2026, 1 + i % 12, 1 + i % 28, 23, 59, 40},
                                              i % 1000})) +
                 "\r\n";
    qc::test::writeBytes(dir / "Record.dat", bytes);
    for (auto _ : state) {
        // The window lives on the stack of the loop body, so its destruction is timed along with
        // its construction.
        qc::RecordViewerWindow window(folder);
        showOnce(window);
    }
    state.counters["lines"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_RecordViewerOpens)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_ReminderCalendarOpens(benchmark::State& state) {
    qc::test::TempFolder dir;
    qc::ProgramFolder folder(dir.path());
    std::string bytes;
    // The reminders are spread over 2030 to 2079, and the clock below is set inside that range at
    // 2030-5-6.
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i)
        bytes += qc::utf8ToGb(qc::reminderLine({2030 + i % 50, 1 + i % 12, 1 + i % 28},
                                               {1899, 12, 30, i % 24, 0, 0},
                                               "交作业，记得带上练习册 " + std::to_string(i))) +
                 "\r\n";
    qc::test::writeBytes(qc::calendarFile(folder), bytes);
    qc::test::FakeClock clock(qc::DateTime{2030, 5, 6, 9, 30, 0});
    qc::test::RecordingNotifier notifier;
    for (auto _ : state) {
        qc::ReminderCalendarWindow window(folder, clock, notifier);
        showOnce(window);
    }
}
BENCHMARK(BM_ReminderCalendarOpens)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // An explicitly set platform is kept; otherwise offscreen is used. This has to be set before
    // QApplication is constructed, because the platform is chosen then.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // Initializing after QApplication lets Qt take its own arguments first, so the benchmark sees
    // only what remains.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
