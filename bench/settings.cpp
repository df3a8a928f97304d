// ReadSetting and WriteSetting of one key against a realistic 4 KB ok.ini.
#include "realistic_ini.h"
#include "settings/ini_file.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

namespace {

using qc::bench::realisticIni;

void BM_ReadSetting(benchmark::State& state) {
    qc::test::TempFolder dir;
    qc::test::writeBytes(dir / "ok.ini", realisticIni());
    for (auto _ : state)
        benchmark::DoNotOptimize(qc::ReadSetting(dir / "ok.ini", "Time", "Pause_Time", "0"));
}
BENCHMARK(BM_ReadSetting);

void BM_WriteSetting(benchmark::State& state) {
    qc::test::TempFolder dir;
    qc::test::writeBytes(dir / "ok.ini", realisticIni());
    int i = 0;
    for (auto _ : state)
        qc::WriteSetting(dir / "ok.ini", "Time", "Pause_Time", std::to_string(++i));
}
BENCHMARK(BM_WriteSetting);

} // namespace

BENCHMARK_MAIN();
