#include "countdown/countdown_keys.h"
#include "countdown/counting_companion.h"
#include "settings/gb18030.h"
#include "settings/ini_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace qc {
namespace {

class CompanionTest : public ::testing::Test {
protected:
    std::string count() const { return ReadSetting(folder.okIni(), countdownkeys::kTimeS); }
    std::string record() const { return gbToUtf8(test::readBytes(dir / "Record.dat")); }

    test::TempFolder dir;
    ProgramFolder folder{dir.path()};
    CountingCompanion companion{folder};
    const DateTime start{2026, 12, 14, 8, 2, 10};
};

TEST(RecordLine, StatesStartEndAndMinutesInChinese) {
    EXPECT_EQ(recordLine({{2026, 12, 14, 8, 2, 10}, {2026, 12, 14, 11, 47, 40}, 225}),
              "2026-12-14 8:02:10 至 2026-12-14 11:47:40  共 225 分钟");
}

TEST_F(CompanionTest, CountsWholeMinutesOfTheMonotonicClockAndEndsWithOneLine) {
    WriteSetting(folder.okIni(), countdownkeys::kTimeS, "300"); // the last session's count
    ASSERT_TRUE(companion.begin(start, 1000));
    EXPECT_EQ(count(), "0");
    EXPECT_TRUE(companion.tick(addSeconds(start, 59), 1059));
    EXPECT_EQ(count(), "0");
    EXPECT_TRUE(companion.tick(addSeconds(start, 60), 1060));
    EXPECT_EQ(count(), "1");
    // An hour asleep: the wall clock moves, the monotonic count does not.
    EXPECT_TRUE(companion.tick(addSeconds(start, 3600 + 150), 1150));
    EXPECT_EQ(count(), "2");
    companion.end(addSeconds(start, 3600 + 200), 1200);
    EXPECT_EQ(record(), "2026-12-14 8:02:10 至 2026-12-14 9:05:30  共 3 分钟\r\n");
    EXPECT_FALSE(std::filesystem::exists(sessionMarkFile(folder)));
}

TEST_F(CompanionTest, OnOffOneEndsTheSessionWithItsLineAndResetsTheCount) {
    ASSERT_TRUE(companion.begin(start, 0));
    companion.tick(addSeconds(start, 125), 125);
    WriteSetting(folder.okIni(), countdownkeys::kOnOff, "1");
    EXPECT_FALSE(companion.tick(addSeconds(start, 130), 130));
    EXPECT_EQ(count(), "0");
    EXPECT_EQ(record(), "2026-12-14 8:02:10 至 2026-12-14 8:04:20  共 2 分钟\r\n");
}

TEST_F(CompanionTest, DoesNotCountWhileCountingIsOff) {
    WriteSetting(folder.okIni(), countdownkeys::kOnOff, "1");
    EXPECT_FALSE(companion.begin(start, 0));
    EXPECT_EQ(ReadSetting(folder.okIni(), "Time", "TimeS", "absent"), "absent");
    EXPECT_FALSE(std::filesystem::exists(dir / "Record.dat"));
}

TEST_F(CompanionTest, ASessionCutShortIsWrittenFromItsLastMinuteAtTheNextStart) {
    test::writeBytes(dir / "Record.dat", utf8ToGb("早先的一行\r\n"));
    ASSERT_TRUE(companion.begin(start, 0));
    companion.tick(addSeconds(start, 13500), 13500);
    companion.tick(addSeconds(start, 13530), 13530); // power lost before the next minute

    CountingCompanion next(folder);
    ASSERT_TRUE(next.begin({2026, 12, 14, 14, 0, 0}, 5));
    EXPECT_EQ(record(), "早先的一行\r\n2026-12-14 8:02:10 至 2026-12-14 11:47:10  共 225 分钟\r\n");
    EXPECT_EQ(loadSessionMark(folder), (SessionMark{{2026, 12, 14, 14, 0, 0}, {2026, 12, 14, 14, 0, 0}, 0}));
}

TEST_F(CompanionTest, ABrokenMarkIsDroppedWithoutALine) {
    test::writeBytes(sessionMarkFile(folder), "2026-12-14 8:02:10\nkaputt\n-3\n");
    ASSERT_TRUE(companion.begin(start, 0));
    EXPECT_FALSE(std::filesystem::exists(dir / "Record.dat"));
}

} // namespace
} // namespace qc
