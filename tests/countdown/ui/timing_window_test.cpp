/*
 * Drives a TimingWindow through its named child widgets as a user would, checking captions, first
 * states and which panels show, the keys it stores in ok.ini, and what reaches the recording
 * prompter, notifier, autostart and starter doubles and the time strips. Each test gets a fresh
 * temporary folder, a fake clock set to 2026-12-14 10:00 and a window opened and made active by
 * SetUp. Tests that need stored settings write them first and call open() again, which replaces
 * the window. The opener test instead gets windows from timingWindowOpener under a parent widget
 * and acts on each modal opening from a zero-delay timer queued before it.
 */
#include "countdown/ui/timing_window.h"

#include "chrome/ui/look.h"
#include "countdown/countdown_keys.h"
#include "countdown/time_strips.h"
#include "settings/ini_file.h"
#include "support/doubles.h"
#include "support/fake_clock.h"
#include "support/qt_print.h"
#include "support/temp_folder.h"
#include "support/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace qc {
namespace {

class TimingWindowTest : public ::testing::Test {
protected:
    void SetUp() override { open(); }

    // Replacing the window destroys the previous one, so settings written before this call are
    // what the new window starts from; the ASSERT ends only this helper, not the calling test.
    void open() {
        window = std::make_unique<TimingWindow>(folder, parts(), nullptr);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // The window receives the fixture's own doubles and strips, so tests read back what it did
    // through these members.
    TimingParts parts() { return {clock, prompter, notifier, autostart, starter, strips}; }

    // Looks a child up by object name; every caption and state check goes through these names.
    template <class Widget = QWidget> Widget* find(const char* name) const {
        return test::findWidget<Widget>(*window, name);
    }
    void click(const char* name) { test::click(*window, name); }
    // isVisible is true only when the widget and all its ancestors are shown, so a control inside
    // a hidden frame counts as hidden.
    bool shown(const char* name) const { return find(name)->isVisible(); }
    bool checked(const char* name) const { return find<QRadioButton>(name)->isChecked(); }
    // A missing key reads back as "?", which is how the tests tell "never stored" apart from a
    // stored value.
    template <class Key> std::string key(const Key& k) const {
        return ReadSetting(folder.okIni(), k.section, k.name, "?");
    }

    // Index 0 is 天 and index 1 is 时, as the opening and cancelling tests check.
    void chooseUnit(int unit) {
        auto* units = find<QComboBox>("Units");
        units->setCurrentIndex(unit);
    }
    // The text arrives as an input-method commit rather than through setText, so it goes through
    // the box's own input handling as typed text would.
    void typeName(const QString& text) {
        auto* box = find<QLineEdit>("ShiJian");
        box->setFocus();
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(box, &commit);
    }

    test::TempFolder dir;
    ProgramFolder folder{dir.path()};
    test::FakeClock clock{DateTime{2026, 12, 14, 10, 0, 0}};
    test::ScriptedPrompter prompter;
    test::RecordingNotifier notifier;
    test::RecordingAutostart autostart;
    test::RecordingStarter starter;
    TimeStrips strips{folder, clock, 0};
    // Declared last so it is destroyed first, while the clock, doubles and strips it was given
    // still exist.
    std::unique_ptr<TimingWindow> window;
};

TEST_F(TimingWindowTest, OpensWithEveryControlInItsFirstState) {
    // The window opens at a fixed size given through tw.
    EXPECT_EQ(window->size(), QSize(tw(4485), tw(3255)));
    const std::pair<const char*, const char*> captions[] = {
        {"Label4", "计 时 功 能"},
        {"Options_0", "开机计时"},
        {"Options_1", "倒计时"},
        {"Option1_0", "开始计时"},
        {"Option1_1", "停止计时"},
        {"Command1_0", "确定"},
        {"Command1_1", "取消"},
        {"Command2", "开始"},
        {"Label_5", "精确到："},
        {"Label_6", "事件名称："},
        {"Label_3", "从"},
        {"Label_4", "到"},
        {"Label_1", "从"},
        {"Label_2", "到"},
        {"Command3", "查     看    电     脑    用    时"}};
    // Reading the "text" property lets labels, buttons and radio buttons share one loop; the
    // streamed name identifies which control failed.
    for (auto [name, text] : captions)
        EXPECT_EQ(find(name)->property("text").toString(), qs(text)) << name;
    EXPECT_TRUE(find("Label4")->font().bold());
    EXPECT_EQ(find("Label2")->toolTip(), qs("关闭"));

    // At first the boot-counting panel and "stop counting" are chosen, and OK is disabled until
    // the counting choice changes.
    EXPECT_TRUE(checked("Options_0"));
    EXPECT_TRUE(checked("Option1_1"));
    EXPECT_FALSE(find("Command1_0")->isEnabled());
    EXPECT_TRUE(find("Options_1")->isEnabled());
    EXPECT_TRUE(shown("Frame1_0"));
    EXPECT_FALSE(shown("Frame1_1"));
    EXPECT_FALSE(shown("Command2"));

    auto* units = find<QComboBox>("Units");
    ASSERT_EQ(units->count(), 4);
    EXPECT_EQ(units->itemText(0), qs("天"));
    EXPECT_EQ(units->currentText(), qs("秒"));
    EXPECT_EQ(find<QLineEdit>("ShiJian")->text(), QString());
    for (const char* day : {"Day_1", "Day_2"}) {
        EXPECT_EQ(find<QDateEdit>(day)->date(), QDate(2026, 12, 14)) << day;
        EXPECT_TRUE(find<QDateEdit>(day)->calendarPopup());
    }
    for (const char* time : {"HPT_1", "HPT_2"})
        EXPECT_EQ(find<QTimeEdit>(time)->time(), QTime(0, 0, 0)) << time;
}

TEST_F(TimingWindowTest, StoredCountingOnChoosesStartAndOkWaitsForAClick) {
    // Stored before open() rebuilds the window, because the window takes its counting choice from
    // ok.ini when built; 0 selects Option1_0 and a stop later stores 1.
    EXPECT_TRUE(WriteSettings(folder.okIni(), {{countdownkeys::kOptSave, 0}}));
    open();
    EXPECT_TRUE(checked("Option1_0"));
    EXPECT_FALSE(find("Command1_0")->isEnabled());
    click("Option1_1");
    EXPECT_TRUE(find("Command1_0")->isEnabled());
}

TEST_F(TimingWindowTest, TheModeOptionsShowTheirPanelAndButton) {
    click("Options_1");
    EXPECT_TRUE(shown("Frame1_1"));
    EXPECT_TRUE(shown("TimeFrame"));
    EXPECT_FALSE(shown("Frame1_0"));
    EXPECT_TRUE(shown("Command2"));
    EXPECT_FALSE(shown("Command1_0"));
    click("Options_0");
    EXPECT_TRUE(shown("Frame1_0"));
    EXPECT_FALSE(shown("Frame1_1"));
    EXPECT_FALSE(shown("Command2"));
    EXPECT_TRUE(shown("Command1_0"));
}

// A time set before switching to days must be back at midnight when the pickers reappear under
// unit 2.
TEST_F(TimingWindowTest, DaysHideTheTimePickersAndLeaveThemAtMidnight) {
    click("Options_1");
    find<QTimeEdit>("HPT_2")->setTime(QTime(8, 30, 0));
    chooseUnit(0);
    for (const char* hidden : {"HPT_1", "HPT_2", "Label_1", "Label_2"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    chooseUnit(2);
    EXPECT_TRUE(shown("HPT_2"));
    EXPECT_TRUE(shown("Label_2"));
    EXPECT_EQ(find<QTimeEdit>("HPT_2")->time(), QTime(0, 0, 0));
}

TEST_F(TimingWindowTest, OkWithStopRemovesTheEntryResetsTheCountAndHides) {
    // A stored count of 42 and an autostart entry give the stop something to undo.
    EXPECT_TRUE(WriteSetting(folder.okIni(), countdownkeys::kTimeS, "42"));
    autostart.entries["Dll"] = {"x", "y"};
    click("Option1_1");
    click("Command1_0");
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(autostart.entries.empty());
    EXPECT_EQ(key(countdownkeys::kTimeS), "0");
    EXPECT_EQ(key(countdownkeys::kOptSave), "1");
    EXPECT_EQ(key(countdownkeys::kOnOff), "1");
    EXPECT_EQ(strips.view().counting, StripState{});
}

TEST_F(TimingWindowTest, OkWithStartStartsDllAndTheStrip) {
    // A file named dll in the program folder gives the start a program to launch and register.
    test::writeBytes(dir / "dll", "#!");
    click("Option1_0");
    click("Command1_0");
    EXPECT_EQ(starter.started, std::vector<std::string>{(dir / "dll").string()});
    EXPECT_EQ(autostart.entries.at("Dll").program, (dir / "dll").string());
    EXPECT_EQ(strips.view().counting.text, "0分钟");
    EXPECT_TRUE(strips.view().timer4);
    EXPECT_TRUE(notifier.notices.empty());
}

// Cancel only hides the window, so showing it again finds the same choices, while kListIndex still
// reads "?" because nothing was stored.
TEST_F(TimingWindowTest, CancellingKeepsTheChoicesForTheNextOpeningWithoutStoringThem) {
    click("Options_1");
    chooseUnit(1);
    typeName(qs("期末"));
    click("Command1_1");
    EXPECT_FALSE(window->isVisible());
    window->show();
    EXPECT_TRUE(checked("Options_1"));
    EXPECT_EQ(find<QComboBox>("Units")->currentText(), qs("时"));
    EXPECT_EQ(find<QLineEdit>("ShiJian")->text(), qs("期末"));
    EXPECT_EQ(key(countdownkeys::kListIndex), "?");
}

// With no event name the start fails: two questions are asked, the first about the empty name, and
// no end date is stored.
TEST_F(TimingWindowTest, AFailedStartKeepsTheWindowOpenAndStoresNothing) {
    click("Options_1");
    click("Command2");
    ASSERT_EQ(prompter.questions.size(), 2U);
    EXPECT_EQ(prompter.questions[0].message, "事件名称不能为空");
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->countdownStarted());
    EXPECT_EQ(key(countdownkeys::kEndDate), "?");
}

// The name is trimmed before storing, the end date is stored without zero padding, and the strip
// counts 37 days from the clock's day (17 left in December plus 20).
TEST_F(TimingWindowTest, AStartStoresTheCountdownShowsTheStripAndUnloads) {
    click("Options_1");
    chooseUnit(0);
    typeName(qs(" 自考 "));
    find<QDateEdit>("Day_2")->setDate(QDate(2027, 1, 20));
    click("Command2");
    EXPECT_TRUE(prompter.questions.empty());
    EXPECT_TRUE(window->countdownStarted());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(key(countdownkeys::kEndDate), "2027-1-20 0:0:0");
    EXPECT_EQ(key(countdownkeys::kShiJian), "自考");
    EXPECT_EQ(strips.view().countdown, (StripState{"距自考还有：37 天", true}));
}

// Each opening is modal: the step runs from the event loop while the window is open.
void whileOpen(std::function<void(QWidget*)> step) {
    // open() blocks in the modal window's event loop, so the step must be queued before the call;
    // the zero-delay timer fires inside that loop, where the open window is the active modal
    // widget.
    QTimer::singleShot(0, [step] { step(QApplication::activeModalWidget()); });
}

void clickIn(QWidget* window, const char* name) {
    test::click(*window, name);
}

TEST_F(TimingWindowTest, TheOpenerKeepsAHiddenWindowAndBuildsAfreshAfterAStart) {
    // Dropped so the only TimingWindows left are the ones the opener builds under parent.
    window.reset();
    QWidget parent;
    const auto open = timingWindowOpener(folder, parts(), &parent);
    whileOpen([](QWidget* timing) {
        clickIn(timing, "Options_1");
        clickIn(timing, "Command1_1");
    });
    open();
    // After a cancel the opener keeps exactly one hidden window under parent.
    ASSERT_EQ(test::allWidgets<TimingWindow>(parent).size(), 1);
    TimingWindow* first = test::findWidget<TimingWindow>(parent);

    whileOpen([first](QWidget* timing) {
        // The second opening reuses that hidden window, still showing the countdown mode chosen
        // before.
        EXPECT_EQ(timing, first);
        EXPECT_TRUE(test::findWidget<QRadioButton>(*timing, "Options_1")->isChecked());
        test::findWidget<QComboBox>(*timing, "Units")->setCurrentIndex(0);
        test::findWidget<QLineEdit>(*timing, "ShiJian")->setText(qs("x"));
        test::findWidget<QDateEdit>(*timing, "Day_2")->setDate(QDate(2026, 12, 20));
        clickIn(timing, "Command2");
    });
    open();
    // After a successful start the window is gone, so the next opening builds a new one in its
    // first state.
    EXPECT_TRUE(test::allWidgets<TimingWindow>(parent).isEmpty());

    whileOpen([](QWidget* timing) {
        EXPECT_TRUE(test::findWidget<QRadioButton>(*timing, "Options_0")->isChecked());
        clickIn(timing, "Label2");
    });
    open();
    // Closing through Label2 again leaves one window kept under parent.
    EXPECT_EQ(test::allWidgets<TimingWindow>(parent).size(), 1);
}

TEST_F(TimingWindowTest, TheRecordButtonOpensTheViewerOnlyWhenThereIsARecord) {
    // Without Record.dat the button only shows a critical message.
    click("Command3");
    ASSERT_EQ(prompter.questions.size(), 1U);
    EXPECT_EQ(prompter.questions[0].message, "现在暂时没有可供浏览的内容,请先设定好开机计时！");
    EXPECT_EQ(prompter.questions[0].icon, MessageIcon::Critical);

    // An empty Record.dat is enough for the viewer to open.
    test::writeBytes(dir / "Record.dat", "");
    QString opened;
    // Queued before the click because the click blocks in the viewer's modal loop; closing it from
    // here lets the click return.
    QTimer::singleShot(0, [&] {
        auto* viewer = QApplication::activeModalWidget();
        ASSERT_NE(viewer, nullptr);
        opened = viewer->objectName();
        viewer->close();
    });
    click("Command3");
    EXPECT_EQ(opened, qs("TimeList"));
    EXPECT_EQ(prompter.questions.size(), 1U);
}

} // namespace
} // namespace qc
