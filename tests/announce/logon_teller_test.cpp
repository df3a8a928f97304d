/*
 * Tests LogonTeller and LogonRest, which tell the time from the stored settings when RunWin is 1.
 * TockaRun advances the fake clock to whichever comes first: the next check() or the number a
 * check asked for. It stops when a check says not to keep running. The cases cover voice and text
 * tellings, when the teller ends, following a changed ok.ini within a second, leaving ok.ini
 * unwritten, and the resting check's wake-up times.
 */
#include "announce/logon_teller.h"
#include "announce_fixture.h"

#include <gtest/gtest.h>

namespace qc {
namespace {

using Lines = std::vector<std::string>;

// Tocka as its main loop runs it: each check says when the next comes and when the number is due.
struct TockaRun {
    explicit TockaRun(test::AnnounceFixture& f) : f(f), teller(f.folder, f.clock, f.telling()) {}

    // Runs until Tocka ends or the time is up; true when it ended.
    bool runSeconds(long long seconds) {
        // now and nextCheck both start at 0, so the first run checks at once.
        const long long end = now + seconds * 1000;
        while (std::min(nextCheck, numberDue.value_or(nextCheck)) <= end) {
            // A number due no later than the next check is told first.
            if (numberDue && *numberDue <= nextCheck) {
                advanceTo(*numberDue);
                numberDue.reset();
                teller.tellNumber();
                continue;
            }
            advanceTo(nextCheck);
            const LogonCheck check = teller.check();
            // An ending check returns at once, leaving the clock at that check.
            if (!check.keepRunning)
                return true;
            // Both delays count from this check. For example, a check at 13:00:00 that asks for
            // the number in 1700 ms tells it at 13:00:01.700.
            nextCheck = now + check.nextCheckMs;
            if (check.numberInMs)
                numberDue = now + *check.numberInMs;
        }
        advanceTo(end);
        return false;
    }
    void advanceTo(long long ms) {
        f.clock.advanceMilliseconds(static_cast<std::uint32_t>(ms - now));
        now = ms;
    }

    test::AnnounceFixture& f;
    LogonTeller teller;
    long long now = 0;
    long long nextCheck = 0;
    std::optional<long long> numberDue;
};

// RunWin 1 makes this teller, not the program, tell every full hour by voice.
const test::Settings kAtLogonEveryHourVoice = {
    {"RunWin", "1"}, {"SaveVoice", "1"}, {"Option1", "1"}, {"Option2", "1"}};

TEST(Tocka, TellsEveryFullHourByVoiceOnce) {
    test::AnnounceFixture f;
    f.store(kAtLogonEveryHourVoice);
    f.startAt(12, 59, 59);
    TockaRun tocka(f);
    // Within 3605 s from 12:59:59, both 13:00 and 14:00 are told once each, although checks repeat
    // within each minute.
    EXPECT_FALSE(tocka.runSeconds(3600 + 5));
    EXPECT_EQ(f.log.lines, (Lines{"13:00:00.000 Meds Voice/PM.wav", "13:00:01.700 Meds2 Voice/1.wav",
                                  "14:00:00.000 Meds Voice/PM.wav", "14:00:01.700 Meds2 Voice/2.wav"}));
}

TEST(Tocka, TellsTheStoredHoursAsText) {
    test::AnnounceFixture f;
    f.store({{"RunWin", "1"}, {"SaveVoice", "2"}, {"Option2", "2"}, {"CheckVal", "8,24"}, {"CheckNum", "2"}});
    // Started at 0:00:30, still in minute 0 with box 24 ticked, so midnight is told at once. The
    // run ends at 9:00:30, and 9 is not ticked.
    f.startAt(0, 0, 30);
    TockaRun tocka(f);
    EXPECT_FALSE(tocka.runSeconds(9 * 3600));
    EXPECT_EQ(f.log.lines, (Lines{"0:00:30.000 notice 现在是凌晨：12 点整 | 晴窗书院为您报时",
                                  "8:00:00.000 notice 现在是早晨：8 点整 | 晴窗书院为您报时"}));
}

TEST(Tocka, EndsWhenItIsNoLongerToTellTheTime) {
    struct Case {
        const char* name;
        test::Settings stored;
        bool ends;
    };
    // Only RunWin 1 with a non-empty SaveVoice keeps it running past five seconds.
    const Case cases[] = {
        {"nothing stored", {}, true},
        {"runs with the program", {{"RunWin", "2"}, {"SaveVoice", "1"}}, true},
        {"announcement off", {{"RunWin", "1"}, {"SaveVoice", ""}}, true},
        {"every full hour", {{"RunWin", "1"}, {"SaveVoice", "1"}}, false},
        {"ticked hours", {{"RunWin", "1"}, {"SaveVoice", "2"}}, false},
    };
    for (const Case& c : cases) {
        test::AnnounceFixture f;
        f.store(c.stored);
        TockaRun tocka(f);
        EXPECT_EQ(tocka.runSeconds(5), c.ends) << c.name;
    }
}

// Also in the minute after a telling: a hand-back to the program is followed at once.
TEST(Tocka, FollowsAChangedSettingWithinASecond) {
    test::AnnounceFixture f;
    f.store(kAtLogonEveryHourVoice);
    f.startAt(12, 59, 0);
    TockaRun tocka(f);
    // Runs to 12:59:30. The switch to text there makes 13:00 a notice rather than voice within the
    // next 32 s.
    EXPECT_FALSE(tocka.runSeconds(30));
    f.store({{"Option2", "2"}});
    EXPECT_FALSE(tocka.runSeconds(32));
    EXPECT_EQ(f.log.lines, Lines{"13:00:00.000 notice 现在是下午：1 点整 | 晴窗书院为您报时"});
    // Handing back to the program within minute 13:00 ends it in the next second.
    f.store({{"RunWin", "2"}});
    EXPECT_TRUE(tocka.runSeconds(1));
}

TEST(Tocka, WritesNothing) {
    test::AnnounceFixture f;
    f.store(kAtLogonEveryHourVoice);
    // The file's bytes must be the same after a run through 13:00.
    const std::string before = test::readBytes(f.folder.okIni());
    f.startAt(12, 59, 0);
    TockaRun tocka(f);
    tocka.runSeconds(120);
    EXPECT_EQ(test::readBytes(f.folder.okIni()), before);
}

// Tocka at rest wakes at the next full hour, not every second, and starts its telling part for
// each hour to tell once.
TEST(TockaAtRest, WakesAtTheNextFullHourAndTellsEachHourOnce) {
    struct Step {
        int hour, minute, second;
        bool tellNow;
        DateTime wakeAt;
    };
    test::AnnounceFixture f;
    f.store({{"RunWin", "1"}, {"SaveVoice", "2"}, {"CheckVal", "8,24"}, {"CheckNum", "2"}});
    // LogonRest is checked directly, with the clock set anew for each step.
    LogonRest rest(f.folder, f.clock);
    // tellNow holds only at a ticked full hour not yet claimed: yes at 8:00:00, no at 8:00:40 as
    // already told, no at 9:00 as unticked, and yes at 0:00:01 through box 24. In each step wakeAt
    // is the next full hour, with 23:30 waking at the next day's midnight.
    const Step steps[] = {
        {7, 59, 59, false, {2003, 5, 6, 8, 0, 0}}, {8, 0, 0, true, {2003, 5, 6, 9, 0, 0}},
        {8, 0, 40, false, {2003, 5, 6, 9, 0, 0}},  {9, 0, 0, false, {2003, 5, 6, 10, 0, 0}},
        {23, 30, 0, false, {2003, 5, 7, 0, 0, 0}}, {0, 0, 1, true, {2003, 5, 6, 1, 0, 0}},
    };
    for (const Step& s : steps) {
        f.startAt(s.hour, s.minute, s.second);
        const RestCheck check = rest.check();
        EXPECT_TRUE(check.keepRunning);
        EXPECT_EQ(check.tellNow, s.tellNow) << s.hour << ":" << s.minute;
        EXPECT_EQ(check.wakeAt, s.wakeAt) << s.hour << ":" << s.minute;
    }
    // With RunWin 2 it stops running.
    f.store({{"RunWin", "2"}});
    EXPECT_FALSE(rest.check().keepRunning);
}

} // namespace
} // namespace qc
