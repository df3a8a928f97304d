/*
 * Drives the resume/load window through its widgets against a real LessonEngine, with the fake
 * clock fixed at 9:05:00 and recording doubles for prompts, notices and bells. The day's settings
 * live under [Time] in the folder's ok.ini. Each test checks both what the window shows and what
 * it wrote there. Widgets are found by object name and pressed with QTest mouse clicks, so the
 * window is shown before any test runs.
 */
#include "app/resume_load_window.h"
#include "engine/lesson_engine.h"
#include "settings/ini_file.h"
#include "support/doubles.h"
#include "support/fake_clock.h"
#include "support/qt_print.h"
#include "support/temp_folder.h"
#include "support/widgets.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace qc {
namespace {

const std::string kLoadTitle = "载入错误：";

class ResumeLoadWindowTest : public ::testing::Test {
protected:
    // The window is shown at construction so that visibility checks and mouse clicks act on a live
    // window.
    ResumeLoadWindowTest() { window.show(); }

    template <typename T = QWidget> T* find(const char* name) { return test::findWidget<T>(window, name); }
    // Stores a day as the continue page expects to find it. Old Time is its start and Pause_Time
    // is 120 seconds. Each write is checked, so a folder that can't be written fails the test
    // here.
    void storeDay(const std::string& start) {
        const auto ok = folder.okIni();
        EXPECT_TRUE(WriteSetting(ok, "Time", "TEXT1", "45"));
        EXPECT_TRUE(WriteSetting(ok, "Time", "TEXT2", "10"));
        EXPECT_TRUE(WriteSetting(ok, "Time", "Option", "8"));
        EXPECT_TRUE(WriteSetting(ok, "Time", "Old Time", start));
        EXPECT_TRUE(WriteSetting(ok, "Time", "Pause_Time", "120"));
    }
    // Sets the three combo boxes by index. Hours run 0–23 and minutes and seconds start at 0, so
    // the index equals the number shown; index 7 shows "7".
    void chooseTime(int hours, int minutes, int seconds) {
        find<QComboBox>("Text1_0")->setCurrentIndex(hours);
        find<QComboBox>("Text1_1")->setCurrentIndex(minutes);
        find<QComboBox>("Text1_2")->setCurrentIndex(seconds);
    }
    void press(const char* name) { QTest::mouseClick(find(name), Qt::LeftButton); }
    // The "?" default stands for a key that was never written, which the tests use to tell an
    // untouched value.
    std::string stored(const char* key) { return ReadSetting(folder.okIni(), "Time", key, "?"); }

    test::TempFolder dir;
    ProgramFolder folder{dir.path()};
    // Every engine in this file shares this clock, so each load case compares its chosen moment
    // against the same 9:05:00.
    test::FakeClock clock{DateTime{2003, 5, 6, 9, 5, 0}};
    test::ScriptedPrompter prompter;
    test::RecordingNotifier notifier;
    test::RecordingAnnouncer bells;
    LessonEngine engine{folder, clock, bells, notifier, prompter};
    ResumeLoadWindow window{folder, engine};
};

TEST_F(ResumeLoadWindowTest, OpensOnTheContinuePageAndSwitchesPagesWithTheirHints) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("学习设定"));
    EXPECT_EQ(find<QLabel>("Label5")->text(), QStringLiteral("学 习 设 定"));
    EXPECT_EQ(find("Label4")->toolTip(), QStringLiteral("关闭"));
    EXPECT_TRUE(find<QRadioButton>("ShowStudy_0")->isChecked());
    EXPECT_TRUE(find("Frame1_0")->isVisible());
    EXPECT_TRUE(find("Frame1_1")->isHidden());
    auto* hint = find<QLabel>("study98");
    EXPECT_EQ(hint->text(), QStringLiteral("提示：电脑重起或出现以外情况，没学完请点“继续学习”"));
    EXPECT_EQ(find<QPushButton>("OK")->text(), QStringLiteral("继续学习"));

    press("ShowStudy_1");
    EXPECT_TRUE(find("Frame1_0")->isHidden());
    EXPECT_TRUE(find("Frame1_1")->isVisible());
    EXPECT_EQ(
        hint->text(),
        QStringLiteral("提示：如果您未打开本程序就已经开始学习，请在“载入学习”设定您开始学习时的时间！"));
    EXPECT_TRUE(find<QRadioButton>("Option1_0")->isChecked());
    EXPECT_EQ(find<QComboBox>("Text1_0")->currentText(), QStringLiteral("12"));
    EXPECT_EQ(find<QComboBox>("Text1_1")->currentText(), QStringLiteral("30"));
    EXPECT_EQ(find<QComboBox>("Text1_2")->currentText(), QStringLiteral("0"));
    EXPECT_EQ(find<QComboBox>("Text1_0")->count(), 24);
    EXPECT_EQ(find<QComboBox>("Text1_2")->count(), 60);
    EXPECT_FALSE(find<QComboBox>("Text1_1")->isEditable());
}

TEST_F(ResumeLoadWindowTest, LoadChecksTheMomentAndStartsTheDay) {
    // An empty message means the window accepts the moment. oldTime is what Old Time holds
    // afterwards, with "?" for untouched. runs tells whether the engine ticks, locks its settings
    // and the window hides.
    struct Case {
        const char* what;
        bool yesterday;
        int h, m, s;
        std::string message; // empty: accepted
        std::string oldTime;
        bool runs;
    } cases[] = {
        {"one second after now", false, 9, 5, 1, "您载入的学习时间应该在当前时间：9 点 5 分 之前", "?",
         false},
        {"now itself", false, 9, 5, 0, "", "2003-5-6 9:05:00", true},
        {"yesterday at 23:00, a 430-minute day", true, 23, 0, 0, "", "2003-5-5 23:00:00", false},
    };
    // Each case builds its own folder, prompter, notifier, engine and window, so a stored Old Time
    // or a running engine cannot leak into the next case. Only the clock and the bells are shared.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder caseDir;
        ProgramFolder caseFolder(caseDir.path());
        test::ScriptedPrompter casePrompter;
        test::RecordingNotifier caseNotifier;
        LessonEngine caseEngine(caseFolder, clock, bells, caseNotifier, casePrompter);
        ResumeLoadWindow plan(caseFolder, caseEngine);
        plan.show();
        const auto ok = caseFolder.okIni();
        EXPECT_TRUE(WriteSetting(ok, "Time", "TEXT1", "45"));
        EXPECT_TRUE(WriteSetting(ok, "Time", "TEXT2", "10"));
        EXPECT_TRUE(WriteSetting(ok, "Time", "Option", "8"));
        // Pause_Time starts at 600 so an accepted load, which resets it to 0, can be told from a
        // refused one, which leaves it at 600.
        EXPECT_TRUE(WriteSetting(ok, "Time", "Pause_Time", "600"));
        auto* page = test::findWidget(plan, "ShowStudy_1");
        QTest::mouseClick(page, Qt::LeftButton);
        // Option1_1 makes the chosen time count on the previous day.
        if (c.yesterday)
            test::click(plan, "Option1_1");
        test::findWidget<QComboBox>(plan, "Text1_0")->setCurrentIndex(c.h);
        test::findWidget<QComboBox>(plan, "Text1_1")->setCurrentIndex(c.m);
        test::findWidget<QComboBox>(plan, "Text1_2")->setCurrentIndex(c.s);
        // Command1_0 submits the load with the page, day option and three combo values set above.
        test::click(plan, "Command1_0");

        // A refused moment raises exactly one critical prompt with the load title and leaves
        // Pause_Time alone. An accepted one raises none and zeroes it.
        if (c.message.empty()) {
            EXPECT_TRUE(casePrompter.questions.empty());
            EXPECT_EQ(ReadSetting(ok, "Time", "Pause_Time", "?"), "0");
        } else {
            ASSERT_EQ(casePrompter.questions.size(), 1U);
            EXPECT_EQ(casePrompter.questions[0].message, c.message);
            EXPECT_EQ(casePrompter.questions[0].title, kLoadTitle);
            EXPECT_EQ(casePrompter.questions[0].icon, MessageIcon::Critical);
            EXPECT_EQ(ReadSetting(ok, "Time", "Pause_Time", "?"), "600");
        }
        // In the yesterday case, Old Time is written as 23:00 of the previous day, yet the day
        // doesn't run. 23:00 to 9:05 is 605 minutes, more than the case's 430-minute day, so the
        // engine posts the finished notice and the window stays open.
        EXPECT_EQ(ReadSetting(ok, "Time", "Old Time", "?"), c.oldTime);
        EXPECT_EQ(caseEngine.view().engineTickOn, c.runs);
        EXPECT_EQ(caseEngine.view().settingsLocked, c.runs);
        EXPECT_EQ(plan.isVisible(), !c.runs);
        if (c.yesterday) {
            ASSERT_EQ(caseNotifier.notices.size(), 1U);
            EXPECT_EQ(caseNotifier.notices[0].message, "本次学习完毕,请重新设定！");
        }
    }
}

// Both rounds use one fixture. A start 65 minutes before now resumes and hides the window. A start
// a day earlier is past the stored day's end, so the engine stays off and the window stays up.
TEST_F(ResumeLoadWindowTest, ContinueTakesUpAStoredDayOrStaysOpen) {
    storeDay("2003-5-6 8:00:00");
    press("OK");
    EXPECT_TRUE(window.isHidden());
    EXPECT_TRUE(engine.view().engineTickOn);
    EXPECT_EQ(engine.view().status, "现在上第 2 节课！"); // 65 minutes less two paused
    EXPECT_EQ(stored("Pause_Time"), "120");

    // Stopping the engine lets the second round start idle. The window is shown again because the
    // first press hid it.
    engine.stop();
    window.show();
    storeDay("2003-5-5 8:00:00");
    press("OK");
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(engine.view().engineTickOn);
    ASSERT_EQ(notifier.notices.size(), 1U);
    EXPECT_EQ(notifier.notices[0].message, "本次学习完毕,请重新设定！");
}

// Command1_1 hides the window without writing anything. Reopening finds the same page and the
// chosen hour still set.
TEST_F(ResumeLoadWindowTest, CancelAndTheCloseLabelOnlyHideAndTheChoicesStay) {
    press("ShowStudy_1");
    chooseTime(7, 15, 30);
    press("Command1_1");
    EXPECT_TRUE(window.isHidden());
    window.show();
    EXPECT_TRUE(find("Frame1_1")->isVisible());
    EXPECT_EQ(find<QComboBox>("Text1_0")->currentText(), QStringLiteral("7"));

    auto* close = find<QLabel>("Label4");
    // The close label reacts only to the left button. A right click leaves the window open; a left
    // press draws a box frame and the release removes it and hides the window.
    QTest::mouseClick(close, Qt::RightButton);
    EXPECT_TRUE(window.isVisible());
    QTest::mousePress(close, Qt::LeftButton);
    EXPECT_EQ(close->frameShape(), QFrame::Box);
    QTest::mouseRelease(close, Qt::LeftButton);
    EXPECT_EQ(close->frameShape(), QFrame::NoFrame);
    EXPECT_TRUE(window.isHidden());
    EXPECT_EQ(stored("Old Time"), "?");
}

} // namespace
} // namespace qc
