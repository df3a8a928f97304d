/*
 * Tests the plan chooser window, which offers creating or viewing a plan. Hovering a choice greys
 * it and swaps the hint, and the close label reacts only to the left button. The two choices open
 * the wizard or the board as modal windows, which block inside their own event loop.
 * whenShownClick handles this with a zero-delay timer that finds the visible top-level window by
 * object name and clicks a control that closes it, so the blocking call returns.
 */
#include "plan/plan_board.h"
#include "plan/plan_store.h"
#include "plan/ui/plan_chooser_window.h"
#include "support/doubles.h"
#include "support/fake_clock.h"
#include "support/qt_print.h"
#include "support/temp_folder.h"
#include "support/widgets.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace qc {
namespace {

QWidget* shownWindow(const char* name) {
    // Only visible top-level windows count, so a hidden window with the same name is never picked.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QString::fromUtf8(name) && w->isVisible())
            return w;
    return nullptr;
}

// Once the modal window `name` is up, clicks `control` on it.
void whenShownClick(const char* name, const char* control, bool* seen) {
    // The zero-delay timer fires once an event loop runs, which is the modal window's own loop, so
    // the click lands while that window is up.
    QTimer::singleShot(0, [=] {
        QWidget* window = shownWindow(name);
        *seen = window != nullptr;
        ASSERT_NE(window, nullptr) << name;
        test::click(*window, control);
    });
}

class ChooserTest : public ::testing::Test {
protected:
    template <typename T = QWidget> T* find(const char* name) { return test::findWidget<T>(chooser, name); }
    QColor colour(const char* name) { return find<QLabel>(name)->palette().color(QPalette::WindowText); }
    QString hint() { return find<QLabel>("Label3")->text(); }
    void enter(QWidget* widget) {
        // The local, scene and global points are the same spot inside the widget.
        QEnterEvent event(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(widget, &event);
    }
    void moveOver(QWidget* widget) {
        QMouseEvent event(QEvent::MouseMove, QPointF(3, 3), widget->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
    void savePlan() {
        NewPlan plan;
        plan.records = {{"语文", 2, 2, 0}};
        // A one-day plan with one subject is enough for the board to open.
        plan.start = plan.end = DateTime{2003, 5, 5};
        EXPECT_TRUE(qc::savePlan(folder.okIni(), plan));
    }

    test::TempFolder dir;
    ProgramFolder folder{dir.path()};
    test::FakeClock clock{DateTime{2003, 5, 1, 9, 0, 0}};
    test::ScriptedPrompter prompter;
    // Declared last, because members are built in order, so folder, clock and prompter exist
    // before the chooser uses them.
    PlanChooserWindow chooser{folder, clock, prompter};
};

TEST_F(ChooserTest, ShowsItsChoicesAndTheDescription) {
    EXPECT_EQ(chooser.objectName(), QStringLiteral("Plan"));
    EXPECT_EQ(chooser.size(), QSize(358, 162));
    EXPECT_EQ(find<QLabel>("Label5")->text(), QStringLiteral("学 习 计 划"));
    EXPECT_EQ(find<QLabel>("Plan_0")->text(), QStringLiteral("创建计划"));
    EXPECT_EQ(find<QLabel>("Plan_1")->text(), QStringLiteral("查看计划"));
    EXPECT_EQ(find("Label4")->toolTip(), QStringLiteral("关闭"));
    EXPECT_EQ(hint(), QString::fromUtf8(PlanChooserWindow::kDescription));
    EXPECT_EQ(colour("Label3"), QColor(Qt::red));
}

TEST_F(ChooserTest, HoveringAChoiceGreysItAndShowsItsHint) {
    enter(find("Plan_0"));
    EXPECT_EQ(colour("Plan_0"), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(colour("Plan_1"), QColor(Qt::black));
    EXPECT_EQ(hint(), QStringLiteral("提示：创建一份计划表"));
    enter(find("Plan_1"));
    EXPECT_EQ(colour("Plan_0"), QColor(Qt::black));
    EXPECT_EQ(hint(), QStringLiteral("提示：计划将以日历的形式象您展示"));
    // Moving over another label, or over the chooser itself, brings back the description.
    moveOver(find("Label1"));
    EXPECT_EQ(colour("Plan_1"), QColor(Qt::black));
    EXPECT_EQ(hint(), QString::fromUtf8(PlanChooserWindow::kDescription));
    enter(find("Plan_1"));
    moveOver(&chooser);
    EXPECT_EQ(hint(), QString::fromUtf8(PlanChooserWindow::kDescription));
}

TEST_F(ChooserTest, OnlyTheLeftButtonClosesIt) {
    QSignalSpy finished(&chooser, &QDialog::finished);
    // A right click neither frames nor closes.
    QTest::mouseClick(find("Label4"), Qt::RightButton);
    EXPECT_EQ(finished.count(), 0);
    QTest::mousePress(find("Label4"), Qt::LeftButton);
    EXPECT_EQ(find<QLabel>("Label4")->frameShape(), QFrame::Box);
    QTest::mouseRelease(find("Label4"), Qt::LeftButton);
    EXPECT_EQ(find<QLabel>("Label4")->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(ChooserTest, ViewingWithoutAPlanSaysSo) {
    QTest::mouseClick(find("Plan_1"), Qt::LeftButton);
    ASSERT_EQ(prompter.questions.size(), 1u);
    EXPECT_EQ(prompter.questions[0].message, std::string(kNoPlanMessage));
}

TEST_F(ChooserTest, CreatingOpensTheWizardOverTheChooser) {
    bool seen = false;
    whenShownClick("Dialog5", "Command1_1", &seen);
    QTest::mouseClick(find("Plan_0"), Qt::LeftButton);
    EXPECT_TRUE(seen);
    // Cancel in the wizard writes nothing, so no ini file appears.
    EXPECT_FALSE(FileExists(folder.okIni()));
}

TEST_F(ChooserTest, ViewingOpensTheBoard) {
    savePlan();
    bool seen = false;
    // Label3 is the board's End control, which closes it.
    whenShownClick("Dialog3", "Label3", &seen);
    QTest::mouseClick(find("Plan_1"), Qt::LeftButton);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(prompter.questions.empty());
}

TEST(StudyPlanEntry, OpensTheChooserModally) {
    test::TempFolder dir;
    test::FakeClock clock;
    test::ScriptedPrompter prompter;
    bool seen = false;
    whenShownClick("Plan", "Label4", &seen);
    // openPlanChooser blocks until the chooser closes, here through its Label4.
    openPlanChooser(ProgramFolder(dir.path()), clock, prompter, nullptr);
    EXPECT_TRUE(seen);
}

} // namespace
} // namespace qc
