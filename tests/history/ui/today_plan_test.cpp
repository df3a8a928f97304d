// The main window names today's work from the stored plan and opens the statistics.
#include "app/main_window.h"
#include "chrome/ui/look.h"
#include "countdown/time_strips.h"
#include "engine/lesson_engine.h"
#include "plan/plan_day.h"
#include "plan/plan_store.h"
#include "support/doubles.h"
#include "support/fake_clock.h"
#include "support/fake_player.h"
#include "support/qt_print.h"
#include "support/temp_folder.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace qc {
namespace {

class TodayPlanTest : public ::testing::Test {
protected:
    void open() {
        window = std::make_unique<MainWindow>(
            folder, MainWindowParts{engine, prompter, notifier, med, media, strips});
        window->setTodayPlan([this] { return today.text(); });
        window->show();
    }
    // A of 2 chapters once and B of 1 chapter twice from Monday 5 May 2003, weekends free.
    void savePlan() {
        NewPlan plan;
        plan.records = {{"A", 2, 2, 0}, {"B", 1, 1, 1}};
        plan.start = DateTime{2003, 5, 5};
        plan.end = DateTime{2003, 5, 31};
        plan.restWeekdays = {6, 7};
        qc::savePlan(folder.okIni(), plan);
    }
    QString status() const { return window->findChild<QLabel*>(qs("Label8"))->text(); }
    void click(const char* name) { QTest::mouseClick(window->findChild<QWidget*>(qs(name)), Qt::LeftButton); }

    test::TempFolder dir;
    ProgramFolder folder{dir.path()};
    test::FakeClock clock{DateTime{2003, 5, 6, 8, 0, 0}};
    test::ScriptedPrompter prompter;
    test::RecordingNotifier notifier;
    test::RecordingAnnouncer bells;
    test::FakePlayer med;
    test::FakePlayer media;
    LessonEngine engine{folder, clock, bells, notifier, prompter};
    TodayPlan today{folder.okIni(), clock};
    TimeStrips strips{folder, clock, [](std::uint32_t) {}};
    std::unique_ptr<MainWindow> window;
};

TEST_F(TodayPlanTest, TheIdleStatusLineNamesTodaysWork) {
    savePlan();
    open();
    EXPECT_EQ(status(), qs("今日复习：B 第 1 章"));
    click("Command1");
    clock.advanceSeconds(1);
    engine.tick();
    window->showDay();
    EXPECT_EQ(status(), qs("现在上第 1 节课！"));
    click("Command1");
    EXPECT_EQ(status(), qs("今日复习：B 第 1 章"));
}

TEST_F(TodayPlanTest, ADayOutsideThePlanKeepsTheWelcome) {
    open();
    EXPECT_EQ(status(), qs("欢 迎 使 用 晴 窗 书 院"));
    savePlan();
    clock.set(DateTime{2003, 5, 10, 9, 0, 0});
    QMetaObject::invokeMethod(window->findChild<QTimer*>(qs("Timer7")), "timeout");
    EXPECT_EQ(status(), qs("今日休息"));
}

TEST_F(TodayPlanTest, TheStatisticsButtonOpensItsWindow) {
    open();
    int opened = 0;
    window->setOpener(RowButton::Statistics, [&opened] { ++opened; });
    auto* button = window->findChild<QLabel*>(qs("Buttons_8"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), qs("学习统计"));
    click("Buttons_8");
    EXPECT_EQ(opened, 1);
}

} // namespace
} // namespace qc
