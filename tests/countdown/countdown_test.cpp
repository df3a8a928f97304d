/*
 * Tests the countdown logic against a fixed now and a fake clock. countdownFaults checks the name,
 * start, end and unit and returns messages with icons. ComputeTime shows them through a prompter
 * and returns true when there was any fault. SaveDownTime writes four keys to an INI file, and
 * readCountdown reads them back to build the strip text or report that the countdown ended. Unit 0
 * counts calendar days, 1 hours, 2 minutes and 3 seconds; other values give no text.
 */
#include "countdown/countdown.h"
#include "countdown/countdown_keys.h"
#include "settings/gb18030.h"
#include "settings/ini_file.h"
#include "support/berlin_time.h"
#include "support/doubles.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace qc {
namespace {

// The fixed now passed to every check in place of the real clock.
const DateTime kNow{2026, 12, 14, 10, 0, 0};

// Argument order differs from CountdownInputs: unit comes first here but last in the brace list.
CountdownInputs inputs(int unit, DateTime start, DateTime end, std::string name = "自考") {
    return {std::move(name), start, end, unit};
}

struct FaultCase {
    const char* what;
    CountdownInputs in;
    std::vector<CountdownFault> faults;
};

const CountdownFault kNoName{"事件名称不能为空", MessageIcon::Information};
const CountdownFault kDays{"你设定的天数有误，目标天数应大于起始天数！", MessageIcon::Critical};
const CountdownFault kPast{"您设定的倒计时日期时间应该比当前的日期时间要晚！", MessageIcon::Critical};
const CountdownFault kHour{"您设定的倒计时有误，起始日期时间和结束日期时间的间隔至少得该 1 小时",
                           MessageIcon::Critical};
const CountdownFault kMinute{"您设定的倒计时有误，起始日期时间和结束日期时间的间隔至少得该 1 分",
                             MessageIcon::Critical};
const CountdownFault kSecond{"您设定的倒计时有误，起始日期时间和结束日期时间的间隔至少得该 1 秒",
                             MessageIcon::Critical};

TEST(ComputeTime, ReportsEachFaultWithItsIconAndAtMostTwo) {
    const DateTime today{2026, 12, 14, 0, 0, 0};
    const DateTime tomorrow{2026, 12, 15, 0, 0, 0};
    // An empty name gives an Information fault, while spaces count as a name. Days need a later
    // calendar day and may lie in the past. For units 1 to 3 an end before now is reported, an end
    // equal to now passes, and only when the end is not past is the interval checked against one
    // unit, so at most two faults come back.
    const FaultCase cases[] = {
        {"a day ahead", inputs(0, today, tomorrow), {}},
        {"blank name is a name", inputs(0, today, tomorrow, "   "), {}},
        {"no name", inputs(0, today, tomorrow, ""), {kNoName}},
        {"same day", inputs(0, today, today, ""), {kNoName, kDays}},
        {"days in the past pass", inputs(0, {2020, 1, 1}, {2020, 1, 2}), {}},
        {"hour ends before now", inputs(1, today, {2026, 12, 14, 9, 0, 0}), {kPast}},
        {"hour too short", inputs(1, {2026, 12, 14, 10, 0, 1}, {2026, 12, 14, 11, 0, 0}), {kHour}},
        {"exactly an hour", inputs(1, {2026, 12, 14, 10, 0, 0}, {2026, 12, 14, 11, 0, 0}), {}},
        {"end before now wins over length", inputs(2, kNow, {2026, 12, 14, 9, 59, 59}, ""), {kNoName, kPast}},
        {"minute too short", inputs(2, {2026, 12, 14, 10, 0, 1}, {2026, 12, 14, 10, 1, 0}), {kMinute}},
        {"a minute", inputs(2, kNow, {2026, 12, 14, 10, 1, 0}), {}},
        {"end equal to now", inputs(3, {2026, 12, 14, 9, 0, 0}, kNow), {}},
        {"no interval", inputs(3, kNow, kNow), {kSecond}},
        {"end before start", inputs(3, tomorrow, {2026, 12, 14, 12, 0, 0}), {kSecond}},
        {"no unit", inputs(4, tomorrow, today, ""), {kNoName}},
    };
    for (const FaultCase& c : cases)
        EXPECT_EQ(countdownFaults(c.in, kNow), c.faults) << c.what;
}

TEST(ComputeTime, ShowsTheMessagesAsBoxesAndReportsFailure) {
    test::ScriptedPrompter prompter;
    // Both boxes are shown, the name fault first, and the call returns true; the second box has
    // only an OK button.
    EXPECT_TRUE(ComputeTime(inputs(3, kNow, kNow, ""), kNow, prompter));
    ASSERT_EQ(prompter.questions.size(), 2U);
    EXPECT_EQ(prompter.questions[0].message, kNoName.message);
    EXPECT_EQ(prompter.questions[0].icon, MessageIcon::Information);
    EXPECT_EQ(prompter.questions[1].message, kSecond.message);
    EXPECT_EQ(prompter.questions[1].icon, MessageIcon::Critical);
    EXPECT_EQ(prompter.questions[1].buttons, MessageButtons::Ok);

    // One second is enough for unit 3, so no box is added and the call returns false.
    EXPECT_FALSE(ComputeTime(inputs(3, kNow, {2026, 12, 14, 10, 0, 1}), kNow, prompter));
    EXPECT_EQ(prompter.questions.size(), 2U);
}

class StoredCountdown : public ::testing::Test {
protected:
    template <class Key> std::string key(const Key& k) const {
        // "?" is the fallback, so a key that is missing shows up as "?" in a failed comparison.
        return ReadSetting(ok, k.section, k.name, "?");
    }
    // The clock is passed in, so each reading sees exactly the given now.
    CountdownReading at(const DateTime& now) const { return readCountdown(ok, test::FakeClock(now)); }

    test::TempFolder dir;
    std::filesystem::path ok = dir / "ok.ini";
};

TEST_F(StoredCountdown, SavesTheFourKeysInOrderWithoutLeadingZerosAndTheNameTrimmed) {
    EXPECT_TRUE(SaveDownTime(ok, inputs(2, {2026, 1, 2, 0, 0, 0}, {2026, 12, 24, 8, 5, 9}, "  期末 考试  ")));
    using namespace countdownkeys;
    // Date and time fields are written without zero padding, so midnight is 0:0:0.
    EXPECT_EQ(key(kStartDate), "2026-1-2 0:0:0");
    EXPECT_EQ(key(kEndDate), "2026-12-24 8:5:9");
    EXPECT_EQ(key(kListIndex), "2");
    EXPECT_EQ(key(kShiJian), "期末 考试");
    // The raw file is searched, so the order of the keys in the file is checked as well as their
    // values.
    const std::string text = test::readBytes(ok);
    EXPECT_LT(text.find("StartDate"), text.find("EndDate"));
    EXPECT_LT(text.find("EndDate"), text.find("ListIndex"));
    EXPECT_LT(text.find("ListIndex"), text.find("ShiJian"));
}

struct TextCase {
    const char* what;
    int unit;
    DateTime now;
    DateTime end;
    std::optional<std::string> text;
};

TEST_F(StoredCountdown, WritesTheStripTextOfEachUnitByTruncation) {
    const DateTime start{2026, 12, 1, 0, 0, 0};
    // Text is truncated, not rounded: 1 day 5 h 30 min in hours reads 1天 5小时, and 90 s in minutes
    // reads 1 分种. Days are calendar days, so 23:00 to midnight two days later, 25 hours, counts 2
    // days, and an end later the same day gives 今天自考.
    const TextCase cases[] = {
        {"1 day 5 h 30 min in hours", 1, kNow, {2026, 12, 15, 15, 30, 0}, "距自考还有：1天 5小时"},
        {"90 s in minutes", 2, kNow, {2026, 12, 14, 10, 1, 30}, "距自考还有：0 天 0 小时 1 分种"},
        {"59 s in seconds", 3, kNow, {2026, 12, 14, 10, 0, 59}, "距自考还有：0 天 0 小时 0 分 59 秒"},
        {"calendar days, not 24 h", 0, {2026, 12, 14, 23, 0, 0}, {2026, 12, 16, 0, 0, 0}, "距自考还有：2 天"},
        {"the day itself", 0, kNow, {2026, 12, 14, 18, 0, 0}, "今天自考"},
        {"37 days", 0, kNow, {2027, 1, 20, 0, 0, 0}, "距自考还有：37 天"},
        {"no unit keeps the text", 4, kNow, {2027, 1, 20, 0, 0, 0}, std::nullopt},
        {"a unit beyond the list", 9, kNow, {2027, 1, 20, 0, 0, 0}, std::nullopt},
    };
    for (const TextCase& c : cases) {
        EXPECT_TRUE(SaveDownTime(ok, inputs(c.unit, start, c.end)));
        const CountdownReading r = at(c.now);
        EXPECT_FALSE(r.ended) << c.what;
        // std::nullopt for units 4 and 9 means the reading supplies no strip text.
        EXPECT_EQ(r.text, c.text) << c.what;
    }
}

// Remaining time is absolute: the night the clocks change has 23 or 25 hours.
TEST_F(StoredCountdown, CountsAbsoluteSecondsAcrossADaylightSavingChange) {
    test::BerlinTime berlin;
    // In spring, 10 wall-clock hours are 9 real hours and noon to noon is 23 hours; in autumn,
    // midnight to midnight is 25 hours, 1 天 1 小时, while days still count by the calendar.
    const TextCase cases[] = {
        {"spring, in hours", 1, {2026, 3, 29, 1, 59, 59}, {2026, 3, 29, 11, 59, 59}, "距自考还有：0天 9小时"},
        {"spring, in seconds",
         3,
         {2026, 3, 28, 12, 0, 0},
         {2026, 3, 29, 12, 0, 0},
         "距自考还有：0 天 23 小时 0 分 0 秒"},
        {"autumn, in minutes",
         2,
         {2026, 10, 25, 0, 0, 0},
         {2026, 10, 26, 0, 0, 0},
         "距自考还有：1 天 1 小时 0 分种"},
        {"autumn, calendar days", 0, {2026, 10, 24, 12, 0, 0}, {2026, 10, 26, 0, 0, 0}, "距自考还有：2 天"},
    };
    for (const TextCase& c : cases) {
        EXPECT_TRUE(SaveDownTime(ok, inputs(c.unit, {2026, 3, 1}, c.end)));
        const CountdownReading r = at(c.now);
        EXPECT_FALSE(r.ended) << c.what;
        EXPECT_EQ(r.text, c.text) << c.what;
    }
}

TEST_F(StoredCountdown, EndsAtZeroSecondsWithoutKeysAndOnATextThatIsNoDateTime) {
    EXPECT_TRUE(at(kNow).ended); // nothing stored: "0" is long past
    EXPECT_TRUE(SaveDownTime(ok, inputs(3, {2026, 12, 1}, kNow)));
    // An end equal to now counts as ended, and one second earlier it does not.
    EXPECT_TRUE(at(kNow).ended);
    EXPECT_FALSE(at(addSeconds(kNow, -1)).ended);
    // A start that is not a date-time ends the countdown even though the end is still ahead.
    EXPECT_TRUE(WriteSetting(ok, countdownkeys::kStartDate, "明天"));
    EXPECT_TRUE(at(addSeconds(kNow, -1)).ended);
    EXPECT_TRUE(SaveDownTime(ok, inputs(3, {2026, 12, 1}, kNow)));
    // Month 13 makes the end unreadable, which also counts as ended.
    EXPECT_TRUE(WriteSetting(ok, countdownkeys::kEndDate, "2026-13-1"));
    EXPECT_TRUE(at(addSeconds(kNow, -1)).ended);
}

TEST_F(StoredCountdown, ABlankNameIsStoredEmptyAndALongOneComesBackCut) {
    EXPECT_TRUE(SaveDownTime(ok, inputs(0, {2026, 12, 1}, {2026, 12, 20}, "   ")));
    // The blank name is trimmed to nothing, so 距 and 还有 join directly; 6 days is now to the end
    // date.
    EXPECT_EQ(at(kNow).text, "距还有：6 天");

    std::string name;
    // 130 characters are more than the store reads back, so only the first 127 return.
    for (int i = 0; i < 130; ++i)
        name += "考";
    EXPECT_TRUE(SaveDownTime(ok, inputs(0, {2026, 12, 1}, {2026, 12, 20}, name)));
    const std::string cut = name.substr(0, 127 * 3); // 254 of the 255 bytes the store reads back
    EXPECT_EQ(at(kNow).text, "距" + cut + "还有：6 天");
}

TEST_F(StoredCountdown, ANonNumericUnitCountsAsDays) {
    EXPECT_TRUE(SaveDownTime(ok, inputs(0, {2026, 12, 1}, {2026, 12, 20})));
    // The unit is written directly as text that is no number, and the reading falls back to days.
    EXPECT_TRUE(WriteSetting(ok, countdownkeys::kListIndex.section, countdownkeys::kListIndex.name, "天"));
    EXPECT_EQ(at(kNow).text, "距自考还有：6 天");
}

} // namespace
} // namespace qc
