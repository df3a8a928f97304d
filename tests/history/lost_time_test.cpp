// What the log takes off a lesson: the moments asleep always, the moments away with the option on,
// both placed by the lesson's real moments (its start, its day's pauses).
#include "history/study_log.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <optional>

namespace qc {
namespace {

const DateTime kStart{2003, 5, 6, 8, 0, 0};

DateTime at(int hour, int minute) {
    return DateTime{2003, 5, 6, hour, minute, 0};
}

struct Span {
    DateTime from, to;
};

struct Case {
    const char* what;
    std::optional<Span> pause;
    std::optional<Span> away;
    std::optional<Span> asleep;
    bool awayOff; // "离开电脑时不计入学习时间"
    long long awayMinutes;
    long long asleepMinutes;
};

TEST(LostTime, ComesOffTheLessonsRealMoments) {
    const Case cases[] = {
        {"away after a pause", Span{at(8, 10), at(8, 40)}, Span{at(8, 41), at(8, 54)}, {}, true, 13, 0},
        {"away with the option off", {}, Span{at(8, 20), at(8, 30)}, {}, false, 0, 0},
        {"asleep with the option off", {}, {}, Span{at(8, 20), at(8, 30)}, false, 0, 10},
        {"asleep and away at once count once",
         {},
         Span{at(8, 25), at(8, 40)},
         Span{at(8, 20), at(8, 30)},
         true,
         10,
         10},
        // The pause count ticks only while the computer is awake: the engine counted that sleep.
        {"asleep inside a pause", Span{at(8, 10), at(8, 40)}, {}, Span{at(8, 15), at(8, 35)}, false, 0, 20},
        {"away after the lesson's end", {}, Span{at(8, 50), at(9, 20)}, {}, true, 0, 0},
    };
    for (const Case& c : cases) {
        test::TempFolder dir;
        StudyLog log(dir / "StudyLog.db");
        ASSERT_TRUE(log.setAwayNotCounted(c.awayOff));
        ASSERT_TRUE(log.record(DayEntry{DayEvent::Started, kStart, kStart}, {}));
        if (c.pause) {
            ASSERT_TRUE(log.record(DayEntry{DayEvent::Paused, kStart, c.pause->from}, {}));
            ASSERT_TRUE(log.record(DayEntry{DayEvent::Continued, kStart, c.pause->to}, {}));
        }
        ASSERT_TRUE(log.record(std::nullopt, {{kStart, 1, kStart, 2700, "语文", 2700}}));
        if (c.away) {
            ASSERT_TRUE(log.recordAway(c.away->from, c.away->to));
        }
        if (c.asleep) {
            ASSERT_TRUE(log.recordAsleep(c.asleep->from, c.asleep->to));
        }

        const LogContents contents = readStudyLog(log.file());
        ASSERT_EQ(contents.lessons.size(), 1u) << c.what;
        const LessonRow& row = contents.lessons[0];
        EXPECT_EQ(row.away, c.awayMinutes * 60) << c.what;
        EXPECT_EQ(row.asleep, c.asleepMinutes * 60) << c.what;
        EXPECT_EQ(row.seconds, 2700 - (c.awayMinutes + c.asleepMinutes) * 60) << c.what;
    }
}

} // namespace
} // namespace qc
