/*
 * Drives the entry window in which a reminder prompt and time are typed for one day, then stored
 * in the calendar file of a temporary program folder. A single window object lives in the fixture
 * and is reused across calls, so the prompt, time and size carry over from one day to the next.
 * Each test opens the window with `enter`, which queues its actions on a zero-delay timer and then
 * calls enterFor, which returns whether a reminder was saved. A step animation named resizeStep
 * switches the window between a short and a tall height, and `changeSize` jumps it to its end.
 * Stored lines are read back from the file's GB bytes as UTF-8.
 */
#include "reminders/ui/reminder_entry_window.h"

#include "chrome/ui/look.h"
#include "reminders/reminder_entry.h"
#include "reminders/reminder_store.h"
#include "settings/gb18030.h"
#include "support/doubles.h"
#include "support/qt_print.h"
#include "support/temp_folder.h"
#include "support/widgets.h"
#include "typing.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QVariantAnimation>
#include <gtest/gtest.h>

#include <functional>

namespace qc {
namespace {

class EntryWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The shape's own file, so the test sees the shape fit every height.
        if (const char* dist = std::getenv("QC_DIST_DIR")) {
            // When QC_DIST_DIR is set, the skin mask bitmap is copied in so the window gets its
            // shaped mask; the error code swallows a failed copy, and without the file the mask
            // checks below are skipped.
            std::filesystem::create_directories(dir / "skin");
            std::error_code error;
            std::filesystem::copy_file(std::filesystem::path(dist) / "skin/shijianmask.bmp",
                                       dir / "skin/shijianmask.bmp", error);
        }
    }

    template <class Widget = QWidget> Widget* find(const char* name) const {
        return test::findWidget<Widget>(window, name);
    }
    void click(const char* name) { test::click(window, name); }

    // Opens the window for the day and runs `act` while it is up; the window's answer.
    bool enter(int year, int month, int day, const std::function<void()>& act) {
        // The timer is given the window as its context and fires inside the loop that enterFor
        // runs; if `act` left the window up, reject ends it so enterFor can return.
        QTimer::singleShot(0, &window, [&] {
            act();
            if (window.isVisible())
                window.reject();
        });
        return window.enterFor(year, month, day);
    }
    // Clicks "精确 >>" or "<< 一般" and lets the step animation run to its end.
    void changeSize() {
        click("Command2");
        auto* step = test::findWidget<QVariantAnimation>(window, "resizeStep");
        // ASSERT_NE returns only from this helper, so the calling test goes on after a missing
        // animation, with the failure recorded.
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->state(), QAbstractAnimation::Running);
        EXPECT_LE(step->duration(), 350);
        // Setting the current time to the duration applies the final height at once, without
        // waiting for real time to pass.
        step->setCurrentTime(step->duration());
    }
    std::vector<std::string> storeLines() const {
        std::vector<std::string> lines;
        std::string bytes = test::readBytes(calendarFile(folder));
        // storedLines splits the raw file bytes, and each line is converted from GB to UTF-8
        // before it is compared.
        for (std::string_view line : storedLines(bytes))
            lines.push_back(gbToUtf8(line));
        return lines;
    }

    test::TempFolder dir;
    ProgramFolder folder{dir.path()};
    test::RecordingNotifier notifier;
    ReminderEntryWindow window{folder, notifier};
};

TEST_F(EntryWindowTest, ShowsTheDayAndItsControls) {
    enter(2003, 5, 6, [&] {
        EXPECT_EQ(find<QLabel>("Label7")->text(), qs("事 件 提 醒"));
        EXPECT_EQ(find<QLabel>("Label1")->text(), qs("今天是：2003 年 5 月 6 日"));
        EXPECT_EQ(find<QLabel>("Label2")->text(), qs("提示语："));
        EXPECT_EQ(find<QPushButton>("Command1_0")->text(), qs("好啦"));
        EXPECT_EQ(find<QPushButton>("Command1_1")->text(), qs("离开"));
        EXPECT_EQ(find<QPushButton>("Command2")->text(), qs("精确 >>"));
        EXPECT_EQ(find<QLabel>("Label3")->text(), qs("输入时间："));
        EXPECT_EQ(find<QLabel>("Label4")->text(), qs("注意：从左到右分别是：\"时\",\"分\",\"秒\""));
        EXPECT_EQ(find<QLabel>("Label4")->palette().color(QPalette::WindowText), QColor(Qt::red));
        EXPECT_EQ(find<QTimeEdit>("DTime")->time(), QTime(0, 0, 0));
        // The first height is tw(1500); the expanded height is tw(2385) and the collapsed one
        // tw(1470), both checked further below.
        EXPECT_EQ(window.height(), tw(1500));
        EXPECT_FALSE(window.rect().intersects(find("Picture1")->geometry()))
            << "the time panel is out of view";
    });
}

TEST_F(EntryWindowTest, TheTwentyThirdCharacterIsRefused) {
    enter(2003, 5, 6, [&] {
        // Twenty-three characters are typed one by one, and only the first 22 are kept.
        test::typeText(find("Text1"), qs("一二三四五六七八九十一二三四五六七八九十一二三"));
        EXPECT_EQ(find<QLineEdit>("Text1")->text(), qs("一二三四五六七八九十一二三四五六七八九十一二"));
        QTest::keyClick(find("Text1"), Qt::Key_Backspace);
        test::typeText(find("Text1"), qs("𠀀x"));
        // After Backspace there are 21 characters. 𠀀 takes two UTF-16 units but counts as one
        // character, making 22, so the following "x" is refused: the limit counts characters, not
        // units.
        EXPECT_EQ(find<QLineEdit>("Text1")->text(), qs("一二三四五六七八九十一二三四五六七八九十一𠀀"));
    });
}

// A paste that would pass 22 characters keeps the characters that fit; an input method's commit goes
// in whole or not at all, as its characters cut short would be another word.
TEST_F(EntryWindowTest, AnInsertionPastTheLimitKeepsWhatFits) {
    const QString ten = qs("一二三四五六七八九十");
    struct Case {
        const char* name;
        QString before;
        int cursor;
        std::function<void(QLineEdit*)> insert;
        QString after;
        int cursorAfter;
    };
    auto paste = [](const QString& text) {
        return [text](QLineEdit* edit) {
            QApplication::clipboard()->setText(text);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        };
    };
    auto commit = [](const QString& text) {
        return [text](QLineEdit* edit) {
            // A preedit string is sent first, as an input method would send it, and the commit
            // follows.
            QInputMethodEvent preedit(qs("shuxuezuoye"), {});
            QApplication::sendEvent(edit, &preedit);
            QInputMethodEvent done;
            done.setCommitString(text);
            QApplication::sendEvent(edit, &done);
        };
    };
    // Worked cases. Pasting 30 characters into an empty box keeps 22. Pasting 30 between 甲 and 乙
    // keeps 20 of them, and the cursor ends at 21. A 4-character commit at 20 would make 24 and is
    // refused whole, as is a 2-character commit at 21. A 2-character commit at 20 fits exactly,
    // and a 4-character commit at 10 gives 14.
    const Case cases[] = {
        {"PasteIntoEmpty", QString(), 0, paste(ten + ten + ten), ten + ten + qs("一二"), 22},
        {"PasteInTheMiddle", qs("甲乙"), 1, paste(ten + ten + ten), qs("甲") + ten + ten + qs("乙"), 21},
        {"CommitAtTwenty", ten + ten, 20, commit(qs("数学作业")), ten + ten, 20},
        {"WordAtTwentyOne", ten + ten + qs("一"), 21, commit(qs("作业")), ten + ten + qs("一"), 21},
        {"WordThatJustFits", ten + ten, 20, commit(qs("作业")), ten + ten + qs("作业"), 22},
        {"CommitThatFits", ten, 10, commit(qs("数学作业")), ten + qs("数学作业"), 14},
    };
    enter(2003, 5, 6, [&] {
        auto* edit = find<QLineEdit>("Text1");
        for (const Case& c : cases) {
            edit->setText(c.before);
            edit->setCursorPosition(c.cursor);
            c.insert(edit);
            EXPECT_EQ(edit->text(), c.after) << c.name;
            EXPECT_EQ(edit->cursorPosition(), c.cursorAfter) << c.name;
        }
    });
}

// Typed digits replace the section the click or Tab went into.
TEST_F(EntryWindowTest, ADigitTypedIntoATimeSectionReplacesIt) {
    enter(2003, 5, 6, [&] {
        changeSize();
        auto* time = find<QTimeEdit>("DTime");
        auto* edit = test::findWidget<QLineEdit>(*time);
        for (bool byClick : {true, false}) {
            time->setTime(QTime(1, 25, 0));
            find("Text1")->setFocus();
            if (byClick) {
                // With the cursor after "1" of 1:25:00, the cursor rectangle gives the point where
                // the hour section ends. The cursor is then moved away so that the click, one
                // pixel to the left of that point, lands inside the hour section.
                edit->setCursorPosition(1); // where "1" ends
                const QPoint end = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
                edit->setCursorPosition(6);
                QTest::mouseClick(edit, Qt::LeftButton, {}, end - QPoint(1, 0));
            } else {
                time->setFocus(Qt::TabFocusReason);
                // An inactive window gets no focus-in event from setFocus, so one carrying the Tab
                // reason is sent by hand.
                QFocusEvent tabbedIn(QEvent::FocusIn, Qt::TabFocusReason); // the window is not active
                QApplication::sendEvent(time, &tabbedIn);
            }
            QTest::keyClick(time, Qt::Key_4);
            // The typed 4 replaces the hour 1 instead of being appended to it.
            EXPECT_EQ(time->time(), QTime(4, 25, 0)) << (byClick ? "click" : "Tab");
        }
    });
}

// The prompt takes the keys again once the notice has been closed.
TEST_F(EntryWindowTest, AnEmptyPromptIsRefusedWithANotice) {
    // Keeps the notice popup open, so its closing can be triggered by the test once it has checked
    // the window.
    notifier.popups.holdOpen();
    enter(2003, 5, 6, [&] {
        click("Command1_0");
        EXPECT_EQ(notifier.notices, (std::vector<test::Notice>{{"提示语不能为空！", "事 件 提 醒"}}));
        EXPECT_TRUE(window.isVisible());
        find("Command1_0")->setFocus(); // where the popup's own focus leaves it
        notifier.popups.closeOldest();
        // Closing the notice gives focus back to the prompt box, even though focus was elsewhere
        // just before.
        EXPECT_EQ(window.focusWidget(), find("Text1"));
    });
    // Refusing the empty prompt wrote nothing, so no calendar file was created.
    EXPECT_FALSE(std::filesystem::exists(calendarFile(folder)));
}

TEST_F(EntryWindowTest, OkStoresAtMidnightWhenTheTimeWasNotTouched) {
    bool saved = enter(2003, 5, 6, [&] {
        test::typeText(find("Text1"), qs("交作业%1"));
        click("Command1_0");
    });
    EXPECT_TRUE(saved);
    EXPECT_FALSE(window.isVisible());
    // The prompt comes after the first %, and a % inside the prompt is stored as typed; the
    // untouched time is stored as 0:00:00.
    EXPECT_EQ(storeLines(), std::vector<std::string>{"2003-5-6 0:00:00%交作业%1"});
}

TEST_F(EntryWindowTest, APromptThatCannotBeStoredIsSaidAndTheWindowKeepsIt) {
    // A folder at the calendar file's path makes the save fail.
    std::filesystem::create_directory(calendarFile(folder));
    bool saved = enter(2003, 5, 6, [&] {
        test::typeText(find("Text1"), qs("交作业"));
        click("Command1_0");
        EXPECT_EQ(notifier.notices,
                  (std::vector<test::Notice>{
                      {"无法保存提醒文件：" + calendarFile(folder).string(), "事 件 提 醒"}}));
        EXPECT_TRUE(window.isVisible());
        // The refused prompt stays in the box so that it can be saved again.
        EXPECT_EQ(find<QLineEdit>("Text1")->text(), qs("交作业"));
    });
    EXPECT_FALSE(saved);
}

TEST_F(EntryWindowTest, LeaveAndTheCloseLabelStoreNothing) {
    // Both the Command1_1 button and the Label6 label close the window without saving.
    for (const char* control : {"Command1_1", "Label6"}) {
        bool saved = enter(2003, 5, 6, [&] {
            test::typeText(find("Text1"), qs("不存"));
            click(control);
            EXPECT_FALSE(window.isVisible()) << control;
        });
        EXPECT_FALSE(saved);
    }
    EXPECT_FALSE(std::filesystem::exists(calendarFile(folder)));
}

TEST_F(EntryWindowTest, ExpandingAndCollapsingEndsThirtyTwipsBelowTheFirstHeight) {
    enter(2003, 5, 6, [&] {
        changeSize();
        EXPECT_EQ(window.height(), tw(2385));
        EXPECT_EQ(find<QPushButton>("Command2")->text(), qs("<< 一般"));
        EXPECT_TRUE(window.rect().contains(find("Picture1")->geometry()));
        // The mask is present only when the bitmap was copied in SetUp. With it, the middle of the
        // bottom edge lies inside the mask while the bottom-left corner lies outside.
        if (!window.mask().isEmpty()) {
            EXPECT_TRUE(window.mask().contains(QPoint(window.width() / 2, window.height() - 2)));
            EXPECT_FALSE(window.mask().contains(QPoint(0, window.height() - 1))) << "a rounded corner";
        }
        changeSize();
        // Collapsing ends at tw(1470), not at the first tw(1500).
        EXPECT_EQ(window.height(), tw(1470));
        EXPECT_EQ(find<QPushButton>("Command2")->text(), qs("精确 >>"));
    });
}

TEST_F(EntryWindowTest, TheNextDayKeepsPromptTimeAndSize) {
    enter(2003, 5, 6, [&] {
        test::typeText(find("Text1"), qs("报名截止"));
        changeSize();
        find<QTimeEdit>("DTime")->setTime(QTime(9, 30, 0));
        click("Command1_0");
    });
    enter(2003, 5, 20, [&] {
        EXPECT_EQ(find<QLabel>("Label1")->text(), qs("今天是：2003 年 5 月 20 日"));
        EXPECT_EQ(find<QLineEdit>("Text1")->text(), qs("报名截止"));
        // The expanded height was kept from the previous day.
        EXPECT_EQ(window.height(), tw(2385));
        // Collapsed, the time is out of view and still counts.
        changeSize();
        click("Command1_0");
    });
    // The second line reuses the 9:30 time that was set on the previous day, even though the time
    // panel was collapsed out of view when Ok was pressed.
    EXPECT_EQ(storeLines(),
              (std::vector<std::string>{"2003-5-6 9:30:00%报名截止", "2003-5-20 9:30:00%报名截止"}));
}

} // namespace
} // namespace qc
