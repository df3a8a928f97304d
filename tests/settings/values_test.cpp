/*
 * Checks the value helpers that the settings code relies on. These are leading-number parsing with
 * half-to-even rounding, date-time text read and written, day arithmetic counted from 1899-12-30,
 * and GB18030 byte lengths and cuts. Each test is a case table or a short list of expectations,
 * and no state is shared between tests.
 */
#include "settings/date_time.h"
#include "settings/gb18030.h"
#include "settings/number.h"

#include <gtest/gtest.h>

namespace qc {
namespace {

// A number is read from the start of the text after leading blanks, and reading stops at the first
// character that cannot continue it. So "3.4.5" gives 3.4, and "1e3" gives 1 because no exponent
// is read. A sign must touch its digits, so "- 3" gives 0, and text with no number at all gives 0.
TEST(LeadingNumber, ReadsTheLeadingNumberOnly) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {{"无", 0},    {"", 0},        {"abc", 0}, {" 12", 12},    {"45分", 45}, {"1e3", 1},
                 {"2.5", 2.5}, {"-2.5", -2.5}, {"+7", 7},  {"3.4.5", 3.4}, {"-", 0},     {".5", 0.5},
                 {"5.", 5},    {"\t8", 8},     {"- 3", 0}, {"007", 7}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << c.text;
}

// Ties go to the even neighbour in both directions: 2.5 gives 2, 3.5 gives 4 and -3.5 gives -4.
// wholeNumber("2.5") follows the same rule, and a value too large for the result gives 0.
TEST(LeadingNumber, WholeNumbersRoundHalfToEven) {
    struct Case {
        double value;
        long long whole;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {2.51, 3}, {-3.5, -4}};
    for (const Case& c : cases)
        EXPECT_EQ(roundHalfEven(c.value), c.whole) << c.value;
    EXPECT_EQ(wholeNumber("2.5"), 2);
    EXPECT_EQ(wholeNumber("1" + std::string(400, '0')), 0); // too large to hold: not a number
}

// The short form leaves every part unpadded, seconds included, which is why midnight comes out as
// "0:0:0".
TEST(DateTimeText, WritesWithoutLeadingZeros) {
    EXPECT_EQ(formatDateTime({2003, 5, 6, 8, 30, 0}), "2003-5-6 8:30:00");
    EXPECT_EQ(formatDateTimeShort({2003, 5, 6, 0, 0, 0}), "2003-5-6 0:0:0");
    EXPECT_EQ(formatDate({2003, 12, 31, 23, 59, 59}), "2003-12-31");
}

// The test accepts '-' or '/' as date separators, zero-padded parts, and a date alone as midnight.
// It also accepts surrounding blanks and a time alone, which lands on day 1899-12-30, while "0"
// alone gives that day's midnight.
TEST(DateTimeText, ReadsTheAcceptedForms) {
    struct Case {
        const char* text;
        DateTime expected;
    } cases[] = {
        {"2003-5-6 8:30:00", {2003, 5, 6, 8, 30, 0}}, {"2003/05/06 08:30", {2003, 5, 6, 8, 30, 0}},
        {"2003-5-6", {2003, 5, 6, 0, 0, 0}},          {" 2004-2-29  23:59:59 ", {2004, 2, 29, 23, 59, 59}},
        {"8:30", {1899, 12, 30, 8, 30, 0}},           {"0", {1899, 12, 30, 0, 0, 0}},
        {"2003-5-6 0:0:0", {2003, 5, 6, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        auto t = parseDateTime(c.text);
        ASSERT_TRUE(t) << c.text;
        EXPECT_EQ(*t, c.expected) << c.text;
    }
}

// The rejected cases are impossible dates, since 2003 has no February 29th, and out-of-range
// fields. They also include wrong part counts, mixed separators, years of five digits, zero or
// negative years, and any signed part, even "-0".
TEST(DateTimeText, RejectsEverythingElse) {
    for (const char* text : {"", "abc", "2003-2-29", "2003-13-1", "2003-5-6 24:00", "2003-5-6 8:60", "2003-5",
                             "2003-5-6-7", "2003-5/6", "2003-5-6 8", "2003-5-6x", "00", "-1", "2003-123-1",
                             "8:30:00:00", "2003-5-6 8:30:61", "12345-1-1", "0-1-1", "-999-1-1"})
        EXPECT_FALSE(parseDateTime(text)) << text;
    for (const char* signedPart : {"2003-5-6 8:-0", "2003-5-6 -0:30", "2003-5-6 8:30:-0", "2003/-0/6"})
        EXPECT_FALSE(parseDateTime(signedPart)) << signedPart;
}

// Every year from 1 to 9999 that formatDateTime can write must parse back to the same value.
TEST(DateTimeText, EveryYearTheWriterLeavesReadsBack) {
    for (int year : {1, 9, 10, 99, 100, 999, 1000, 2003, 9999}) {
        const DateTime t{year, 12, 31, 23, 59, 59};
        EXPECT_EQ(parseDateTime(formatDateTime(t)), t) << formatDateTime(t);
    }
    EXPECT_EQ(parseDateTime("03-5-6"), (DateTime{3, 5, 6})); // taken as written, no century guessed
}

// Day 0 is 1899-12-30. The leap rules show 1900 as a century year without a February 29th and 2000
// as a year divisible by 400 with one.
TEST(DateTimeArithmetic, DayNumbersWeekdaysAndSeconds) {
    EXPECT_EQ(dayNumber(1899, 12, 30), 0);
    EXPECT_EQ(dayNumber(2003, 5, 5), 37746);
    EXPECT_EQ(weekdayNumber({2003, 5, 5}), 1);  // Monday
    EXPECT_EQ(weekdayNumber({2003, 5, 28}), 3); // Wednesday
    EXPECT_EQ(weekdayNumber({2026, 12, 13}), 7);
    EXPECT_EQ(fromDayNumber(dayNumber(2004, 2, 29)), (DateTime{2004, 2, 29}));
    EXPECT_EQ(addSeconds({2003, 12, 31, 23, 59, 59}, 1), (DateTime{2004, 1, 1, 0, 0, 0}));
    EXPECT_EQ(addSeconds({1899, 12, 30, 0, 0, 0}, -1), (DateTime{1899, 12, 29, 23, 59, 59}));
    EXPECT_EQ(TotalInMonth(DateTime{2004, 2, 1}), 29);
    EXPECT_EQ(TotalInMonth(DateTime{2003, 2, 1}), 28);
    EXPECT_EQ(TotalInMonth(DateTime{1900, 2, 1}), 28);
    EXPECT_EQ(TotalInMonth(DateTime{2000, 2, 1}), 29);
}

// Chinese characters and full-width punctuation take two bytes each and ASCII takes one. The
// second string has twelve two-byte characters plus one comma, which makes 25. A lone 0x81 lead
// byte decodes to U+FFFD. The emoji needs four bytes, so cutting "a" plus emoji at 4 bytes keeps
// only "a" rather than splitting the character.
TEST(Gb18030, ByteLengthsAndCuts) {
    EXPECT_EQ(gbByteLength("提示语不能为空！"), 16u);
    EXPECT_EQ(gbByteLength("本次学习完毕,请重新设定！"), 25u);
    EXPECT_EQ(gbByteLength("“铃声设定”中声音设定错误。"), 28u);
    EXPECT_EQ(gbToUtf8(utf8ToGb("晴窗书院 ok")), "晴窗书院 ok");
    EXPECT_EQ(gbToUtf8("\x81"), "\xEF\xBF\xBD");
    std::string fourByte = utf8ToGb("😀");
    EXPECT_EQ(fourByte.size(), 4u);
    EXPECT_EQ(gbCut("a" + fourByte, 4), "a");
}

} // namespace
} // namespace qc
