#include "reminders/reminder_put_off.h"
#include "reminders/reminder_store.h"
#include "support/berlin_time.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <vector>

namespace qc {
namespace {

TEST(ReminderPutOff, TheSamePromptReturnsTenMinutesLater) {
    struct Case {
        DateTime now;
        DateTime again;
    };
    const Case cases[] = {
        {{2003, 5, 6, 9, 30, 15}, {2003, 5, 6, 9, 40, 15}},
        {{2003, 5, 6, 23, 55, 30}, {2003, 5, 7, 0, 5, 30}},
        {{2003, 12, 31, 23, 59, 59}, {2004, 1, 1, 0, 9, 59}},
        {{2004, 2, 28, 23, 50, 0}, {2004, 2, 29, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        test::TempFolder dir;
        const ProgramFolder folder(dir.path());
        const test::FakeClock clock(c.now);
        ASSERT_TRUE(putOffReminder(folder, clock, "交作业 50%"));
        EXPECT_EQ(readReminders(folder), (std::vector<Reminder>{{c.again, "交作业 50%"}}))
            << c.now.day << " " << c.now.hour;
    }
}

TEST(ReminderPutOff, ADaylightSavingChangeNeverBringsItBackAtOnce) {
    test::BerlinTime berlin;
    test::TempFolder dir;
    const ProgramFolder folder(dir.path());
    // Spring: 1:55 is ten minutes before 3:05, the hour between is skipped.
    test::FakeClock clock(DateTime{2003, 3, 30, 1, 55, 0});
    ASSERT_TRUE(putOffReminder(folder, clock, "春"));
    // Autumn: at the first 2:55 the wall time ten minutes on (2:05, the second time) was shown
    // already; the store can only hold it as the next 3:05.
    clock.set(DateTime{2003, 10, 26, 1, 55, 0});
    clock.advanceSeconds(3600);
    ASSERT_TRUE(putOffReminder(folder, clock, "秋"));
    EXPECT_EQ(readReminders(folder), (std::vector<Reminder>{{DateTime{2003, 3, 30, 3, 5, 0}, "春"},
                                                            {DateTime{2003, 10, 26, 3, 5, 0}, "秋"}}));
}

} // namespace
} // namespace qc
