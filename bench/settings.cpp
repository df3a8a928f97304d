// ReadSetting and WriteSetting of one key against a realistic 4 KB ok.ini.
#include "settings/gb18030.h"
#include "settings/ini_file.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

namespace {

std::string realisticIni() {
    std::string text = "[Time]\r\nTEXT1=45\r\nTEXT2=10\r\nOption=8\r\nXiaKe=False\r\n"
                       "Old Time=2026-12-12 8:00:00\r\nPause_Time=0\r\nFirstSave=YES\r\nTimeS=1234\r\n"
                       "[Lesson]\r\nFangShi=2\r\nINFO=1\r\nshangke=/opt/qingchuang/shangke.wav\r\n"
                       "xiake=/opt/qingchuang/xiake.wav\r\nfang=/opt/qingchuang/the end.wav\r\n"
                       "[Voice]\r\nRunWin=0\r\nSaveVoice=1\r\nCheckVal=1\r\nCheckNum=8\r\n"
                       "[DownTime]\r\nStartDate=2026-12-1 0:0:0\r\nEndDate=2027-6-7 0:0:0\r\nShiJian=高考\r\n"
                       "[Plan]\r\nCount=12\r\nDate=2026-12-1\r\nEnd_Date=2027-6-30\r\n";
    for (int i = 1; text.size() < 4096; ++i)
        text += std::to_string(i) + "=科目" + std::to_string(i) + ",10,3,0\r\n";
    return qc::utf8ToGb(text);
}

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
