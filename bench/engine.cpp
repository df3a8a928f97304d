// The lesson engine against a realistic ok.ini: one refresh (five keys read), a whole default day of
// 25,800 ticks, and the arithmetic alone, to show the ticks cost nothing beyond the file reads.
#include "engine/lesson_engine.h"
#include "settings/gb18030.h"
#include "support/doubles.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

namespace {

// Sections in the order a long-used program folder has them, the day's keys in the middle.
std::string realisticIni() {
    std::string text =
        "[Voice]\r\nRunWin=0\r\nSaveVoice=1\r\nCheckVal=1\r\nCheckNum=8\r\nOption1=True\r\n"
        "[Lesson]\r\nFangShi=0\r\nINFO=1\r\nshangke=/opt/qingchuang/shangke.wav\r\n"
        "xiake=/opt/qingchuang/xiake.wav\r\nfang=/opt/qingchuang/the end.wav\r\n"
        "[Time]\r\nTEXT1=45\r\nTEXT2=10\r\nOption=8\r\nXiaKe=False\r\nOld Time=2003-5-6 8:00:00\r\n"
        "Pause_Time=0\r\nFirstSave=YES\r\nTimeS=1234\r\n"
        "[DownTime]\r\nStartDate=2003-1-1 0:0:0\r\nEndDate=2003-6-7 0:0:0\r\nShiJian=高考\r\n"
        "[Plan]\r\nCount=12\r\nDate=2003-5-1\r\nEnd_Date=2003-10-30\r\n";
    for (int i = 1; text.size() < 4096; ++i)
        text += std::to_string(i) + "=科目" + std::to_string(i) + ",10,3,0\r\n";
    return qc::utf8ToGb(text);
}

struct Day {
    qc::test::TempFolder dir;
    qc::ProgramFolder folder{dir.path()};
    qc::test::FakeClock clock{qc::DateTime{2003, 5, 6, 8, 0, 0}};
    qc::test::RecordingPlayer player;
    qc::test::RecordingNotifier notifier;
    qc::test::ScriptedPrompter prompter;
    qc::LessonEngine engine{folder, clock, player, notifier, prompter, 0};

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
        day.engine.start("8", "45", "10");
        for (int second = 0; second < 25800 && day.engine.view().timer5; ++second) {
            day.clock.advanceSeconds(1);
            day.engine.tick();
            day.engine.progressTick("45", "10");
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
