#include "history/sleep_watch.h"

#include "history/study_log.h"
#include "log_fixture.h"
#include "support/doubles.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace qc {
namespace {

// A span asleep is the wall clock's lead over the monotonic count between two looks, and only while
// a day is under way at one of them.
TEST(SleepWatch, LogsTheWallClocksLeadWhileADayIsUnderWay) {
    const struct {
        const char* what;
        bool dayBefore, dayAfter;
        long long wall, awake; // seconds between the looks
        std::vector<std::string> spans;
    } cases[] = {
        {"asleep half an hour", true, true, 1800, 0, {"2003-05-06 08:00:00|2003-05-06 08:30:00"}},
        {"a day ended in its sleep", true, false, 1800, 60, {"2003-05-06 08:00:00|2003-05-06 08:29:00"}},
        {"awake", true, true, 60, 60, {}},
        {"a late wake-up", true, true, 20, 0, {}},
        {"no day", false, false, 1800, 0, {}},
    };
    for (const auto& c : cases) {
        test::TempFolder dir;
        StudyLog log(dir / "StudyLog.db");
        test::FakeClock clock;
        test::RecordingNotifier notifier;
        bool day = c.dayBefore;
        SleepWatch watch(log, clock, notifier, [&day] { return day; });
        watch.beat();
        clock.set(addSeconds(clock.now(), c.wall));
        clock.setMilliseconds(static_cast<std::uint32_t>(c.awake * 1000));
        day = c.dayAfter;
        watch.beat();
        EXPECT_EQ(test::rowsOf(log.file(), "SELECT start, end FROM asleep", 2), c.spans) << c.what;
    }
}

} // namespace
} // namespace qc
