// ReadSetting and WriteSetting against a realistic 4 KB ok.ini, and the day's once-a-second reads.
#include "realistic_ini.h"
#include "settings/ini_file.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

using qc::bench::realisticIni;

// The file as a running day finds it: written a while before.
void writeSettledIni(const std::filesystem::path& file) {
    qc::test::writeBytes(file, realisticIni());
    timespec earlier{};
    clock_gettime(CLOCK_REALTIME, &earlier);
    earlier.tv_sec -= 60;
    const timespec times[2] = {earlier, earlier};
    utimensat(AT_FDCWD, file.c_str(), times, 0);
}

void BM_ReadSetting(benchmark::State& state) {
    qc::test::TempFolder dir;
    writeSettledIni(dir / "ok.ini");
    for (auto _ : state)
        benchmark::DoNotOptimize(qc::ReadSetting(dir / "ok.ini", "Time", "Pause_Time", "0"));
}
BENCHMARK(BM_ReadSetting);

// The engine's tick reads the five keys of the day.
void BM_DayTickReads(benchmark::State& state) {
    qc::test::TempFolder dir;
    writeSettledIni(dir / "ok.ini");
    for (auto _ : state)
        for (const char* key : {"TEXT1", "TEXT2", "Option", "Old Time", "Pause_Time"})
            benchmark::DoNotOptimize(qc::ReadSetting(dir / "ok.ini", "Time", key, "0"));
}
BENCHMARK(BM_DayTickReads);

void BM_WriteSetting(benchmark::State& state) {
    qc::test::TempFolder dir;
    writeSettledIni(dir / "ok.ini");
    int i = 0;
    for (auto _ : state)
        if (!qc::WriteSetting(dir / "ok.ini", "Time", "Pause_Time", std::to_string(++i))) {
            state.SkipWithError("ok.ini cannot be written");
            break;
        }
}
BENCHMARK(BM_WriteSetting);

// A bell confirm of the detailed mode: sixteen rows in one write.
void BM_WriteSettingsBatch(benchmark::State& state) {
    qc::test::TempFolder dir;
    writeSettledIni(dir / "Bell.ini");
    int round = 0;
    for (auto _ : state) {
        std::vector<qc::SettingChange> rows;
        for (int i = 1; i <= 16; ++i)
            rows.emplace_back(i <= 8 ? "ShangKe" : "XiaKe",
                              (i <= 8 ? "shangke" : "xiake") + std::to_string(i),
                              "第" + std::to_string(i) + "节课 " + std::to_string(++round));
        if (!qc::WriteSettings(dir / "Bell.ini", rows)) {
            state.SkipWithError("Bell.ini cannot be written");
            break;
        }
    }
}
BENCHMARK(BM_WriteSettingsBatch);

} // namespace

BENCHMARK_MAIN();
