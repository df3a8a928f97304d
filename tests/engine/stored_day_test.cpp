#include "engine/stored_day.h"

#include "settings/gb18030.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <optional>

namespace qc {
namespace {

// What each stored text reads as: lengths by the leading-number parse, the count rounded half to
// even, a missing key as its default ("" for the lengths, "8" for the count, "0" for the pause).
TEST(StoredDay, ReadsTheTimeSectionAsOne) {
    struct Case {
        const char* name;
        const char* okIni;
        DayLengths lengths;
        std::optional<DateTime> start;
        const char* pauseCount;
        double lessonOrDefault;
    };
    const Case cases[] = {
        {"no file", nullptr, {0, 0, 8}, std::nullopt, "0", 45},
        {"a day as Start stores it",
         "[Time]\r\nTEXT2=10\r\nTEXT1=45\r\nOption=8\r\nXiaKe=False\r\nOld Time=2003-5-6 8:00:00\r\n"
         "FirstSave=YES\r\nPause_Time=120\r\n",
         {45, 10, 8},
         DateTime{2003, 5, 6, 8, 0, 0},
         "120",
         45},
        {"text as typed, names in another case",
         "[time]\r\ntext1= 30分\r\nTEXT2=7.5\r\noption=2.5节\r\nOld Time=2003/5/6 8:00\r\n",
         {30, 7.5, 2},
         DateTime{2003, 5, 6, 8, 0, 0},
         "0",
         30},
        {"odd numbers",
         "[Time]\r\nTEXT1=-5\r\nTEXT2=无\r\nOption=3.5\r\nOld Time=0\r\nPause_Time=\r\n",
         {-5, 0, 4},
         DateTime{},
         "",
         45},
        {"no start moment",
         "[Time]\r\nTEXT1=abc\r\nOption=\r\nOld Time=morning\r\nPause_Time=3分\r\n",
         {0, 0, 0},
         std::nullopt,
         "3分",
         45},
    };
    for (const Case& c : cases) {
        test::TempFolder dir;
        if (c.okIni)
            test::writeBytes(dir / "ok.ini", utf8ToGb(c.okIni));
        const StoredDay day = readStoredDay(dir / "ok.ini");
        EXPECT_DOUBLE_EQ(day.lengths.lesson, c.lengths.lesson) << c.name;
        EXPECT_DOUBLE_EQ(day.lengths.brk, c.lengths.brk) << c.name;
        EXPECT_EQ(day.lengths.count, c.lengths.count) << c.name;
        EXPECT_EQ(day.start, c.start) << c.name;
        EXPECT_EQ(day.pauseCount, c.pauseCount) << c.name;
        EXPECT_DOUBLE_EQ(day.lessonMinutesOrDefault(), c.lessonOrDefault) << c.name;
    }
}

// The boxes are stored as typed and read back by the same parse; the other keys a day's file holds
// keep their place and bytes.
TEST(StoredDay, WritesEachChangeAndReadsItBack) {
    test::TempFolder dir;
    const auto ok = dir / "ok.ini";
    test::writeBytes(ok, "[Time]\r\nTimeS=12\r\n");
    ASSERT_TRUE(writeStoredDay(ok, {"8节", "45分", "10"}, DateTime{2003, 5, 6, 8, 0, 0}));
    EXPECT_EQ(test::readBytes(ok), utf8ToGb("[Time]\r\nTimeS=12\r\nTEXT2=10\r\nTEXT1=45分\r\nOption=8节\r\n"
                                            "XiaKe=False\r\nOld Time=2003-5-6 8:00:00\r\nFirstSave=YES\r\n"
                                            "Pause_Time=0\r\n"));
    ASSERT_TRUE(writePauseCount(ok, "300"));
    EXPECT_EQ(readStoredDay(ok).pauseCount, "300");
    ASSERT_TRUE(writeDayStart(ok, DateTime{2003, 5, 5, 22, 30, 0}));
    const StoredDay day = readStoredDay(ok);
    EXPECT_EQ(day.start, (DateTime{2003, 5, 5, 22, 30, 0}));
    EXPECT_EQ(day.pauseCount, "0");
    EXPECT_DOUBLE_EQ(day.lengths.lesson, 45);
    EXPECT_EQ(day.lengths.count, 8);
}

} // namespace
} // namespace qc
