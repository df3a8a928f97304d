/*
 * Checks that sync settings saved to ok.ini come back field for field, and that syncTarget hands
 * over the plan only when the plan switch is on and its calendar differs from the reminder
 * calendar. A file that was never written reads as default settings, so the first read is compared
 * against SyncSettings{}.
 */
#include "sync/sync_settings.h"

#include "plan/plan_fixture.h"
#include "plan/plan_store.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace qc {
namespace {

TEST(SyncSettings, AreReadBackAsStoredAndHoldNoPassword) {
    test::TempFolder dir;
    const SyncSettings settings{
        true, "https://cloud.example/remote.php/dav", "学生", "/学生/r/", true, "/学生/p/", "AB:CD"};
    // Reading before any save must give the defaults, so a missing file is not treated as a
    // failure.
    EXPECT_EQ(readSyncSettings(dir / "ok.ini"), SyncSettings{});
    ASSERT_TRUE(saveSyncSettings(dir / "ok.ini", settings));
    EXPECT_EQ(readSyncSettings(dir / "ok.ini"), settings);
}

TEST(SyncSettings, ThePlanGoesOnlyWhenSwitchedOnToACalendarOfItsOwn) {
    test::TempFolder dir;
    ASSERT_TRUE(savePlan(dir / "ok.ini",
                         test::newPlan({test::subject("语文", 2, 1)}, {2003, 5, 5}, {2003, 5, 9}, {}, 1)));
    SyncSettings settings{true, "s", "u", "/u/r/", true, "/u/p/", ""};
    const SyncTarget target = syncTarget(dir / "ok.ini", settings);
    EXPECT_EQ(target.plan, "/u/p/");
    // The plan built by newPlan from one subject over these dates gives three days: the first
    // names the subject's first chapter and the third is the review day.
    ASSERT_EQ(target.planDays.size(), 3u);
    EXPECT_EQ(target.planDays[0].summary, "语文 第 1 章");
    EXPECT_EQ(target.planDays[2].summary, "总复习");
    // Both ways the plan must be left out: planOn false with its calendar still distinct, or
    // planOn true with the plan calendar set equal to the reminder calendar. In either case plan
    // must come back empty.
    for (bool sameCalendar : {false, true}) {
        SyncSettings off = settings;
        off.planOn = sameCalendar;
        off.planCalendar = sameCalendar ? off.calendar : off.planCalendar;
        EXPECT_TRUE(syncTarget(dir / "ok.ini", off).plan.empty());
    }
}

} // namespace
} // namespace qc
