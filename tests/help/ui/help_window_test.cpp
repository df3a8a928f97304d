/*
 * Drives a real HelpWindow through Qt Test and checks it control by control, finding each by
 * object name. The checks cover control places and captions, the six-entry combo that cannot be
 * edited, and choosing an entry through its popup to swap the read-only text. They also cover a
 * text box that refuses focus yet scrolls, and close controls that only hide the window and keep
 * the chosen topic. Each fixture test builds a new window over an empty temporary program folder
 * and waits until it is active before acting. A separate test gives the window its shape from
 * skin/helpmask.bmp when that file is present.
 */
#include "chrome/ui/look.h"
#include "help/ui/help_window.h"

#include "help/help_topics.h"
#include "support/qt_print.h"
#include "support/temp_folder.h"
#include "support/widgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace qc {
namespace {

// The text box holds LF line ends, so stored CRLF texts are converted before comparing; for
// example "a\r\nb" becomes "a\nb".
QString shown(const std::string& text) {
    return QString::fromStdString(text).replace(qs("\r\n"), qs("\n"));
}

class HelpWindowTest : public ::testing::Test {
protected:
    // The ASSERT stops the test if the window never becomes active, before any click or key is
    // sent to it.
    void SetUp() override {
        window = std::make_unique<HelpWindow>(folder);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // T defaults to QWidget for checks that only need geometry, tooltip or focus.
    template <typename T = QWidget> T* find(const char* name) const {
        return test::findWidget<T>(*window, name);
    }
    QComboBox* list() const { return find<QComboBox>("Combo1"); }
    QString text() const { return find<QPlainTextEdit>("Text1")->toPlainText(); }

    // Opens the drop-down list with a click, goes to the entry and takes it with Enter (the popup
    // does not take a click that follows its opening this closely).
    void choose(int entry) {
        QTest::mouseClick(list(), Qt::LeftButton);
        QAbstractItemView* view = list()->view();
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible(); }));
        // The entry is set in the popup's own view and taken with Return, so the choice reaches
        // the combo through its popup rather than through setCurrentIndex on the combo.
        view->setCurrentIndex(view->model()->index(entry, 0));
        QTest::keyClick(view, Qt::Key_Return);
        // Waiting for the popup to close makes sure the choice has been taken before the caller
        // reads the text.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !view->isVisible(); }));
    }

    // Members are built in declaration order: dir first, then folder, which takes dir's path; the
    // window is made later in SetUp.
    test::TempFolder dir;
    ProgramFolder folder{dir.path()};
    std::unique_ptr<HelpWindow> window;
};

TEST_F(HelpWindowTest, ControlsAtTheirPlaces) {
    EXPECT_EQ(window->objectName(), qs("Help"));
    // The fixed size and the rectangles below are exact pixel values, so any change in layout
    // fails here.
    EXPECT_EQ(window->size(), QSize(484, 380));
    const std::pair<const char*, QRect> places[] = {
        {"Label2", QRect(32, 8, 399, 11)},   {"Label4", QRect(464, 6, 13, 13)},
        {"Combo1", QRect(158, 28, 223, 20)}, {"Command1", QRect(384, 28, 81, 21)},
        {"Text1", QRect(12, 52, 455, 307)},
    };
    for (const auto& [name, place] : places)
        EXPECT_EQ(find(name)->geometry(), place) << name;
    EXPECT_EQ(find<QLabel>("Label1")->pos(), QPoint(14, 34));
    EXPECT_EQ(find<QLabel>("Label2")->text(), qs("帮   助"));
    EXPECT_EQ(find<QLabel>("Label1")->text(), qs("请选择要获得的帮助信息："));
    EXPECT_EQ(find<QPushButton>("Command1")->text(), qs("关  闭"));
    EXPECT_EQ(find("Label4")->toolTip(), qs("关闭"));
    // ss111 lies at or below the window's height, out of sight; the focus test shows that focus
    // goes to it.
    QScrollBar* parking = find<QScrollBar>("ss111");
    EXPECT_GE(parking->y(), window->height());
}

TEST_F(HelpWindowTest, ListsTheSixTopics) {
    ASSERT_EQ(list()->count(), kHelpTopicCount);
    const char* const entries[] = {"晴窗书院", "语音报时", "学习设定", "学习计划", "铃声设定", "相关产品"};
    for (int i = 0; i < kHelpTopicCount; ++i)
        EXPECT_EQ(list()->itemText(i), qs(entries[i]));
    EXPECT_FALSE(list()->isEditable());
}

TEST_F(HelpWindowTest, OpensOnTheCreationTextAndTheFirstEntryAgainShowsTopicZero) {
    EXPECT_EQ(list()->currentText(), qs("晴窗书院"));
    EXPECT_EQ(text(), shown(helpCreationText()));
    // Two spaces after the line break mark the creation text; two line breaks before 功能 in the
    // later check mark topic 0's own text.
    EXPECT_TRUE(text().contains(qs("\n  功能：")));
    choose(0);
    EXPECT_EQ(text(), shown(helpText(HelpTopic::Program)));
    EXPECT_TRUE(text().contains(qs("\n\n功能：")));
}

TEST_F(HelpWindowTest, ChoosingAnEntryReplacesTheText) {
    // Entries are chosen out of order, entry 5 included, so each choice must replace whatever text
    // was shown before.
    for (int entry : {3, 1, 5, 4, 2}) {
        choose(entry);
        EXPECT_EQ(list()->currentIndex(), entry);
        EXPECT_EQ(text(), shown(helpText(static_cast<HelpTopic>(entry)))) << entry;
    }
}

TEST_F(HelpWindowTest, TextTakesNoFocusButScrolls) {
    auto* box = find<QPlainTextEdit>("Text1");
    EXPECT_TRUE(box->isReadOnly());
    box->setFocus();
    // Asking the read-only box for focus leaves focus on the hidden scroll bar instead.
    EXPECT_FALSE(box->hasFocus());
    EXPECT_TRUE(find("ss111")->hasFocus());

    choose(static_cast<int>(HelpTopic::StudyPlan));
    QScrollBar* bar = box->verticalScrollBar();
    // StudyPlan's text is long enough to overflow the box, which gives the vertical bar a range
    // above zero.
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_TRUE(bar->isVisible());
    QPointF at = box->viewport()->rect().center();
    // A delta of -120 is one wheel notch downward; it is sent to the viewport, and the box must
    // scroll without taking focus.
    QWheelEvent wheel(at, box->viewport()->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(box->viewport(), &wheel);
    EXPECT_GT(bar->value(), 0);
    EXPECT_FALSE(box->hasFocus());
}

// Closing only hides the window, so showing it again still has the last chosen topic and its text.
TEST_F(HelpWindowTest, CloseButtonHidesAndTheNextOpeningShowsTheLastTopic) {
    choose(static_cast<int>(HelpTopic::BellSettings));
    QTest::mouseClick(find("Command1"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    window->show();
    EXPECT_EQ(list()->currentText(), qs("铃声设定"));
    EXPECT_EQ(text(), shown(helpText(HelpTopic::BellSettings)));
}

// Pressing gives the label a frame so it looks sunk; the release removes the frame and hides the
// window; a right click hides it as well.
TEST_F(HelpWindowTest, CloseLabelSinksUnderTheLeftButtonAndHidesOnAnyRelease) {
    auto* close = find<QLabel>("Label4");
    QTest::mousePress(close, Qt::LeftButton);
    EXPECT_NE(close->frameShape(), QFrame::NoFrame);
    QTest::mouseRelease(close, Qt::LeftButton);
    EXPECT_EQ(close->frameShape(), QFrame::NoFrame);
    EXPECT_FALSE(window->isVisible());

    window->show();
    QTest::mouseClick(close, Qt::RightButton);
    EXPECT_FALSE(window->isVisible());
}

// helpmask.bmp is copied from the directory named by QC_DIST_DIR into skin/ of a temporary folder;
// the corner lies outside the mask and the center inside it.
TEST(HelpWindowMask, TakesTheShapeOfItsMask) {
    test::TempFolder dir;
    std::filesystem::create_directories(dir / "skin");
    const std::filesystem::path dist = qEnvironmentVariable("QC_DIST_DIR").toStdString();
    std::filesystem::copy_file(dist / "skin/helpmask.bmp", dir / "skin/helpmask.bmp");
    HelpWindow window{ProgramFolder(dir.path())};
    EXPECT_FALSE(window.mask().isEmpty());
    EXPECT_FALSE(window.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(window.mask().contains(window.rect().center()));

    // A folder with no skin file leaves the mask empty, which means the window is not shaped.
    HelpWindow plain{ProgramFolder(test::TempFolder().path())};
    EXPECT_TRUE(plain.mask().isEmpty());
}

} // namespace
} // namespace qc
