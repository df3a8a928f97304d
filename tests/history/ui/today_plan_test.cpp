// The main window names today's work from the stored plan and opens the statistics.
#include "chrome/ui/look.h"
#include "plan/plan_day.h"
#include "plan/plan_store.h"
#include "support/main_window_rig.h"
#include "support/qt_print.h"
#include "support/widgets.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace qc {
namespace {

// The rig supplies the folder, clock, engine, beat and main window; the fixture adds the plan
// reader over the same folder and clock.
class TodayPlanTest : public ::testing::Test, protected test::MainWindowRig {
protected:
    void open() {
        window = mainWindow();
        // The window asks this callback for today's work each time it fills the status line.
        window->setTodayPlan([this] { return today.text(); });
        window->show();
    }
    // A of 2 chapters once and B of 1 chapter twice from Monday 5 May 2003, weekends free.
    void savePlan() {
        NewPlan plan;
        plan.records = {{"A", 2, 2, 0}, {"B", 1, 1, 1}};
        plan.start = DateTime{2003, 5, 5};
        plan.end = DateTime{2003, 5, 31};
        // Saturday and Sunday are the rest weekdays.
        plan.restWeekdays = {6, 7};
        EXPECT_TRUE(qc::savePlan(folder.okIni(), plan));
    }
    QString status() const { return test::findWidget<QLabel>(*window, "Label8")->text(); }
    void click(const char* name) { test::click(*window, name); }

    TodayPlan today{folder.okIni(), clock};
    std::unique_ptr<MainWindow> window;
};

TEST_F(TodayPlanTest, TheIdleStatusLineNamesTodaysWork) {
    savePlan();
    open();
    EXPECT_EQ(status(), qs("今日复习：B 第 1 章"));
    // While a lesson is on, the status names it instead of the plan; the second click brings the
    // plan's line back.
    click("Command1");
    clock.advanceSeconds(1);
    engine->tick();
    window->showDay();
    EXPECT_EQ(status(), qs("现在上第 1 节课！"));
    click("Command1");
    EXPECT_EQ(status(), qs("今日复习：B 第 1 章"));
}

TEST_F(TodayPlanTest, ADayOutsideThePlanKeepsTheWelcome) {
    open();
    EXPECT_EQ(status(), qs("欢 迎 使 用 晴 窗 书 院"));
    savePlan();
    // Saturday 10 May 2003 is a rest weekday; firing Timer7 makes the window read the plan again.
    clock.set(DateTime{2003, 5, 10, 9, 0, 0});
    beat->fire("Timer7");
    EXPECT_EQ(status(), qs("今日休息"));
}

TEST_F(TodayPlanTest, TheStatisticsButtonOpensItsWindow) {
    open();
    int opened = 0;
    // The opener takes the place of the statistics window, so a click only counts.
    window->setOpener(RowButton::Statistics, [&opened] { ++opened; });
    auto* button = test::findWidget<QLabel>(*window, "Buttons_8");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), qs("学习统计"));
    click("Buttons_8");
    EXPECT_EQ(opened, 1);
}

} // namespace
} // namespace qc
