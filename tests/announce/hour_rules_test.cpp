/*
 * Tests the hour rules without timers. It checks the text, voice file and pause for each hour, and
 * which times match each telling mode. It also checks the guard that lets each full hour be
 * claimed once, and the conversion of ticked hour boxes to and from the CheckVal and AllSaveCheck
 * strings.
 */
#include "announce/hour_boxes.h"
#include "announce/hour_rules.h"

#include <gtest/gtest.h>

namespace qc {
namespace {

TEST(HourRules, PartsOfTheDayTextsAndVoices) {
    struct Case {
        int hour;
        const char* text;
        const char* voice;
        int delayMs;
    };
    // Hours 0 to 4 use ClearMorning with a 2000 ms pause before the number. The others use a
    // part-of-day file with 1700 ms: 5 to 11 AM, 12 Midday, 13 to 17 PM, 18 to 23 Night. Texts
    // count in twelve hours, 0 as 12 and 13 as 1.
    const Case cases[] = {
        {0, "现在是凌晨：12 点整", "Voice/ClearMorning.wav", 2000},
        {3, "现在是凌晨：3 点整", "Voice/ClearMorning.wav", 2000},
        {4, "现在是凌晨：4 点整", "Voice/ClearMorning.wav", 2000},
        {5, "现在是早晨：5 点整", "Voice/AM.wav", 1700},
        {11, "现在是早晨：11 点整", "Voice/AM.wav", 1700},
        {12, "现在是中午：12 点整", "Voice/Midday.wav", 1700},
        {13, "现在是下午：1 点整", "Voice/PM.wav", 1700},
        {17, "现在是下午：5 点整", "Voice/PM.wav", 1700},
        {18, "现在是晚上：6 点整", "Voice/Night.wav", 1700},
        {23, "现在是晚上：11 点整", "Voice/Night.wav", 1700},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextTime(c.hour), c.text) << c.hour;
        EXPECT_EQ(VoiceTime(c.hour).file, c.voice) << c.hour;
        EXPECT_EQ(VoiceTime(c.hour).delayMs, c.delayMs) << c.hour;
    }
    // Hour 13 maps to the number file 1.wav.
    EXPECT_EQ(hourSoundFile(Time12(13)), "Voice/1.wav");
    // Box 24 keeps 24 in its caption.
    EXPECT_EQ(hourCaption(24), "24 点钟");
}

TEST(HourRules, MatchRule) {
    HourBoxes boxes;
    boxes.set(24, true);
    boxes.set(8, true);
    struct Case {
        int which, hour, minute;
        bool match;
    };
    // which 1 matches any full hour. which 2 matches only ticked hours, with midnight matched
    // through box 24. which 0 and which 3 match nothing, and a minute other than 0 never matches.
    const Case cases[] = {
        {1, 13, 0, true},  {1, 13, 1, false}, {1, 0, 0, true},   {2, 0, 0, true},  {2, 8, 0, true},
        {2, 8, 30, false}, {2, 9, 0, false},  {2, 12, 0, false}, {0, 8, 0, false}, {3, 8, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsEqualTime(c.which, DateTime{2003, 5, 6, c.hour, c.minute, 0}, boxes), c.match)
            << c.which << " " << c.hour << ":" << c.minute;
}

TEST(HourRules, AFullHourIsClaimedOnce) {
    FullHourGuard guard;
    EXPECT_TRUE(guard.claim({2003, 5, 6, 13, 0, 0}));
    // A later time in the same hour is refused; the next hour, or the same hour on another day, is
    // claimed anew.
    EXPECT_FALSE(guard.claim({2003, 5, 6, 13, 0, 59}));
    EXPECT_TRUE(guard.claim({2003, 5, 6, 14, 0, 0}));
    EXPECT_TRUE(guard.claim({2003, 5, 7, 14, 0, 0}));
}

HourBoxes ticked(std::initializer_list<int> boxes) {
    HourBoxes result;
    for (int box : boxes)
        result.set(box, true);
    return result;
}

TEST(HourBoxesText, CheckValTicksTheFirstCountParts) {
    struct Case {
        const char* checkVal;
        long long count;
        HourBoxes expected;
    };
    // Only the first count parts are read. Parts that are no number, or fall outside 1 to 24, are
    // skipped, so midnight is 24, not 0. A leading number counts even with spaces or trailing
    // text. A count of 0 or less ticks nothing.
    const Case cases[] = {
        {"8,20", 2, ticked({8, 20})},
        {"8,20", 1, ticked({8})},
        {"8,20", 3, ticked({8, 20})},     // fewer parts than the count says
        {"8,abc,20", 3, ticked({8, 20})}, // a part that is no hour
        {"0,25,-1,24,", 5, ticked({24})}, // outside 1 … 24, an empty part
        {" 8 ,9点", 2, ticked({8, 9})},   // the leading-number parse
        {"0", 0, ticked({})},             // the read defaults
        {"8,20", -3, ticked({})},
    };
    for (const Case& c : cases) {
        HourBoxes boxes;
        tickFromCheckVal(boxes, c.checkVal, c.count);
        EXPECT_EQ(boxes, c.expected) << c.checkVal << " / " << c.count;
    }
}

TEST(HourBoxesText, TickedHoursAsCheckValAndFlags) {
    const HourBoxes boxes = ticked({20, 8, 24});
    // The hours come out in ascending order, whatever order they were ticked in.
    EXPECT_EQ(joinHours(addCheck(boxes)), "8,20,24");
    EXPECT_EQ(joinHours(addCheck(HourBoxes{})), "");
    // Twenty-four flags, the nth for box n.
    EXPECT_EQ(allSaveCheckText(boxes), "0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0,1");
    EXPECT_EQ(AllReadCheck(allSaveCheckText(boxes)), boxes);
}

TEST(HourBoxesText, FlagsReadBack) {
    struct Case {
        const char* flags;
        HourBoxes expected;
    };
    // Only a flag that parses as 1 ticks its box, and surrounding spaces are allowed. Flags past
    // the 24th are ignored, and missing ones leave boxes unticked.
    const Case cases[] = {
        {"", ticked({})},
        {"1,0,1", ticked({1, 3})},                                                  // fewer than 24 flags
        {"0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0,1,1", ticked({8, 20, 24})}, // one too many
        {"1,2,x,-1, 1", ticked({1, 5})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AllReadCheck(c.flags), c.expected) << c.flags;
}

} // namespace
} // namespace qc
