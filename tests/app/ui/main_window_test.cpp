/*
 * Drives MainWindow through MainWindowRig, whose fake clock, fake player `med`, prompter, notifier
 * and beat stand in for time, sound, dialogs and Qt timers. The fixture writes three sound bells
 * and their settings, then builds, shows and starts the window. Each case clicks controls by
 * object name, moves time with second() or by jumping the clock and calling wake(), and checks
 * labels, timers, the sounds played and the ini settings stored. Time must go through second() or
 * wake(): jumping the clock alone runs no timer, so nothing in the window sees it until the next
 * tick.
 */
#include "app/main_window.h"
#include "app/program_exit.h"
#include "app/tray_states.h"
#include "bells/bell_rule.h"
#include "chrome/ui/look.h"
#include "controls/ui/library_folder.h"
#include "countdown/countdown.h"
#include "countdown/time_strips.h"
#include "engine/lesson_engine.h"
#include "history/day_recorder.h"
#include "history/study_log.h"
#include "settings/ini_file.h"
#include "support/doubles.h"
#include "support/fake_clock.h"
#include "support/fake_player.h"
#include "support/ink.h"
#include "support/main_window_rig.h"
#include "support/qt_print.h"
#include "support/temp_folder.h"
#include "support/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace qc {
namespace {

using test::CallOnBeat;

// Inherits the rig protected so that its members (dir, folder, med, beat, clock, prompter,
// notifier, engine, strips and the beat lists) are used directly. Its helpers find widgets by
// object name under the window.
class MainWindowTest : public ::testing::Test, protected test::MainWindowRig {
protected:
    // Order matters: bell files and settings are written before the window is built, so the window
    // reads them. It is shown before startUp(). It is made active so that
    // QApplication::focusWidget reports focus moves inside it.
    MainWindowTest() {
        // Simple bells of the sound kind, so every bell is a play on `med`.
        for (const char* bell : {"shangke.wav", "xiake.wav", "fang.wav"})
            test::writeBytes(dir / bell, "RIFF");
        // Each write is checked, so a failed write fails the case rather than leaving a window
        // built from defaults.
        const auto ok = folder.okIni();
        EXPECT_TRUE(WriteSetting(ok, "Lesson", "FangShi", "2"));
        EXPECT_TRUE(WriteSetting(ok, "Lesson", "INFO", "1"));
        // The bell keys hold these exact path strings, and med.played is later compared against
        // the same strings.
        EXPECT_TRUE(WriteSetting(ok, "Lesson", "shangke", (dir / "shangke.wav").string()));
        EXPECT_TRUE(WriteSetting(ok, "Lesson", "xiake", (dir / "xiake.wav").string()));
        EXPECT_TRUE(WriteSetting(ok, "Lesson", "fang", (dir / "fang.wav").string()));
        ringStoredBells();
        // Held by unique_ptr so a case can reset it and build a fresh window after changing the
        // stored settings.
        window = mainWindow();
        window->show();
        window->startUp();
        QApplication::setActiveWindow(window.get());
    }

    // The type defaults to QWidget; the lookup goes by object name through test::findWidget.
    template <typename T = QWidget> T* find(const char* name) const {
        return test::findWidget<T>(*window, name);
    }
    // Tries a line edit first, then a combo box (currentText, which holds the typed text of an
    // editable box), and falls back to a QLabel lookup for any other name.
    QString text(const char* name) const {
        if (test::hasWidget<QLineEdit>(*window, name))
            return find<QLineEdit>(name)->text();
        if (test::hasWidget<QComboBox>(*window, name))
            return find<QComboBox>(name)->currentText();
        return find<QLabel>(name)->text();
    }
    // Whether a described timer of the beat runs, as the event loop leaves it before it sleeps.
    bool runs(const char* name) const { return beat->runs(name); }
    // follow() runs first, so that timers started or stopped by the last click are settled before
    // the time left is read. Cases dereference the result only for timers they expect to be
    // running.
    std::optional<long long> ticksIn(const char* name) {
        beat->follow();
        return beat->millisecondsToTick(name);
    }
    // Left button by default; some cases pass the right button to show that a control ignores it.
    void click(const char* name, Qt::MouseButton button = Qt::LeftButton) {
        test::click(*window, name, button);
    }
    // One second of the wall clock: the event loop follows what changed, then every running
    // one-second timer of the beat fires once; out of sight none runs.
    void second() {
        // Settles what the last click changed before the clock moves, so a timer started by that
        // click fires in this second.
        beat->follow();
        // The clock moves before the wake-up, so every tick of this second reads the new time.
        clock.advanceSeconds(1);
        // A resting window gets no tick: the second passes on the clock alone. This is how tray
        // cases show that a bell waits.
        if (!beat->resting())
            beat->wake();
    }
    // Resting out of sight: the second ticks sleep, one wake-up is set.
    bool resting() const { return beat->resting(); }
    // -1 stands for "no wake-up set", so comparing it with any positive interval fails visibly
    // instead of reading an empty optional.
    long long restInterval() { return beat->millisecondsToWake().value_or(-1); }
    // The milliseconds to the wall clock's next minute, the longest rest.
    int toNextMinute() const { return (60 - clock.now().second) * 1000; }
    void wake() { beat->wake(); }
    // One call to second() per second, so each tick sees its own clock value; seconds(300) is five
    // paused minutes.
    void seconds(int n) {
        for (int i = 0; i < n; ++i)
            second();
    }
    // True only if all five setting controls are disabled. EXPECT_FALSE on it therefore proves
    // only that at least one of them is enabled.
    bool settingsLocked() const {
        return !find("KESHI")->isEnabled() && !find("Text1")->isEnabled() && !find("Text2")->isEnabled() &&
               !find("Frame2")->isEnabled() && !find("Label99_3")->isEnabled();
    }
    // The "?" default tells a key that was never written apart from one written empty.
    std::string stored(const char* key) const { return ReadSetting(folder.okIni(), "Time", key, "?"); }
    // The tray menu's check item, as a click on it.
    void chooseRingWhileHidden() {
        for (QAction* item : test::findWidget<QMenu>(*window)->actions())
            if (item->text() == QStringLiteral("隐藏时也打铃"))
                item->trigger();
    }

    std::unique_ptr<MainWindow> window;
};

// Positions are given in twips and converted by tw/twRect. A caption is compared only when the
// control is a QLabel and the caption is non-empty.
TEST_F(MainWindowTest, EveryControlAtItsPlace) {
    struct Place {
        const char* name;
        const char* caption;
        QRect twips;
    } places[] = {
        {"Buttons_1", "计时功能", {30, 1710, 465, 435}},
        {"Buttons_2", "语音报时", {30, 2340, 465, 435}},
        {"Buttons_3", "学习设定", {30, 2970, 465, 435}},
        {"Buttons_4", "学习计划", {30, 3600, 465, 435}},
        {"Buttons_5", "事件提醒", {4680, 3600, 465, 435}},
        {"Buttons_6", "铃声设定", {4680, 2340, 465, 435}},
        {"Buttons_7", "使用帮助", {4680, 2970, 465, 435}},
        {"Text8", "", {630, 1260, 3975, 270}},
        {"Text6", "", {630, 1560, 3975, 270}},
        {"Text7", "", {630, 1890, 3975, 240}},
        {"Label10", "", {630, 1260, 3975, 255}},
        {"Label11", "", {630, 1590, 3975, 255}},
        {"Label9", "", {630, 1890, 3975, 255}},
        {"Label8", "欢 迎 使 用 晴 窗 书 院", {990, 2190, 2655, 180}},
        {"Command3", "", {4020, 2190, 465, 405}},
        {"Label2_0", "停止", {2790, 2430, 495, 180}},
        {"Label2_1", "隐藏", {3360, 2430, 495, 180}},
        {"Picture1", "", {2700, 2610, 885, 435}},
        {"Picture2", "", {3660, 2610, 885, 435}},
        {"HScroll4", "", {2760, 2700, 1785, 255}},
        {"Frame1", "", {660, 2370, 2025, 645}},
        {"Frame2", "", {660, 3060, 2025, 885}},
        {"Frame3", "", {2700, 3060, 1905, 885}},
        {"Text4", "0", {3690, 3030, 285, 255}},
        {"PicProgress", "", {660, 3900, 3945, 375}},
        {"MinWin", "一", {4620, 4230, 225, 255}},
        {"CloseWin", "X", {4920, 4230, 225, 255}},
    };
    // The whole window is 5295 by 4560 twips, and frameless, so the custom MinWin/CloseWin labels
    // are its only window buttons.
    EXPECT_EQ(window->size(), QSize(tw(5295), tw(4560)));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("晴窗书院"));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    // Every failed geometry names its control, so one run lists all misplaced controls.
    for (const Place& p : places) {
        QWidget* w = find(p.name);
        EXPECT_EQ(w->geometry(), twRect(p.twips.x(), p.twips.y(), p.twips.width(), p.twips.height()))
            << p.name;
        // qobject_cast returns null for line edits, frames and pictures, so their text is never
        // checked here.
        if (auto* label = qobject_cast<QLabel*>(w); label && *p.caption) {
            EXPECT_EQ(label->text(), QString::fromUtf8(p.caption)) << p.name;
        }
    }
    // The three frames are QGroupBox, so their captions are titles and are checked apart from the
    // label loop.
    EXPECT_EQ(find<QGroupBox>("Frame1")->title(), QStringLiteral("课程选择"));
    EXPECT_EQ(find<QGroupBox>("Frame2")->title(), QStringLiteral("课程时间设定"));
    EXPECT_EQ(find<QGroupBox>("Frame3")->title(), QStringLiteral("现在用时"));
    // Label8 also takes clicks: a right click on it takes up a stopped day (see
    // TheStatusLineTakesUpAStoppedDay).
    EXPECT_EQ(find("Label8")->toolTip(), QStringLiteral("单击我载入课堂进度"));
    // The longest status, in the bold CJK face, fits the line.
    EXPECT_LE(find("Label8")->fontMetrics().horizontalAdvance(QStringLiteral("本次全部课程学习完毕，谢谢！")),
              find("Label8")->width());
    EXPECT_EQ(find("Text6")->toolTip(), QStringLiteral("单击鼠标左键隐藏此项信息"));
    EXPECT_EQ(find("Label9")->toolTip(),
              QStringLiteral("单击鼠标左键显示此项信息，要用此项功能请点“开始”按钮"));
    EXPECT_EQ(find("Label10")->toolTip(),
              QStringLiteral("单击鼠标左键显示此项信息，要用此项功能请选“计时功能”"));
    // The focus parking scrollers lie below the window's lower edge.
    EXPECT_GE(find("HScroll1")->y(), window->height());
    // Lying off the window, the scrollers can hold focus without being seen.
    EXPECT_GE(find("HScroll2")->y(), window->height());
}

// The transparent panel's library is loaded once the window has drawn, not before its first sight.
TEST_F(MainWindowTest, TheTransparentPanelJoinsOnceTheWindowHasDrawn) {
    // The panel library is copied next to the data before a second window is built from the same
    // folder and parts. Before show() the panel does not exist; a few event-loop rounds let the
    // deferred load run after the first draw.
    std::filesystem::copy_file(test::distFolder() / "opacity.so", dir / "opacity.so");
    MainWindow drawn(folder, parts());
    EXPECT_FALSE(test::hasWidget(drawn, "UserControl11"));
    drawn.show();
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    auto* panel = test::findWidget(drawn, "UserControl11");
    ASSERT_NE(panel, nullptr);
    // The loaded panel is placed in twips like the fixed controls.
    EXPECT_EQ(panel->geometry(), twRect(1140, 460, 2805, 765));
}

// The font is set before the grab so the dash is drawn in that face.
TEST_F(MainWindowTest, TheMinimiseDashSitsInTheMiddleOfItsBox) {
    QApplication::setFont(songFont());
    auto* minWin = find<QLabel>("MinWin");
    // The box's own frame is black too: look inside it.
    const QRect inside = minWin->contentsRect();
    // The frame is excluded by grabbing only contentsRect; inkBounds finds the black pixels inside
    // it.
    const QRect dash = test::inkBounds(minWin->grab(inside).toImage(), Qt::black);
    ASSERT_FALSE(dash.isEmpty());
    EXPECT_GT(dash.left(), 0);
    EXPECT_LT(dash.right(), inside.width() - 1);
    // Centred within a pixel. Example: inside width 15 with the dash from 5 to 9 gives a left gap
    // of 5 and a right gap of 15 - 1 - 9 = 5, a difference of 0.
    EXPECT_LE(std::abs(dash.left() - (inside.width() - 1 - dash.right())), 1);
}

// The looks of the media panel over the day's controls: nothing visible overlaps.
TEST_F(MainWindowTest, TheMediaPanelLooksOverlapNothing) {
    // Two looks are checked: first as opened, then after Label2_1 is clicked. Each pair counts
    // only when both controls are visible, and strcmp keeps a control from being compared with
    // itself.
    med.open();
    auto* hide = find<QLabel>("Label2_1");
    for (bool hidden : {false, true}) {
        if (hidden)
            click("Label2_1");
        for (const char* panel : {"Label2_0", "Label2_1", "HScroll4"})
            for (const char* other : {"Label2_0", "Label2_1", "HScroll4", "Picture1", "Picture2", "Frame3",
                                      "Text4", "Command3", "Label8"})
                if (std::strcmp(panel, other) != 0 && find(panel)->isVisible() && find(other)->isVisible()) {
                    EXPECT_FALSE(find(panel)->geometry().intersects(find(other)->geometry()))
                        << panel << " " << other << (hidden ? " hidden look" : " playing look");
                }
    }
    // After the click, Label2_1 offers the opposite action, so its caption has changed.
    EXPECT_EQ(hide->text(), QStringLiteral("显示"));
}

// Idle defaults: eight lesson counts, lesson lengths 1 to 99 (item 98 of Text2 reads "99"), and no
// day timers. Timer7, Timer8 and Timer10 already run; Timer10 is a single 5 s shot.
TEST_F(MainWindowTest, StartUpState) {
    EXPECT_EQ(text("Command1"), QStringLiteral("开始"));
    EXPECT_EQ(text("Command2"), QStringLiteral("退出"));
    EXPECT_EQ(text("KESHI"), QStringLiteral("8"));
    EXPECT_EQ(text("Text1"), QStringLiteral("45"));
    EXPECT_EQ(text("Text2"), QStringLiteral("10"));
    EXPECT_EQ(find<QComboBox>("KESHI")->count(), 8);
    EXPECT_EQ(find<QComboBox>("Text1")->count(), 99);
    EXPECT_EQ(find<QComboBox>("Text2")->itemText(98), QStringLiteral("99"));
    for (const char* hidden : {"Text6", "Text7", "Text8", "HScroll4", "Label2_0", "Label2_1"})
        EXPECT_TRUE(find(hidden)->isHidden()) << hidden;
    EXPECT_TRUE(find("Picture1")->isVisible());
    EXPECT_FALSE(settingsLocked());
    EXPECT_FALSE(runs("Timer5"));
    EXPECT_FALSE(runs("Timer6"));
    EXPECT_FALSE(runs("Timer4"));
    for (const char* running : {"Timer7", "Timer8", "Timer10"})
        EXPECT_TRUE(runs(running)) << running;
    EXPECT_EQ(beat->interval("Timer4"), 150);
    EXPECT_EQ(beat->interval("Timer10"), 5000);
    EXPECT_TRUE(beat->singleShot("Timer10"));
}

// Command1 and Command2 change meaning with the day's state. Start locks the settings, starts
// Timer5 and writes "Old Time".
TEST_F(MainWindowTest, StartPauseContinueStopThroughTheTwoLabels) {
    click("Command1");
    EXPECT_EQ(text("Command1"), QStringLiteral("停止"));
    EXPECT_EQ(text("Command2"), QStringLiteral("暂停"));
    EXPECT_TRUE(settingsLocked());
    EXPECT_FALSE(find("Frame1")->isEnabled());
    EXPECT_TRUE(runs("Timer5"));
    EXPECT_FALSE(runs("Timer4")); // Text8 has nothing to show
    // One wake-up a second: the strip and reminder tick goes with the engine's ticks.
    for (const char* inStep : {"Timer7", "Timer8"})
        EXPECT_NEAR(*ticksIn(inStep), *ticksIn("Timer5"), 20) << inStep;
    // The start time is written at once, not when the day ends.
    EXPECT_EQ(stored("Old Time"), "2003-5-6 8:00:00");

    // The first second shows the lesson status; the second one plays the start bell.
    second();
    EXPECT_EQ(text("Label8"), QStringLiteral("现在上第 1 节课！"));
    second();
    EXPECT_EQ(med.played, std::vector<std::string>{(dir / "shangke.wav").string()});
    EXPECT_TRUE(find("Text7")->isVisible());
    EXPECT_EQ(text("Text7"), QStringLiteral("您学习了 0 小时 0 分 3 秒")); // never an empty strip

    // Pause hands the ticking from Timer5 to Timer6. Three hundred seconds later the status is
    // unchanged, and continuing stores the paused count as 300.
    click("Command2");
    EXPECT_EQ(text("Command2"), QStringLiteral("继续"));
    EXPECT_FALSE(runs("Timer5"));
    EXPECT_TRUE(runs("Timer6"));
    seconds(300);
    EXPECT_EQ(text("Label8"), QStringLiteral("现在上第 1 节课！"));
    click("Command2");
    EXPECT_EQ(text("Command2"), QStringLiteral("暂停"));
    EXPECT_EQ(stored("Pause_Time"), "300");
    second();
    EXPECT_EQ(text("Text4"), QStringLiteral("3")); // 8:05:03 less five minutes paused

    // Stop restores the idle captions, the welcome line, the unlocked settings and the hidden
    // study strip.
    click("Command1");
    EXPECT_EQ(text("Command1"), QStringLiteral("开始"));
    EXPECT_EQ(text("Command2"), QStringLiteral("退出"));
    EXPECT_EQ(text("Label8"), QStringLiteral("欢 迎 使 用 晴 窗 书 院"));
    EXPECT_FALSE(settingsLocked());
    EXPECT_TRUE(find("Frame1")->isEnabled());
    EXPECT_TRUE(find("Text7")->isHidden());
}

// A length of zero raises one critical question and nothing starts: Command1 still reads start and
// "Old Time" stays unwritten.
TEST_F(MainWindowTest, ALengthOfZeroIsRefused) {
    find<QComboBox>("Text1")->setEditText(QStringLiteral("0"));
    click("Command1");
    ASSERT_EQ(prompter.questions.size(), 1U);
    EXPECT_EQ(prompter.questions[0].message, "您输入的数不能为零！");
    EXPECT_EQ(prompter.questions[0].icon, MessageIcon::Critical);
    EXPECT_EQ(text("Command1"), QStringLiteral("开始"));
    EXPECT_EQ(stored("Old Time"), "?");
}

// Minimising stops Timer5 and Timer4. The clock then jumps 45 minutes and ten seconds pass without
// a bell, because the window is out of sight.
TEST_F(MainWindowTest, TheTrayAcrossALessonEndRingsOnceAtTheNextTick) {
    click("Command1");
    seconds(2);
    ASSERT_EQ(med.played.size(), 1U);
    click("MinWin");
    EXPECT_FALSE(runs("Timer5"));
    EXPECT_FALSE(runs("Timer4"));
    clock.advanceSeconds(45 * 60);
    seconds(10); // hidden: the progress tick goes on, no bell rings
    EXPECT_EQ(med.played.size(), 1U);

    // The restore shows the lesson-end status at once, but the end bell plays only at the
    // following tick, and once only: five more seconds add nothing.
    window->places().TrayIconPressed();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isMinimized());
    EXPECT_EQ(text("Label8"), QStringLiteral("现在下第 1 节课！"));
    EXPECT_TRUE(settingsLocked());
    EXPECT_EQ(med.played.size(), 1U);
    second();
    ASSERT_EQ(med.played.size(), 2U);
    EXPECT_EQ(med.played[1], (dir / "xiake.wav").string());
    seconds(5);
    EXPECT_EQ(med.played.size(), 2U);
}

// "隐藏时也打铃" off and on: a lesson ends while the window is in the tray. Off, the bell waits for the
// restore; on, it rings in the tray and not again after. The day's figures are the same either way.
class RingWhileHiddenTest : public MainWindowTest, public ::testing::WithParamInterface<bool> {};

// A StudyLog and DayRecorder on the rig's folder and clock listen to the engine, so the day's
// lesson can be read back from the log at the end.
TEST_P(RingWhileHiddenTest, ALessonEndInTheTray) {
    const bool on = GetParam();
    StudyLog log(folder.dataFile(kStudyLogFile));
    DayRecorder recorder(log, folder.okIni(), clock, notifier);
    engine->setDayListener(recorder);
    window->addTrayIcon();
    if (on)
        chooseRingWhileHidden();
    // Off leaves HiddenRing unwritten ("?"); on writes "1".
    EXPECT_EQ(ReadSetting(folder.okIni(), "Lesson", "HiddenRing", "?"), on ? "1" : "?");
    click("Command1");
    seconds(2);
    click("MinWin");
    // Out of sight the second ticks sleep; one wake comes at the day's next minute, which is the
    // wall clock's here, or the wall clock's.
    EXPECT_TRUE(resting());
    // Minimised two seconds after the start, the rest runs to the next minute: (60 - 2) * 1000.
    EXPECT_EQ(restInterval(), 58'000);
    clock.advanceSeconds(45 * 60 + 9);
    wake(); // finds the lesson over; its bell rings at the next tick, a second on
    // On, the next wake-up is a second away so the bell rings in the tray; off, the rest goes on
    // to the next minute.
    EXPECT_EQ(restInterval(), on ? 1'000 : toNextMinute());
    clock.advanceSeconds(1);
    wake();
    // On, the end bell has already played in the tray; off, only the start bell has.
    EXPECT_EQ(med.played.size(), on ? 2U : 1U);
    EXPECT_TRUE(resting());

    // After the restore both cases have exactly the two bells. On does not ring again, and off
    // rings once after the restore.
    window->places().TrayIconPressed();
    seconds(5);
    const std::vector<std::string> rung = {(dir / "shangke.wav").string(), (dir / "xiake.wav").string()};
    EXPECT_EQ(med.played, rung);
    EXPECT_EQ(text("Label8"), QStringLiteral("现在下第 1 节课！"));
    EXPECT_EQ(text("Text5"), QStringLiteral("0"));
    EXPECT_EQ(text("Text4"), QStringLiteral("17"));
    // The whole 45-minute lesson counts in both cases, so the figures do not depend on when the
    // bell rang.
    EXPECT_EQ(engine->view().minutesStudied, 45);
    // Stopping the day writes the log: one lesson of 45 * 60 = 2700 seconds.
    click("Command1");
    const LogContents logged = readStudyLog(folder.dataFile(kStudyLogFile));
    ASSERT_EQ(logged.lessons.size(), 1U);
    EXPECT_EQ(logged.lessons[0].seconds, 45 * 60);
}

// Runs the case once with false and once with true.
INSTANTIATE_TEST_SUITE_P(OffAndOn, RingWhileHiddenTest, ::testing::Bool());

// Chosen while the window is already in the tray, it starts the tick at once; chosen off, it stops it.
TEST_F(MainWindowTest, RingWhileHiddenChosenInTheTrayTakesEffectAtOnce) {
    // The clock passes the lesson end before the choice is made. Turning it on at that point cuts
    // the rest to one second; turning it off again restores the rest to the next minute and stores
    // "0" instead of removing the key.
    window->addTrayIcon();
    click("Command1");
    seconds(2);
    click("MinWin");
    EXPECT_TRUE(resting());
    clock.advanceSeconds(45 * 60);
    chooseRingWhileHidden();
    EXPECT_EQ(restInterval(), 1'000) << "taken up at once: its bell rings at the next tick";
    wake();
    EXPECT_EQ(med.played.size(), 2U);
    chooseRingWhileHidden();
    EXPECT_EQ(restInterval(), toNextMinute());
    EXPECT_EQ(ReadSetting(folder.okIni(), "Lesson", "HiddenRing", "?"), "0");
}

// Putting a directory where the ini file was makes the write fail. One notice names the path, and
// the item stays unchecked, as stored.
TEST_F(MainWindowTest, RingWhileHiddenThatCannotBeStoredSaysSoAndStaysAsStored) {
    window->addTrayIcon();
    std::filesystem::remove(folder.okIni());
    std::filesystem::create_directory(folder.okIni());
    chooseRingWhileHidden();
    EXPECT_EQ(notifier.notices,
              (std::vector<test::Notice>{{"无法保存设置文件：" + folder.okIni().string(), "晴 窗 书 院"}}));
    for (QAction* item : test::findWidget<QMenu>(*window, "")->actions())
        if (item->text() == QStringLiteral("隐藏时也打铃")) {
            EXPECT_FALSE(item->isChecked());
        }
}

// No tray and no window manager: a minimised window could never come back, so the day stays on screen.
TEST_F(MainWindowTest, WithNothingToBringItBackMinimiseLeavesTheWindowAsItIs) {
    // With restoring turned off, MinWin leaves the window shown and Timer5 running, so the status
    // keeps following the day.
    window->places().setMinimiseRestorable(false);
    click("Command1");
    seconds(2);
    click("MinWin");
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(runs("Timer5"));
    seconds(1);
    EXPECT_EQ(text("Label8"), QStringLiteral("现在上第 1 节课！"));
}

// A paused window restored an hour later keeps its status line and continue caption, and Timer6
// runs instead of Timer5.
TEST_F(MainWindowTest, RestoredWhilePausedNothingIsRefreshed) {
    click("Command1");
    seconds(2);
    click("Command2");
    const QString status = text("Label8");
    click("MinWin");
    clock.advanceSeconds(3600);
    window->places().TrayIconPressed();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(text("Command2"), QStringLiteral("继续"));
    EXPECT_EQ(text("Label8"), status);
    EXPECT_FALSE(runs("Timer5"));
    EXPECT_TRUE(runs("Timer6"));
}

// A right click on the status line takes up a stopped day at the clock's current time: the
// lesson's end status, locked settings, and the end bell at the next tick.
TEST_F(MainWindowTest, TheStatusLineTakesUpAStoppedDay) {
    click("Command1");
    seconds(2);
    click("Command1");
    clock.advanceSeconds(50 * 60);
    QTest::mouseClick(find("Label8"), Qt::RightButton);
    EXPECT_EQ(text("Label8"), QStringLiteral("现在下第 1 节课！"));
    EXPECT_EQ(text("Text5"), QStringLiteral("5"));
    EXPECT_TRUE(settingsLocked());
    second();
    EXPECT_EQ(med.played.back(), (dir / "xiake.wav").string());
}

// Ten minutes of study, then five paused seconds. Answering No keeps the window shown, the pause
// ticking and the ini bytes unchanged.
TEST_F(MainWindowTest, CloseAnsweredNoThenYes) {
    click("Command1");
    seconds(600);
    click("Command2");
    seconds(5);
    const std::string before = test::readBytes(folder.okIni());
    QSignalSpy ends(&window->exit(), &ProgramExit::programEnds);

    prompter.setNextAnswer(Answer::No);
    window->close();
    ASSERT_EQ(prompter.questions.size(), 1U);
    EXPECT_EQ(prompter.questions[0].message, "您真的要退出吗？");
    // 600 seconds studied appear in the title as 10 minutes.
    EXPECT_EQ(prompter.questions[0].title, "您共学习了： 10 分钟");
    EXPECT_EQ(prompter.questions[0].icon, MessageIcon::Question);
    EXPECT_EQ(prompter.questions[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(ends.count(), 0);
    EXPECT_EQ(test::readBytes(folder.okIni()), before);
    EXPECT_TRUE(runs("Timer6"));

    // Yes ends the program once. The expected file is the earlier bytes with only Pause_Time = 5
    // written through the same WriteSetting.
    prompter.setNextAnswer(Answer::Yes);
    window->close();
    EXPECT_EQ(ends.count(), 1);
    // Only the pause count is written.
    test::writeBytes(dir / "expected.ini", before);
    EXPECT_TRUE(WriteSetting(dir / "expected.ini", "Time", "Pause_Time", "5"));
    EXPECT_EQ(test::readBytes(folder.okIni()), test::readBytes(dir / "expected.ini"));
}

// Command2 asks first; CloseWin ends without a question, and ignores a right click.
TEST_F(MainWindowTest, ExitAsksAndCloseWinEndsAtOnce) {
    QSignalSpy ends(&window->exit(), &ProgramExit::programEnds);
    prompter.setNextAnswer(Answer::No);
    click("Command2");
    EXPECT_EQ(prompter.questions.size(), 1U);
    EXPECT_EQ(prompter.questions[0].title, "您共学习了： 0 分钟");
    EXPECT_EQ(ends.count(), 0);

    click("CloseWin", Qt::RightButton);
    EXPECT_EQ(ends.count(), 0);
    click("CloseWin");
    EXPECT_EQ(ends.count(), 1);
    EXPECT_EQ(prompter.questions.size(), 1U);
    // No day in this run: the stored pause count is left alone.
    EXPECT_EQ(stored("Pause_Time"), "?");
}

// An end that would lose what was confirmed (a full disk) is told and the program stays, once; the
// next end goes all the same.
TEST_F(MainWindowTest, AnEndThatWouldLoseWhatWasConfirmedIsToldOnce) {
    // The settle callback reports one lost setting. Notices are cleared first, so only those
    // raised by the close are counted.
    const std::string lost = "无法保存设置文件：/data/ok.ini";
    int settled = 0;
    window->exit().settleBeforeEnd(
        [&] {
            ++settled;
            return std::vector<std::string>{lost};
        },
        notifier);
    notifier.notices.clear();
    QSignalSpy ends(&window->exit(), &ProgramExit::programEnds);
    // The first close is held back: one notice starting with the lost message and a new line, and
    // the window stays shown.
    click("CloseWin");
    EXPECT_EQ(ends.count(), 0);
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(notifier.notices.size(), 1U);
    EXPECT_EQ(notifier.notices[0].title, "晴 窗 书 院");
    EXPECT_TRUE(notifier.notices[0].message.starts_with(lost + "\n程序没有退出："))
        << notifier.notices[0].message;

    // The second close ends the program without settling again (the callback ran once) and raises
    // no new notice.
    click("CloseWin");
    EXPECT_EQ(ends.count(), 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(settled, 1);
    EXPECT_EQ(notifier.notices.size(), 1U);
}

// A logout's signal never waits for it: the exit says what is lost.
TEST_F(MainWindowTest, ASignalEndsWithoutSettling) {
    // endNow() ends at once: the settle callback never runs, so no notice is raised.
    bool settled = false;
    window->exit().settleBeforeEnd(
        [&] {
            settled = true;
            return std::vector<std::string>{"无法保存设置文件：/data/ok.ini"};
        },
        notifier);
    notifier.notices.clear();
    QSignalSpy ends(&window->exit(), &ProgramExit::programEnds);
    window->exit().endNow();
    EXPECT_EQ(ends.count(), 1);
    EXPECT_FALSE(settled);
    EXPECT_TRUE(notifier.notices.empty());
}

// An opener is set for all seven row buttons, each recording its index in `opened`.
TEST_F(MainWindowTest, TheRowTurnsRedWhilePressedAndOpensItsWindow) {
    std::vector<int> opened;
    for (int index = 1; index <= 7; ++index)
        window->setOpener(static_cast<RowButton>(index), [&opened, index] { opened.push_back(index); });
    auto* label = find<QLabel>("Buttons_4");
    QTest::mousePress(label, Qt::LeftButton);
    // Red while held; on release the text returns to QColor(0x40, 0, 0), row 4 opens, and focus
    // parks on HScroll1.
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::red));
    QTest::mouseRelease(label, Qt::LeftButton);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0x40, 0, 0));
    EXPECT_EQ(opened, std::vector<int>{4});
    EXPECT_EQ(QApplication::focusWidget(), find("HScroll1"));
    for (const char* name : {"Buttons_1", "Buttons_5"})
        click(name);
    // Later clicks open their rows in click order after the first.
    EXPECT_EQ(opened, (std::vector<int>{4, 1, 5}));
}

// Choosing a lesson count moves focus to HScroll1. A right-arrow key there writes "1" into Text1,
// replacing the "40" typed, and focusing Text4 sends focus back to HScroll1.
TEST_F(MainWindowTest, FocusParksOnTheHiddenScrollerThatWritesTheLessonBox) {
    auto* keshi = find<QComboBox>("KESHI");
    keshi->setFocus();
    find<QComboBox>("Text1")->setEditText(QStringLiteral("40"));
    emit keshi->activated(3);
    EXPECT_EQ(QApplication::focusWidget(), find("HScroll1"));
    QTest::keyClick(find("HScroll1"), Qt::Key_Right);
    EXPECT_EQ(text("Text1"), QStringLiteral("1"));
    find("Text4")->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), find("HScroll1"));
}

// A click hides a strip. Its label shows it again on a left click only: the right click on Label9
// leaves it hidden.
TEST_F(MainWindowTest, StripsHideOnClickAndTheirLabelsShowThemAgain) {
    click("Command1");
    seconds(2);
    auto* strip = find<QLineEdit>("Text7");
    ASSERT_TRUE(strip->isVisible());
    second();
    EXPECT_EQ(strip->text(), QStringLiteral("您学习了 0 小时 0 分 3 秒"));
    click("Text7");
    EXPECT_TRUE(strip->isHidden());
    click("Label9", Qt::RightButton);
    EXPECT_TRUE(strip->isHidden());
    click("Label9");
    EXPECT_TRUE(strip->isVisible());

    // A countdown counted in days; countdownStarted() shows Text6 at once.
    EXPECT_TRUE(SaveDownTime(folder.okIni(), {"考试", {2003, 5, 1}, {2003, 5, 9}, kUnitDays}));
    strips.countdownStarted();
    auto* countdown = find<QLineEdit>("Text6");
    EXPECT_TRUE(countdown->isVisible());
    EXPECT_EQ(countdown->text(), QStringLiteral("距考试还有：3 天"));
    click("Text6");
    EXPECT_TRUE(countdown->isHidden());
    click("Label11");
    EXPECT_TRUE(countdown->isVisible());

    // Counting on starts Timer4, but Text8 stays hidden until Timer4 fires; once it is shown
    // Timer4 stops. Unlike the other strips, Text8 does not hide on a click, and its label does
    // not restart Timer4.
    strips.countingOn("12分钟");
    EXPECT_TRUE(runs("Timer4"));
    EXPECT_TRUE(find("Text8")->isHidden());
    beat->fire("Timer4");
    EXPECT_TRUE(find("Text8")->isVisible());
    EXPECT_EQ(text("Text8"), QStringLiteral("12分钟"));
    EXPECT_FALSE(runs("Timer4")) << "shown: nothing left for it to do";
    click("Text8");
    EXPECT_TRUE(find("Text8")->isVisible());
    click("Label10");
    EXPECT_FALSE(runs("Timer4"));
}

// A day paused in the tray: the pause tick sleeps too, and the pause count still takes every
// second, those of a rest cut short by the restore included.
TEST_F(MainWindowTest, APausedDayRestsAndItsPauseCountKeepsEverySecond) {
    // Paused one second before minimising, the day rests 59000 ms to the minute, then a full
    // 60000. The restore cuts the third rest after 20 seconds.
    window->addTrayIcon();
    click("Command1");
    click("Command2");
    second();
    click("MinWin");
    EXPECT_TRUE(resting());
    EXPECT_EQ(restInterval(), 59'000);
    clock.advanceSeconds(59);
    wake();
    EXPECT_EQ(restInterval(), 60'000);
    clock.advanceSeconds(60);
    wake();
    clock.advanceSeconds(20);
    window->places().TrayIconPressed(); // after 20 s of the third rest
    EXPECT_TRUE(runs("Timer6"));
    click("Command2"); // continue: the count is stored
    // Each paused second is counted: 1 + 59 + 60 + 20 = 140.
    EXPECT_EQ(ReadSetting(folder.okIni(), "Time", "Pause_Time", "?"), std::to_string(1 + 59 + 60 + 20));
}

// The wake-ups of a rest: one for each minute of the wall clock, and one at the end of a shown
// countdown, so the end is not told late; each is told to the beats that sleep with the window.
TEST_F(MainWindowTest, ARestWakesEachMinuteAndAtTheCountdownsEnd) {
    // The countdown ends 30 seconds past a minute of the clock, so one rest ends at the
    // countdown's end rather than at the minute.
    EXPECT_TRUE(SaveDownTime(folder.okIni(), {"考试", {2003, 5, 1}, {2003, 5, 6, 8, 2, 30}, kUnitSeconds}));
    strips.countdownStarted();
    // Counted once a wake-up: Timer10 beats its receivers too, at the first.
    int woke = 0;
    std::optional<DateTime> last;
    // Counts each distinct clock value once, so several beats at the same moment count as one
    // wake-up.
    CallOnBeat counted([&] {
        if (last != clock.now())
            ++woke;
        last = clock.now();
    });
    eachSecond.add(counted);
    window->addTrayIcon();
    clock.advanceSeconds(15);
    click("MinWin");
    // Minimised 15 seconds in: 45000 ms to the minute, then 60000, then 30000 to the countdown's
    // end. Once the countdown has ended, the next rest runs to the next minute.
    EXPECT_EQ(restInterval(), 45'000);
    clock.advanceSeconds(45);
    wake();
    EXPECT_EQ(restInterval(), 60'000);
    clock.advanceSeconds(60);
    wake();
    EXPECT_EQ(restInterval(), 30'000);
    clock.advanceSeconds(30);
    wake();
    EXPECT_EQ(strips.view().countdown, StripState{}) << "ended";
    EXPECT_EQ(restInterval(), 30'000);
    EXPECT_EQ(woke, 3);
}

// DayMinute always runs with a 60 s interval, but its receivers are called only while a day runs.
// It fires once before the start, once during the day and once while paused, giving one beat.
TEST_F(MainWindowTest, TheMinuteBeatsOnlyWhileADayRuns) {
    int beats = 0;
    CallOnBeat count([&] { ++beats; });
    eachMinuteOfADay.add(count);
    ASSERT_TRUE(runs("DayMinute"));
    EXPECT_EQ(beat->interval("DayMinute"), 60 * 1000);
    beat->fire("DayMinute");
    click("Command1");
    beat->fire("DayMinute");
    click("Command2"); // paused
    beat->fire("DayMinute");
    EXPECT_EQ(beats, 1);
}

// The check reads Text6 from inside the second's beat. Seeing one second left there shows the
// strip was refreshed before the reminder check. At zero the strip is hidden and emptied.
TEST_F(MainWindowTest, Timer7RefreshesTheCountdownBeforeTheReminderCheck) {
    EXPECT_TRUE(SaveDownTime(folder.okIni(), {"考试", {2003, 5, 1}, {2003, 5, 6, 8, 0, 2}, kUnitSeconds}));
    strips.countdownStarted();
    QString atCheck;
    CallOnBeat check([&] { atCheck = text("Text6"); });
    eachSecond.add(check);
    clock.advanceSeconds(1);
    beat->fire("Timer7");
    EXPECT_EQ(atCheck, QStringLiteral("距考试还有：0 天 0 小时 0 分 1 秒"));
    clock.advanceSeconds(1);
    beat->fire("Timer7");
    EXPECT_TRUE(find("Text6")->isHidden());
    EXPECT_EQ(text("Text6"), QString());
}

// The text is wider than the strip. QLineEdit::setText puts the cursor at the end, so the cursor
// staying at 0 after the refresh shows that the strip is scrolled back to its beginning.
TEST_F(MainWindowTest, ALongCountdownNameShowsItsBeginning) {
    EXPECT_TRUE(SaveDownTime(
        folder.okIni(), {"全国高等教育自学考试第二次课程考试", {2003, 5, 1}, {2003, 10, 22}, kUnitSeconds}));
    strips.countdownStarted();
    auto* strip = find<QLineEdit>("Text6");
    ASSERT_GT(strip->fontMetrics().horizontalAdvance(strip->text()), strip->width());
    EXPECT_EQ(strip->cursorPosition(), 0);
    clock.advanceSeconds(1);
    beat->fire("Timer7");
    EXPECT_TRUE(strip->text().startsWith(QStringLiteral("距全国")));
    EXPECT_EQ(strip->cursorPosition(), 0);
}

// Settings are read at startUp, so the window is rebuilt after they are written. Timer4 then shows
// the stored count in Text8 on its first firing.
TEST_F(MainWindowTest, StartUpShowsARunningCountdownAndTheCountWhenCountingIsOn) {
    EXPECT_TRUE(SaveDownTime(folder.okIni(), {"考试", {2003, 5, 1}, {2003, 5, 9}, kUnitDays}));
    EXPECT_TRUE(WriteSetting(folder.okIni(), "Option", "OptSave", "0"));
    EXPECT_TRUE(WriteSetting(folder.okIni(), "Time", "TimeS", "40"));
    window.reset();
    window = mainWindow();
    window->show();
    window->startUp();
    EXPECT_TRUE(find("Text6")->isVisible());
    EXPECT_TRUE(runs("Timer4"));
    beat->fire("Timer4");
    EXPECT_EQ(text("Text8"), QStringLiteral("40分钟"));
    EXPECT_TRUE(find("Text8")->isVisible());
}

TEST_F(MainWindowTest, OnlyTheBackgroundDragsTheWindow) {
    // Presses, moves 40 px and releases, then puts the window back, so each try starts from the
    // same position.
    const auto drag = [this](QWidget* on, QPoint from) {
        const QPoint before = window->pos();
        QTest::mousePress(on, Qt::LeftButton, {}, from);
        QTest::mouseMove(on, from + QPoint(40, 0));
        QTest::mouseRelease(on, Qt::LeftButton, {}, from + QPoint(40, 0));
        const bool moved = window->pos() != before;
        window->move(before);
        return moved;
    };
    click("Command1");
    seconds(2);
    med.open();
    // Each control must be visible, so a hidden one cannot pass by not receiving the press.
    for (const char* name : {"HScroll4", "Text7", "Text4"}) {
        QWidget* w = find(name);
        ASSERT_TRUE(w->isVisible()) << name;
        EXPECT_FALSE(drag(w, QPoint(w->width() / 2, w->height() / 2))) << name;
    }
    // A point of the bare background, in twips, does move the window.
    EXPECT_TRUE(drag(window.get(), twRect(300, 4400, 1, 1).topLeft()));
}

// After 9 of 45 minutes the fill is whole * 9 / 45 rounded; a 263 px bar gives 52.6, so 53. It
// keeps the bar's full height.
TEST_F(MainWindowTest, TheProgressBarFillsWithTheLesson) {
    click("Command1");
    seconds(9 * 60);
    const int whole = find("PicProgress")->width();
    EXPECT_EQ(find("PicFill")->width(), qRound(whole * 9 / 45.0));
    EXPECT_EQ(find("PicFill")->height(), find("PicProgress")->height());
}

} // namespace
} // namespace qc
