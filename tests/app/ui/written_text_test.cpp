// Every place that shows a student's or a file's text shows it as written, markup and all.
#include "app/main_window.h"
#include "chrome/ui/look.h"
#include "chrome/ui/notice_popup.h"
#include "countdown/countdown.h"
#include "countdown/time_strips.h"
#include "engine/lesson_engine.h"
#include "plan/plan_board.h"
#include "plan/plan_store.h"
#include "plan/ui/plan_board_window.h"
#include "support/doubles.h"
#include "support/fake_clock.h"
#include "support/fake_player.h"
#include "support/main_window_rig.h"
#include "support/qt_print.h"
#include "support/shown_text.h"
#include "support/temp_folder.h"
#include "support/widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>

namespace qc {
namespace {

// Holds tags, a bare ampersand and a less-than sign, which a rich-text label would reinterpret or
// drop. Seeing it unchanged shows the place treats it as plain text.
const QString kMarkup = QStringLiteral("交作业 <b>粗体</b> & 5<6 第3章");

// What a place puts on screen, and the text it was given to show.
struct Seen {
    QString shown;
    QString written;
};

// Each public method puts one text into one place on screen and returns what appeared there. The
// folder, clock, prompter, strips and beat come from the rig.
class WrittenTextTest : public ::testing::Test, protected test::MainWindowRig {
public: // the table names these
    Seen noticeMessage(const QString& text) {
        auto* tip = open<NoticeWindow>(folder);
        tip->setNotice(text, QString());
        return {test::shownText(label(tip, "TipMsg")), text};
    }
    Seen noticeTitle(const QString& text) {
        auto* tip = open<NoticeWindow>(folder);
        tip->setNotice(QStringLiteral("上课"), text);
        return {test::shownText(label(tip, "Title")), text};
    }
    Seen statusLine(const QString& text) {
        MainWindow* window = mainWindow();
        window->setTodayPlan([text] { return str(text); });
        return {test::shownText(label(window, "Label8")), text};
    }
    // The countdown is stored in days, from 2003-5-1 to 2003-5-9. The expected strip wraps the
    // subject in the strip's fixed wording with 3 days left, which follows from the rig's clock.
    Seen countdownStrip(const QString& text) {
        MainWindow* window = mainWindow();
        EXPECT_TRUE(SaveDownTime(folder.okIni(), {str(text), {2003, 5, 1}, {2003, 5, 9}, kUnitDays}));
        strips.countdownStarted();
        return {test::findWidget<QLineEdit>(*window, "Text6")->text(),
                QStringLiteral("距%1还有：3 天").arg(text)};
    }
    // Turns counting on with the text and fires the Timer4 row once before the strip's text is
    // read.
    Seen countingStrip(const QString& text) {
        MainWindow* window = mainWindow();
        strips.countingOn(str(text));
        beat->fire("Timer4");
        return {test::findWidget<QLineEdit>(*window, "Text8")->text(), text};
    }
    Seen boardCell(const QString& text) {
        return {test::shownText(label(planBoard(text), "LabelName_8")), text};
    }
    Seen boardCellTip(const QString& text) {
        return {test::shownText(label(planBoard(text), "LabelName_8")->toolTip()), text};
    }

private:
    // The window before goes first: a main window lets go of the strips when it goes.
    template <class Window, class... Args> Window* open(Args&&... args) {
        // Resetting first, and only then constructing, destroys the old window before the new
        // one's constructor runs. A single reset(new ...) would build the new window first.
        onScreen.reset();
        auto* window = new Window(std::forward<Args>(args)...);
        onScreen.reset(window);
        return window;
    }
    static QLabel* label(QWidget* window, const char* name) {
        return test::findWidget<QLabel>(*window, name);
    }
    MainWindow* mainWindow() {
        auto* window = open<MainWindow>(folder, parts());
        window->startUp();
        return window;
    }
    // Saves a one-subject plan running from 2003-5-5 to 2003-5-31 with weekdays 6 and 7 at rest.
    // The board then opens on the plan read back from ok.ini. Its LabelName_8 cell is the one the
    // tests read.
    PlanBoardWindow* planBoard(const QString& subject) {
        NewPlan plan;
        plan.records = {{str(subject), 2, 2, 0}};
        plan.start = DateTime{2003, 5, 5};
        plan.end = DateTime{2003, 5, 31};
        plan.restWeekdays = {6, 7};
        EXPECT_TRUE(savePlan(folder.okIni(), plan));
        return open<PlanBoardWindow>(folder, clock, prompter,
                                     std::make_unique<PlanBoard>(*PlanBoard::open(folder.okIni())));
    }

    std::unique_ptr<QWidget> onScreen;
};

// The notice title and the board cell get texts of their own; every other place gets kMarkup.
TEST_F(WrittenTextTest, EveryPlaceShowsAStudentsTextAsWritten) {
    struct Place {
        const char* name;
        Seen (WrittenTextTest::*show)(const QString&);
        QString text;
    } places[] = {
        {"notice popup's message", &WrittenTextTest::noticeMessage, kMarkup},
        {"notice popup's title", &WrittenTextTest::noticeTitle, QStringLiteral("<b>晴窗</b>")},
        {"status line (today's plan)", &WrittenTextTest::statusLine, kMarkup},
        {"countdown strip", &WrittenTextTest::countdownStrip, kMarkup},
        {"counting strip", &WrittenTextTest::countingStrip, kMarkup},
        {"plan board cell", &WrittenTextTest::boardCell, QStringLiteral("<b>语")},
        {"plan board cell's tooltip", &WrittenTextTest::boardCellTip, kMarkup},
    };
    for (const Place& place : places) {
        // Calls the place's method through its member pointer on this fixture. Each call's open()
        // replaces the window left by the previous place.
        const Seen seen = (this->*place.show)(place.text);
        EXPECT_EQ(seen.shown, seen.written) << place.name;
    }
}

} // namespace
} // namespace qc
