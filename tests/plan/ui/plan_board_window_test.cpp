/*
 * Tests the study-plan board window. The fixture writes a plan to the program's ini file with
 * qc::savePlan, builds a PlanBoardWindow over a PlanBoard read back from that file, and spies on
 * the dialog's finished signal. Tests find widgets by object name, press named controls, or send
 * raw mouse and help events. They check the month calendar, the summary, paging between months,
 * shifting and restoring the start date, calendar export and dragging the window. Answers to
 * prompts and chosen file names come from the scripted prompter, and the time comes from the fake
 * clock.
 */
#include "chrome/ui/look.h"
#include "plan/plan_board.h"
#include "plan/plan_store.h"
#include "plan/ui/blackboard.h"
#include "plan/ui/plan_board_window.h"
#include "settings/ini_file.h"
#include "support/doubles.h"
#include "support/fake_clock.h"
#include "support/qt_print.h"
#include "support/shown_text.h"
#include "support/temp_folder.h"
#include "support/widgets.h"

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace qc {
namespace {

// Each test gets a fresh temporary folder, so plans and skin pictures written by one test never
// reach another.
class BoardTest : public ::testing::Test {
protected:
    // 语文 of 10 chapters twice and 数学 of 4 once from Monday 5 May 2003, weekends free: 24 study
    // days and 2 days of final review, ending on Monday 9 June.
    void savePlan(long long budget = 5,
                  std::vector<SubjectRecord> records = {{"语文", 10, 10, 1}, {"数学", 4, 4, 0}}) {
        NewPlan plan;
        // The last field of each record is 1 for two passes and 0 for one, which matches the
        // comment above.
        plan.records = std::move(records);
        plan.start = DateTime{2003, 5, 5};
        plan.end = DateTime{2003, 6, 30};
        plan.restWeekdays = {6, 7};
        // The 16 rest days are the figure the summary shows as "休息：16 天". The span from 5 May to
        // 30 June inclusive, 27 days in May plus 30 in June, gives its 57 total days.
        plan.restDays = 16;
        // The budget becomes the shift scroll bar's maximum and the "剩余" figure. A budget of 0
        // switches the bar off.
        plan.spareDays = budget;
        EXPECT_TRUE(qc::savePlan(folder.okIni(), plan));
    }
    void open() {
        // PlanBoard::open's result is dereferenced without a check, so savePlan must run first.
        window = std::make_unique<PlanBoardWindow>(
            folder, clock, prompter, std::make_unique<PlanBoard>(*PlanBoard::open(folder.okIni())));
        // The spy is rebuilt with each window, so its count covers only closes of the newest
        // board. The shift-and-restore test relies on this when it reopens.
        finished = std::make_unique<QSignalSpy>(window.get(), &QDialog::finished);
    }
    template <typename T = QWidget, typename Name> T* find(const Name& name) {
        return test::findWidget<T>(*window, name);
    }
    // Cells are numbered from 1 in Monday-first weeks: May 2003 starts on a Thursday, which is
    // cell 4. "Label" holds the day number, "LabelName" the subject or rest mark, and "LabelNum"
    // the chapter.
    QLabel* cell(const char* line, int number) {
        return find<QLabel>(QStringLiteral("%1_%2").arg(QString::fromUtf8(line)).arg(number));
    }
    QString text(const char* name) { return find<QLabel>(name)->text(); }
    void click(const char* name) { test::click(*window, name); }
    // An unavailable paging area lets clicks through and shows the board as it is around it, with
    // no arrow and no patch.
    bool available(const char* name) {
        auto* area = find<QLabel>(name);
        const bool takesClicks = !area->testAttribute(Qt::WA_TransparentForMouseEvents);
        const QRect place = area->geometry().adjusted(0, 0, 0, -2); // the weekday heads start below
        // Both images are RGB32, so QImage equality compares them pixel by pixel over the same
        // rectangle.
        const bool plain = shown(place) == plainBoard().copy(place);
        // Exactly one of the two must hold. A closed area that still draws something fails, and so
        // does an open area that looks bare.
        EXPECT_NE(takesClicks, plain) << name;
        return takesClicks;
    }
    QImage shown(const QRect& place) {
        return window->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The board face with nothing drawn on it: the picture when there is one.
    QImage plainBoard() {
        // The face has the window's whole size, so copy(place) cuts out the same rectangle that
        // shown() grabs.
        QImage face(window->size(), QImage::Format_RGB32);
        QPainter painter(&face);
        QPixmap picture(QString::fromStdString((dir / "skin" / "Dialog3.png").string()));
        // A missing skin file gives a null pixmap and the built-in face painter is used instead.
        // Otherwise the picture is stretched over the whole window.
        if (picture.isNull())
            paintBoardFace(painter, face.size());
        else
            painter.drawPixmap(face.rect(), picture);
        return face;
    }
    // Returns "missing" when the key is absent, so an unwritten key can be told apart from an
    // empty one.
    std::string stored(const char* key) { return ReadSetting(folder.okIni(), "Plan", key, "missing"); }
    std::string lastMessage() const {
        // Returns an empty string when nothing was asked, instead of reading past an empty list.
        return prompter.questions.empty() ? "" : prompter.questions.back().message;
    }
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        // Built by hand rather than through QTest, so a move can carry a held button. The global
        // point is mapped from the window point, so both move by the same offset.
        QMouseEvent event(type, QPointF(at), window->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &event);
    }

    test::TempFolder dir;
    ProgramFolder folder{dir.path()};
    test::FakeClock clock;
    test::ScriptedPrompter prompter;
    std::unique_ptr<PlanBoardWindow> window;
    std::unique_ptr<QSignalSpy> finished;
};

TEST_F(BoardTest, OpensOnThePlanDatesMonth) {
    savePlan();
    open();
    EXPECT_EQ(window->objectName(), QStringLiteral("Dialog3"));
    // The window's size is given in twips and converted through tw.
    EXPECT_EQ(window->size(), QSize(tw(7500), tw(5985)));
    // Label2_0 shows the year and Label2_1 the month of the page.
    EXPECT_EQ(text("Label2_0"), QStringLiteral("2003"));
    EXPECT_EQ(text("Label2_1"), QStringLiteral("5"));
    // May 2003 begins on a Thursday: day d is cell 3 + d.
    EXPECT_EQ(cell("Label", 7)->text(), QString());
    // Cell 8 is Monday 5 May, the plan's first study day.
    EXPECT_EQ(cell("Label", 8)->text(), QStringLiteral("5"));
    EXPECT_EQ(cell("LabelName", 8)->text(), QStringLiteral("语文"));
    EXPECT_EQ(cell("LabelNum", 9)->text(), QStringLiteral("第 1 章"));
    // Cell 13 is Saturday 10 May, a rest weekday, drawn in the rest colour. Cell 12 (Friday 9 May)
    // is a study day in another colour.
    EXPECT_EQ(cell("LabelName", 13)->text(), QStringLiteral("休息日"));
    EXPECT_EQ(cell("LabelName", 13)->palette().color(QPalette::WindowText), QColor(0xFF, 0x5C, 0x5C));
    EXPECT_NE(cell("LabelName", 12)->palette().color(QPalette::WindowText), QColor(0xFF, 0x5C, 0x5C));
    EXPECT_EQ(cell("Label", 15)->pos(), QPoint(tw(240), tw(2580)));
    EXPECT_EQ(cell("LabelNum", 21)->pos(), QPoint(tw(6510), tw(3030)));
    // May ends at cell 34, so cell 42, the last of a sixth week, stays hidden.
    EXPECT_FALSE(cell("LabelName", 42)->isVisibleTo(window.get()));
    // On the plan's first month only forward paging is open.
    EXPECT_FALSE(available("Command1_0"));
    EXPECT_TRUE(available("Command1_1"));
}

// The picture's slate is uneven: a closed direction must show the picture's own pixels at that place.
TEST_F(BoardTest, AClosedPagingAreaShowsThePictureUnderIt) {
    std::filesystem::create_directories(dir / "skin");
    // The gradient changes across the board, so a closed area matches only if it shows the
    // picture's own pixels at its place, not some flat fill.
    QImage picture(tw(7500), tw(5985), QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient slate(0, 0, picture.width(), picture.height());
    slate.setColorAt(0, QColor(0x20, 0x50, 0x38));
    slate.setColorAt(1, QColor(0x40, 0x70, 0x58));
    painter.fillRect(picture.rect(), slate);
    painter.end();
    ASSERT_TRUE(picture.save(QString::fromStdString((dir / "skin" / "Dialog3.png").string())));
    savePlan();
    open();
    EXPECT_FALSE(available("Command1_0"));
    EXPECT_TRUE(available("Command1_1"));
}

TEST_F(BoardTest, ShowsTheSummary) {
    savePlan();
    open();
    EXPECT_EQ(text("PlanOF_0"), QStringLiteral("计划总天数：57 天"));
    EXPECT_EQ(text("PlanOF_1"), QStringLiteral("休息：16 天"));
    EXPECT_EQ(text("PlanOF_2"), QStringLiteral("剩余：5 天"));
    auto* list = find<QListWidget>("List1");
    ASSERT_EQ(list->count(), 2);
    // 20 days comes from 10 chapters times 2 passes.
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("语文：需要复习 20 天  共 10 章 学 2 遍"));
    EXPECT_EQ(text("Label3"), QStringLiteral("结束"));
    EXPECT_EQ(text("Label4_1"), QStringLiteral("剩余天数："));
    // The bar runs from 0 to the budget of 5 and starts at 0, which Label5 shows as "0 天".
    EXPECT_EQ(find<QScrollBar>("Scroll")->maximum(), 5);
    EXPECT_EQ(text("Label5"), QStringLiteral("0 天"));
}

TEST_F(BoardTest, ALongSubjectNameShowsItsBeginningAndAMarkTheWholeInItsTip) {
    savePlan(5, {{"马克思主义基本原理概论", 2, 2, 0}, {"数学", 2, 2, 0}});
    open();
    window->show();
    QLabel* longName = cell("LabelName", 8);
    EXPECT_TRUE(longName->text().startsWith(QStringLiteral("马克思"))) << longName->text().toStdString();
    EXPECT_TRUE(longName->text().endsWith(u'…')) << longName->text().toStdString();
    EXPECT_LE(longName->fontMetrics().horizontalAdvance(longName->text()), longName->width());
    EXPECT_EQ(longName->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(longName->accessibleName(), QStringLiteral("马克思主义基本原理概论"));
    EXPECT_EQ(test::shownText(longName->toolTip()), QStringLiteral("马克思主义基本原理概论"));
    // The cells let the mouse through to the board, which shows the cell's tooltip.
    const QPoint at = longName->geometry().center();
    // The help event goes to the window, not to the label, because the cells pass the mouse
    // through.
    QHelpEvent help(QEvent::ToolTip, at, window->mapToGlobal(at));
    QApplication::sendEvent(window.get(), &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(test::shownText(QToolTip::text()), QStringLiteral("马克思主义基本原理概论"));

    QLabel* shortName = cell("LabelName", 9);
    EXPECT_EQ(shortName->alignment(), Qt::AlignCenter);
    EXPECT_EQ(shortName->toolTip(), QString());
    EXPECT_EQ(shortName->accessibleName(), shortName->text());
    EXPECT_EQ(cell("Label", 8)->alignment(), Qt::AlignCenter);
}

TEST_F(BoardTest, PagesForwardToTheEndAndBack) {
    savePlan();
    open();
    // Pressing draws a box frame round the area, and releasing removes it and turns the page.
    QTest::mousePress(find("Command1_1"), Qt::LeftButton);
    EXPECT_EQ(find<QLabel>("Command1_1")->frameShape(), QFrame::Box);
    QTest::mouseRelease(find("Command1_1"), Qt::LeftButton);
    EXPECT_EQ(find<QLabel>("Command1_1")->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(text("Label2_1"), QStringLiteral("6"));
    // June 2003 begins on a Sunday: day d is cell 6 + d.
    EXPECT_EQ(cell("LabelName", 12)->text(), QStringLiteral("总复习"));
    EXPECT_EQ(cell("LabelName", 14)->text(), QStringLiteral("休息日"));
    EXPECT_EQ(cell("LabelName", 15)->text(), QStringLiteral("总复习"));
    // Cell 16 is Tuesday 10 June, after the schedule's last day, so it shows no day number.
    EXPECT_EQ(cell("Label", 16)->text(), QString());
    // June is the schedule's last month, so forward paging closes there.
    EXPECT_FALSE(available("Command1_1"));
    EXPECT_TRUE(available("Command1_0"));
    click("Command1_1"); // unavailable: nothing happens
    EXPECT_EQ(text("Label2_1"), QStringLiteral("6"));
    click("Command1_0");
    EXPECT_EQ(text("Label2_1"), QStringLiteral("5"));
    EXPECT_EQ(cell("Label", 8)->text(), QStringLiteral("5"));
    EXPECT_FALSE(available("Command1_0"));
    EXPECT_TRUE(available("Command1_1"));
}

TEST_F(BoardTest, ShiftingNeedsSomeDays) {
    savePlan();
    open();
    // The budget is 5 but the bar is still at 0, so a shift by nothing is refused and the board
    // stays open.
    click("Label6_0");
    EXPECT_EQ(lastMessage(), "请先设定剩余天数值！");
    EXPECT_EQ(prompter.questions.back().icon, MessageIcon::Warning);
    EXPECT_EQ(finished->count(), 0);
}

TEST_F(BoardTest, WithoutABudgetTheScrollBarIsOff) {
    // A budget of 0 leaves the bar disabled, so the shift is refused with the same warning.
    savePlan(0);
    open();
    EXPECT_FALSE(find("Scroll")->isEnabled());
    click("Label6_0");
    EXPECT_EQ(lastMessage(), "请先设定剩余天数值！");
}

TEST_F(BoardTest, ShiftingStoresTheLaterDateAndCloses) {
    savePlan();
    open();
    find<QScrollBar>("Scroll")->setValue(3);
    EXPECT_EQ(text("Label5"), QStringLiteral("3 天"));
    click("Label6_0");
    // Moving the bar to 3 stores a start 3 days later (5 + 3 = 8 May) and leaves 5 − 3 = 2 days of
    // budget.
    EXPECT_EQ(stored("Date"), "2003-5-8");
    EXPECT_EQ(stored("SResidual"), "2");
    EXPECT_EQ(finished->count(), 1);
    EXPECT_TRUE(prompter.questions.empty());
}

TEST_F(BoardTest, RestoringAnUnshiftedPlanKeepsTheBoardOpen) {
    savePlan();
    open();
    click("Label7_1");
    EXPECT_EQ(lastMessage(), "您的计划无误不用还原！^-^");
    EXPECT_EQ(finished->count(), 0);
}

TEST_F(BoardTest, RestoringAShiftedPlanPutsItBack) {
    savePlan();
    open();
    find<QScrollBar>("Scroll")->setValue(2);
    click("Label6_0");
    // Reopening reads the shifted plan: 5 − 2 = 3 days are left.
    open();
    EXPECT_EQ(text("PlanOF_2"), QStringLiteral("剩余：3 天"));
    click("Label7_1");
    EXPECT_EQ(lastMessage(), "您的计划已成功恢复！^-^");
    EXPECT_EQ(prompter.questions.back().icon, MessageIcon::Information);
    // Restoring puts back the original start, 5 May, and the full budget of 5.
    EXPECT_EQ(stored("Date"), "2003-5-5");
    EXPECT_EQ(stored("SResidual"), "5");
    EXPECT_EQ(finished->count(), 1);
}

TEST_F(BoardTest, EndClosesWithoutWriting) {
    savePlan();
    // Raw bytes are compared, so any rewrite of the file shows, even one with equal values.
    const std::string before = test::readBytes(folder.okIni());
    open();
    // Pages to June first, so End is exercised away from the opening month.
    click("Command1_1");
    QTest::mousePress(find("Label3"), Qt::LeftButton);
    EXPECT_EQ(find<QLabel>("Label3")->frameShape(), QFrame::Box);
    QTest::mouseRelease(find("Label3"), Qt::LeftButton);
    EXPECT_EQ(finished->count(), 1);
    EXPECT_EQ(test::readBytes(folder.okIni()), before);
}

TEST_F(BoardTest, MovesItselfWhileTheLeftButtonIsHeld) {
    savePlan();
    open();
    const QPoint start = window->pos();
    mouse(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, {130, 120}, Qt::NoButton, Qt::LeftButton);
    // The window follows the mouse's offset from the press point, (30, 20). After release, a
    // further move leaves it where it is.
    EXPECT_EQ(window->pos(), start + QPoint(30, 20));
    mouse(QEvent::MouseButtonRelease, {130, 120}, Qt::LeftButton, Qt::NoButton);
    mouse(QEvent::MouseMove, {150, 150}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(window->pos(), start + QPoint(30, 20));
}

TEST_F(BoardTest, ExportsThePlanToTheChosenFileAndStaysOpen) {
    savePlan();
    open();
    const auto file = dir / "plan.ics";
    prompter.setNextFileName(file.string());
    click("ExportCalendar_1");
    EXPECT_EQ(prompter.dialogTitles, (std::vector<std::string>{"导出日历"}));
    const std::string ics = test::readBytes(file);
    // iCalendar lines end in CRLF, so the search includes it.
    EXPECT_NE(ics.find("SUMMARY:语文 第 1 章\r\n"), std::string::npos);
    EXPECT_NE(ics.find("DTSTAMP:200305"), std::string::npos); // from the clock
    EXPECT_TRUE(prompter.questions.empty());
    EXPECT_EQ(finished->count(), 0);
}

TEST_F(BoardTest, ExportCancelledWritesNothingAndAFailedWriteIsReported) {
    savePlan();
    open();
    // No file name is scripted, so the save dialog counts as cancelled and nothing is asked.
    click("ExportCalendar_1");
    EXPECT_TRUE(prompter.questions.empty());
    // The parent folder does not exist, so the write fails and a warning is shown.
    prompter.setNextFileName((dir / "missing" / "plan.ics").string());
    click("ExportCalendar_1");
    EXPECT_EQ(lastMessage(), "日历文件无法写入，请换一个位置再试！");
    EXPECT_EQ(prompter.questions.back().icon, MessageIcon::Warning);
}

TEST_F(BoardTest, WithoutAPlanNoBoardOpens) {
    // With no plan saved, only the no-plan message appears and no board opens.
    runPlanBoard(folder, clock, prompter, nullptr);
    EXPECT_EQ(lastMessage(), "您还没有创建学习计划，请先创建计划！");
}

} // namespace
} // namespace qc
