// The lesson engine against a realistic ok.ini: one refresh (five keys read), a whole default day of
// 25,800 ticks, and the arithmetic alone, to show the ticks cost nothing beyond the file reads.
#include "engine/lesson_engine.h"
#include "realistic_ini.h"
#include "support/doubles.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

namespace {

using qc::bench::realisticIni;

struct Day {
    qc::test::TempFolder dir;
    qc::ProgramFolder folder{dir.path()};
    qc::test::FakeClock clock{qc::DateTime{2003, 5, 6, 8, 0, 0}};
    qc::test::RecordingAnnouncer bells;
    qc::test::RecordingNotifier notifier;
    qc::test::ScriptedPrompter prompter;
    qc::LessonEngine engine{folder, clock, bells, notifier, prompter};

    Day() { qc::test::writeBytes(folder.okIni(), realisticIni()); }
};

void BM_Refresh(benchmark::State& state) {
    Day day;
    day.engine.resume();
    for (auto _ : state) {
        // Within the first lesson, so every tick is exactly one refresh.
        day.clock.set(qc::DateTime{2003, 5, 6, 8, 10, 0});
        day.engine.tick();
    }
    benchmark::DoNotOptimize(day.engine.view().status);
}
BENCHMARK(BM_Refresh);

void BM_WholeDay(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Day day;
        state.ResumeTiming();
        day.engine.start({"8", "45", "10"});
        for (int second = 0; second < 25800 && day.engine.view().engineTickOn; ++second) {
            day.clock.advanceSeconds(1);
            day.engine.tick();
            day.engine.progressTick();
        }
        benchmark::DoNotOptimize(day.engine.view().status);
    }
}
BENCHMARK(BM_WholeDay)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Arithmetic(benchmark::State& state) {
    long long e = 0;
    for (auto _ : state) {
        auto p = qc::positionOf({45, 10, 8}, ++e % 25800);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_Arithmetic);

} // namespace

BENCHMARK_MAIN();
