#pragma once
// A 4 KB ok.ini as a long-used program folder has it, for the benchmarks.
#include "settings/gb18030.h"

#include <string>

namespace qc::bench {

// Sections in the order a long-used program folder has them, the day's keys in the middle.
inline std::string realisticIni() {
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

} // namespace qc::bench
