// One due check of a Calendar.dat of 10,000 and 100,000 records with nothing due: the steady tick,
// and the first check after start, which reads and parses the whole store. Neither may write.
#include "reminders/reminder_check.h"
#include "reminders/reminder_store.h"
#include "settings/gb18030.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>
#include <sys/stat.h>

namespace {

// Counts each notice it is asked to show instead of opening one, so run can fail the benchmark if
// a check with nothing due raised any.
class NoPopup final : public qc::ClosingNotifier {
public:
    void showNotice(const std::string&, const std::string&, std::function<void()>) override { ++shown; }
    int shown = 0;
};

// Every record is dated 2030 to 2079, after the clock's 2003-5-6, so none is due. For example, i =
// 61 gives 2041-2-6 with time 13:01 on the 1899-12-30 date, and the line is converted by utf8ToGb
// and ended with CRLF.
void writeStore(const qc::ProgramFolder& folder, int records) {
    std::string bytes;
    for (int i = 0; i < records; ++i) {
        qc::DateTime day{2030 + i % 50, 1 + i % 12, 1 + i % 28};
        bytes += qc::utf8ToGb(qc::reminderLine(day, qc::DateTime{1899, 12, 30, i % 24, i % 60, 0},
                                               "交作业，记得带上练习册 " + std::to_string(i))) +
                 "\r\n";
    }
    qc::test::writeBytes(qc::calendarFile(folder), bytes);
}

// The store's modification time in nanoseconds, compared before and after the loop to catch any
// write.
long long modified(const qc::ProgramFolder& folder) {
    struct stat st {};
    ::stat(qc::calendarFile(folder).c_str(), &st);
    return st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
}

// With firstCheck, each iteration builds a new ReminderCheck, so every timed check is a first one.
// Otherwise the one steady object is reused.
void run(benchmark::State& state, bool firstCheck) {
    qc::test::TempFolder dir;
    qc::ProgramFolder folder(dir.path());
    writeStore(folder, static_cast<int>(state.range(0)));
    const long long before = modified(folder);
    qc::test::FakeClock clock(qc::DateTime{2003, 5, 6, 9, 30, 0});
    NoPopup popup;
    qc::ReminderCheck steady(folder, clock, popup);
    // This untimed warm-up leaves steady past its first check, so its loop times only the steady
    // tick.
    steady.CheckReminders();
    for (auto _ : state) {
        if (firstCheck) {
            qc::ReminderCheck fresh(folder, clock, popup);
            fresh.CheckReminders();
        } else {
            steady.CheckReminders();
        }
    }
    // Checked once after all iterations, so the timings include whatever a failing check did.
    if (popup.shown != 0 || modified(folder) != before)
        state.SkipWithError("a check with nothing due showed or wrote something");
}

void BM_CheckReminders(benchmark::State& state) {
    run(state, false);
}
BENCHMARK(BM_CheckReminders)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_FirstCheckAfterStart(benchmark::State& state) {
    run(state, true);
}
BENCHMARK(BM_FirstCheckAfterStart)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
