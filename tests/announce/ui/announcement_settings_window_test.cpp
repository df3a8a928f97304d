/*
 * Tests the hour-announcement settings window against fakes: a temporary program folder, a
 * settable clock, two recording players, and recording autostart, starter and notifier. SetUp lays
 * out a Tocka script and two voice files, then sets the clock. It links voice failures to the
 * notifier and registers the announcement on the beat before starting the beat. Each test opens
 * the window, clicks controls by object name and presses Command1 or Command2. It then reads back
 * the Voice keys of the ini file, the autostart entries, the programs started, the notices and
 * which timers the beat runs. The window is held in a QPointer, so a test can see whether a close
 * deleted it.
 */
#include "announce/ui/announcement_settings_window.h"

#include "announce/announcement_model.h"
#include "announce/ui/voice_failures.h"
#include "announce/voice_settings.h"
#include "beat/program_beat.h"
#include "beat/timed_jobs.h"
#include "chrome/ui/look.h"
#include "settings/ini_file.h"
#include "support/doubles.h"
#include "support/fake_clock.h"
#include "support/fake_player.h"
#include "support/qt_print.h"
#include "support/temp_folder.h"
#include "support/widgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <map>

namespace qc {
namespace {

using Keys = std::map<std::string, std::string>;
// The seven Voice keys that stored() reads back. A test compares all seven at once, so a key
// written when it should not be also makes the comparison fail.
const char* const kAllKeys[] = {"RunWin",   "SaveVoice", "Option1",     "Option2",
                                "CheckVal", "CheckNum",  "AllSaveCheck"};
// Default for ReadSetting, so an absent key differs from one stored as an empty string. The Off
// cases expect SaveVoice to be stored as "", not to be absent.
constexpr const char* kMissing = "(missing)";

class AnnouncementWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tocka has to exist as a file for a confirm at logon to start it. The test that removes
        // it expects a notice instead.
        test::writeBytes(dir / "Tocka", "#!/bin/sh\n");
        std::filesystem::create_directories(dir / "Voice");
        // PM.wav and 1.wav are the files the 13:00 announcement plays: first the part of the day,
        // then the number 1.
        for (const char* name : {"PM", "1"})
            test::writeBytes(dir / "Voice" / (std::string(name) + ".wav"), "RIFF");
        // One second before 13:00, so a test that sets 13:00:00 crosses into minute 0 of the hour.
        clock.set(DateTime{2003, 5, 6, 12, 59, 59});
        // Failure notices and the hour announcement are wired before beat.start(), so the timers
        // it registers exist when the beat begins.
        tellVoiceFailures(meds, meds2, announcement);
        addHourAnnouncement(beat, announcement);
        beat.start();
    }

    // Kept apart from open() so a test can build the window and call begin() on it without showing
    // it.
    void create() { window = new AnnouncementSettingsWindow(folder, announcement, parts); }
    // "语音报时": the window shows until it is hidden or closed.
    void open() {
        // A window that was only hidden is shown again with its state kept. One deleted by a close
        // leaves the QPointer null, so a fresh window is built.
        if (!window)
            create();
        window->show();
        window->activateWindow();
        // ASSERT_TRUE in a void helper leaves only open() on failure. The calling test carries on
        // regardless.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.data()));
    }
    // Deleting a null QPointer does nothing, so this holds even when a close already destroyed the
    // window.
    void TearDown() override { delete window; }

    template <class Widget = QWidget> Widget* find(const QString& name) const {
        return test::findWidget<Widget>(*window, name);
    }
    void click(const QString& name) { test::click(*window, name); }
    void clickAll(const std::vector<const char*>& names) {
        for (const char* name : names)
            click(qs(name));
    }
    // isEnabled() is also false when a parent frame is disabled. EnablingRules reads
    // WA_ForceDisabled separately to see the control's own setting.
    bool usable(const QString& name) const { return find(name)->isEnabled(); }
    bool checked(const QString& name) const { return find<QAbstractButton>(name)->isChecked(); }
    // For example, timer(2) gives "Timer2", the name under which the beat keeps that timer.
    static std::string timer(int n) { return "Timer" + std::to_string(n); }
    bool runs(int n) const { return beat.runs(timer(n)); }
    int interval(int n) const { return beat.interval(timer(n)); }
    // A timer's tick at the clock's moment, without waiting for it.
    void tick(int n) { beat.fire(timer(n)); }
    // Runs the deletion a close asked for.
    bool destroyed() {
        // A deletion scheduled by deleteLater runs only when DeferredDelete events are delivered.
        // Sending them here nulls the QPointer if a close scheduled the window's deletion, and
        // leaves it set otherwise.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.isNull();
    }

    Keys stored() const {
        Keys keys;
        for (const char* key : kAllKeys)
            keys[key] = ReadSetting(folder.okIni(), "Voice", key, kMissing);
        return keys;
    }
    std::string tocka() const { return folder.file("Tocka").string(); }

    test::TempFolder dir;
    ProgramFolder folder{dir.path()};
    test::FakeClock clock;
    test::RecordingAutostart autostart;
    test::RecordingStarter starter;
    test::RecordingNotifier notifier;
    test::FakePlayer meds;
    test::FakePlayer meds2;
    HourAnnouncement announcement{folder, clock, {meds, meds2, notifier}};
    ProgramBeat beat{clock};
    AnnouncementParts parts{autostart, starter, notifier};
    // A QPointer rather than a plain pointer, because the window may delete itself on close.
    // destroyed() and TearDown rely on it turning null.
    QPointer<AnnouncementSettingsWindow> window;
};

// At start, Frame3 and its Check_ boxes are disabled while the kind and run frames are usable.
// Clicking Option1_0 later disables those too, as EnablingRules shows.
TEST_F(AnnouncementWindowTest, StartsWithTheFirstChoicesAndTheHoursFrameDisabled) {
    open();
    EXPECT_EQ(window->windowTitle(), qs("语音报时"));
    EXPECT_EQ(window->size(), QSize(tw(7230), tw(4545)));
    EXPECT_EQ(find<QLabel>(qs("Label2"))->text(), qs("报 时 设 定"));
    EXPECT_TRUE(checked(qs("Option1_0")));
    EXPECT_TRUE(checked(qs("Option2_2")));
    EXPECT_TRUE(checked(qs("Wins_1")));
    EXPECT_FALSE(usable(qs("Frame3")));
    EXPECT_FALSE(usable(qs("Check_1")));
    for (const char* name : {"Frame1", "Frame2", "Frame5", "Option2_1", "Wins_2", "Option1_1"})
        EXPECT_TRUE(usable(qs(name))) << name;
    EXPECT_EQ(find<QGroupBox>(qs("Frame2"))->title(), qs("提醒方式"));
    EXPECT_EQ(find<QAbstractButton>(qs("Option1_2"))->text(), qs("定点报时（在指定的时间报时）"));
    EXPECT_EQ(find<QAbstractButton>(qs("Wins_1"))->text(), qs("Windows 启动时自动运行"));
    EXPECT_EQ(find<QAbstractButton>(qs("Command1"))->text(), qs("好啦"));
    EXPECT_EQ(find<QAbstractButton>(qs("Command2"))->text(), qs("取消"));
    EXPECT_EQ(find(qs("Label4"))->toolTip(), qs("关闭"));
}

TEST_F(AnnouncementWindowTest, EveryCaptionFitsItsPlaceInsideTheWindow) {
    open();
    for (QAbstractButton* button : test::allWidgets<QAbstractButton>(*window)) {
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->objectName().toStdString();
        EXPECT_GT(button->height(), button->fontMetrics().height()) << button->objectName().toStdString();
        // Only siblings under the same parent are compared for overlap. Buttons in different
        // frames may share coordinates in their own parents.
        for (QAbstractButton* other :
             test::allWidgets<QAbstractButton>(*button->parentWidget(), Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(other == button || !other->geometry().intersects(button->geometry()))
                << button->objectName().toStdString() << " " << other->objectName().toStdString();
        // The button's rectangle in window coordinates, so a button placed outside a frame that
        // itself sits inside the window is still caught by the last check.
        const QRect inWindow(button->mapTo(window.data(), QPoint(0, 0)), button->size());
        EXPECT_TRUE(button->parentWidget()->rect().contains(button->geometry()))
            << button->objectName().toStdString();
        EXPECT_TRUE(window->rect().contains(inWindow)) << button->objectName().toStdString();
    }
    // The 24 hour boxes sit in rows of three. A box whose number is not a multiple of 3 has a
    // right neighbour: for example, box 4 ends before box 5, but box 3 ends its row. Every box
    // above 3 lies below the box three before it, so box 7 lies below box 4.
    for (int box = 1; box <= 24; ++box) {
        auto* check = find<QCheckBox>(QStringLiteral("Check_%1").arg(box));
        EXPECT_EQ(check->text(), QStringLiteral("%1 点钟").arg(box));
        if (box % 3 != 0) { // the next box of the row starts after this one ends
            EXPECT_LT(check->geometry().right(),
                      find(QStringLiteral("Check_%1").arg(box + 1))->geometry().left());
        }
        if (box > 3) {
            EXPECT_LT(find(QStringLiteral("Check_%1").arg(box - 3))->geometry().bottom(),
                      check->geometry().top());
        }
    }
}

// kinds, places and boxes are each control's own disabled attribute. The frames are checked
// through isEnabled(). A box is usable only when its own setting and its frame both allow it.
TEST_F(AnnouncementWindowTest, EnablingRulesFollowTheChosenMode) {
    struct Case {
        const char* mode;
        bool kinds, places, boxes, kindFrame, hoursFrame, runFrame;
    };
    // The cases run one after another on one window, so each row also checks that the previous
    // mode's state is fully replaced.
    const Case cases[] = {
        {"Option1_1", true, true, false, true, false, true},
        {"Option1_2", true, true, true, true, true, true},
        {"Option1_0", false, false, false, false, false, false},
    };
    open();
    for (const Case& c : cases) {
        click(qs(c.mode));
        EXPECT_EQ(find<QRadioButton>(qs("Option2_1"))->testAttribute(Qt::WA_ForceDisabled), !c.kinds)
            << c.mode;
        EXPECT_EQ(find<QRadioButton>(qs("Wins_1"))->testAttribute(Qt::WA_ForceDisabled), !c.places) << c.mode;
        EXPECT_EQ(find<QCheckBox>(qs("Check_24"))->testAttribute(Qt::WA_ForceDisabled), !c.boxes) << c.mode;
        EXPECT_EQ(usable(qs("Frame2")), c.kindFrame) << c.mode;
        EXPECT_EQ(usable(qs("Frame3")), c.hoursFrame) << c.mode;
        EXPECT_EQ(usable(qs("Frame5")), c.runFrame) << c.mode;
        EXPECT_EQ(usable(qs("Check_24")), c.boxes && c.hoursFrame) << c.mode;
    }
}

// One confirm scenario: the controls clicked before Command1 and the outcome expected. keys lists
// only the Voice keys that should be written; every other key in kAllKeys is expected to be
// kMissing.
struct ConfirmCase {
    const char* name;
    std::vector<const char*> clicks;
    Keys keys;
    bool entryLeft; // the TockaTime entry there before is still there, with Tocka's path
    bool tockaStarted;
    bool timer1, timer2;
    bool closed;
};

class ConfirmTest : public AnnouncementWindowTest, public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(ConfirmTest, StoresStartsAndHidesOrCloses) {
    const ConfirmCase& c = GetParam();
    // An entry pointing at Tocka is written before the window opens, so each case shows whether a
    // confirm keeps it or removes it.
    ASSERT_TRUE(autostart.write("TockaTime", "晴窗书院 整点报时", tocka()));
    open();
    clickAll(c.clicks);
    click(qs("Command1"));
    Keys expected;
    for (const char* key : kAllKeys)
        expected[key] = c.keys.contains(key) ? c.keys.at(key) : kMissing;
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(autostart.entries.contains("TockaTime"), c.entryLeft);
    if (c.entryLeft) {
        EXPECT_EQ(autostart.entries["TockaTime"],
                  (test::RecordingAutostart::Entry{"晴窗书院 整点报时", tocka()}));
    }
    EXPECT_EQ(starter.started,
              c.tockaStarted ? std::vector<std::string>{tocka()} : std::vector<std::string>{});
    EXPECT_TRUE(notifier.notices.empty());
    // Only the Off cases close the window. The others hide it, with Timer1 running for every hour,
    // Timer2 for chosen hours, and Timer3 never running right after a confirm.
    EXPECT_EQ(destroyed(), c.closed);
    if (!c.closed) {
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(runs(1), c.timer1);
        EXPECT_EQ(runs(2), c.timer2);
        EXPECT_FALSE(runs(3));
    }
}

// 24 flags, one per hour box in order; the 8th and 20th are 1. Hour n sits at position n, so
// Check_8 and Check_20 give exactly these two ones.
const std::string kFlags8And20 = "0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0,0";

// RunWin is 2 after Wins_2 and 1 by default. Option2 is 2 unless Option2_1 is clicked. With RunWin
// 2 the entry is removed and a timer runs in the window. With RunWin 1 the entry stays and Tocka
// is started; in the chosen-hours case Timer2 also runs. Off stores SaveVoice and CheckVal as
// empty strings and CheckNum as 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfirmTest,
    ::testing::Values(ConfirmCase{"EveryHourVoiceWithTheProgram",
                                  {"Option1_1", "Option2_1", "Wins_2"},
                                  {{"RunWin", "2"}, {"SaveVoice", "1"}, {"Option1", "1"}, {"Option2", "1"}},
                                  false,
                                  false,
                                  true,
                                  false,
                                  false},
                      ConfirmCase{"ChosenHoursTextWithTheProgram",
                                  {"Option1_2", "Wins_2", "Check_8", "Check_20"},
                                  {{"RunWin", "2"},
                                   {"SaveVoice", "2"},
                                   {"Option1", "2"},
                                   {"Option2", "2"},
                                   {"CheckVal", "8,20"},
                                   {"CheckNum", "2"},
                                   {"AllSaveCheck", kFlags8And20}},
                                  false,
                                  false,
                                  false,
                                  true,
                                  false},
                      ConfirmCase{"EveryHourAtLogon",
                                  {"Option1_1"},
                                  {{"RunWin", "1"}, {"SaveVoice", "1"}, {"Option1", "1"}, {"Option2", "2"}},
                                  true,
                                  true,
                                  false,
                                  false,
                                  false},
                      ConfirmCase{"ChosenHoursAtLogonStillTellsHereThisRun",
                                  {"Option1_2", "Option2_1", "Check_8", "Check_20"},
                                  {{"RunWin", "1"},
                                   {"SaveVoice", "2"},
                                   {"Option1", "2"},
                                   {"Option2", "1"},
                                   {"CheckVal", "8,20"},
                                   {"CheckNum", "2"},
                                   {"AllSaveCheck", kFlags8And20}},
                                  true,
                                  true,
                                  false,
                                  true,
                                  false},
                      ConfirmCase{"OffLeavesTheEntryWhileLogonIsChosen",
                                  {"Option1_1", "Option1_0"},
                                  {{"RunWin", "1"}, {"SaveVoice", ""}, {"CheckVal", ""}, {"CheckNum", "0"}},
                                  true,
                                  false,
                                  false,
                                  false,
                                  true},
                      ConfirmCase{"OffWithTheProgramRemovesTheEntry",
                                  {"Option1_1", "Wins_2", "Option1_0"},
                                  {{"RunWin", "2"}, {"SaveVoice", ""}, {"CheckVal", ""}, {"CheckNum", "0"}},
                                  false,
                                  false,
                                  false,
                                  false,
                                  true}),
    [](const auto& info) { return std::string(info.param.name); });

// Without Tocka, the confirm still stores the hours and writes the entry with Tocka's path.
// Nothing is started, one notice reports the missing program, and Timer2 still runs.
TEST_F(AnnouncementWindowTest, TockaMissingStillCompletesTheConfirmThenSaysSo) {
    std::filesystem::remove(dir / "Tocka");
    open();
    clickAll({"Option1_2", "Check_8"});
    click(qs("Command1"));
    // Only the 8th flag is set, since Check_8 was the only box ticked.
    EXPECT_EQ(stored()["AllSaveCheck"], "0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(autostart.entries["TockaTime"].program, tocka());
    EXPECT_TRUE(starter.started.empty());
    EXPECT_EQ(notifier.notices,
              (std::vector<test::Notice>{{"找不到报时程序 Tocka，开机时不能自动报时。", "晴 窗 书 院"}}));
    EXPECT_TRUE(runs(2));
}

TEST_F(AnnouncementWindowTest, ATockaThatCannotStartIsToldAsSuch) {
    // The recording starter reports failure, so the confirm must produce the can't-start notice
    // instead of the missing-file one.
    starter.refuses = true;
    open();
    clickAll({"Option1_2", "Check_8"});
    click(qs("Command1"));
    EXPECT_EQ(notifier.notices,
              (std::vector<test::Notice>{{"无法启动报时程序 Tocka，开机时不能自动报时。", "晴 窗 书 院"}}));
}

TEST_F(AnnouncementWindowTest, AConfirmThatCannotBeStoredKeepsTheWindowWithItsChoices) {
    // A directory where the ini file should be makes writing it fail.
    std::filesystem::create_directory(folder.okIni());
    open();
    clickAll({"Option1_2", "Wins_2", "Check_8"});
    click(qs("Command1"));
    EXPECT_EQ(notifier.notices,
              (std::vector<test::Notice>{{"无法保存设置文件：" + folder.okIni().string(), "晴 窗 书 院"}}));
    // After the failed write the window is neither closed nor hidden, keeps Check_8 ticked and its
    // hour boxes usable, and starts no Timer2.
    EXPECT_FALSE(destroyed());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(checked(qs("Check_8")));
    EXPECT_TRUE(usable(qs("Check_9")));
    EXPECT_FALSE(runs(2));
}

// After a confirm and a reopen, the kind options, the hour boxes and Frame1 stay disabled until a
// mode is clicked again. Wins_1 stays usable.
TEST_F(AnnouncementWindowTest, AfterAConfirmTheKindAndHoursWaitForAModeClick) {
    open();
    clickAll({"Option1_2", "Wins_2", "Check_8"});
    click(qs("Command1"));
    open();
    EXPECT_FALSE(usable(qs("Option2_1")));
    EXPECT_FALSE(usable(qs("Check_9")));
    EXPECT_FALSE(usable(qs("Frame1")));
    EXPECT_TRUE(usable(qs("Wins_1")));
    click(qs("Check_9")); // unusable: changes nothing
    click(qs("Option1_2"));
    EXPECT_TRUE(usable(qs("Frame1")));
    // Check_8 is still ticked from the first confirm, so clicking it unticks it and Check_9
    // becomes the only hour: CheckVal "9", CheckNum "1".
    clickAll({"Check_8", "Check_9"});
    click(qs("Command1"));
    EXPECT_EQ(stored()["CheckVal"], "9");
    EXPECT_EQ(stored()["CheckNum"], "1");
}

TEST_F(AnnouncementWindowTest, CancelHidesWhenOffAndClosesARunningAnnouncement) {
    // With the mode still Off, Command2 only hides the window.
    open();
    click(qs("Command2"));
    EXPECT_FALSE(destroyed());
    EXPECT_FALSE(window->isVisible());

    open();
    clickAll({"Option1_1", "Wins_2"});
    click(qs("Command1"));
    ASSERT_TRUE(runs(1));
    open();
    // Clicking the running mode again and then Command2 closes and deletes the window instead of
    // hiding it.
    click(qs("Option1_1"));
    click(qs("Command2"));
    EXPECT_TRUE(destroyed());
    EXPECT_EQ(stored()["SaveVoice"], "1"); // nothing more stored
}

TEST_F(AnnouncementWindowTest, TheCloseLabelIsFramedOnThePressAndClosesOnTheRelease) {
    open();
    auto* close = find<QLabel>(qs("Label4"));
    // The label gets a Box frame on the press, and the close happens only on the release.
    QTest::mousePress(close, Qt::LeftButton);
    EXPECT_EQ(close->frameShape(), QFrame::Box);
    QTest::mouseRelease(close, Qt::LeftButton);
    EXPECT_TRUE(destroyed());
    // Closing by the label stores nothing and writes no autostart entry.
    EXPECT_TRUE(autostart.entries.empty());
    EXPECT_EQ(stored()["RunWin"], kMissing);
}

TEST_F(AnnouncementWindowTest, TellsTheHourByVoiceThroughItsTimers) {
    open();
    // Every hour, by voice, with the program: Timer1 is the announcement's timer.
    clickAll({"Option1_1", "Option2_1", "Wins_2"});
    click(qs("Command1"));
    clock.set(DateTime{2003, 5, 6, 13, 0, 0});
    // At 13:00:00 a Timer1 tick plays PM.wav on the first player and sets Timer1 to 60000 ms. It
    // then starts Timer3 at 1700 ms, whose tick plays 1.wav on the second player and stops Timer3.
    tick(1);
    EXPECT_EQ(meds.played, std::vector<std::string>{folder.file("Voice/PM.wav").string()});
    EXPECT_EQ(interval(1), 60000);
    ASSERT_TRUE(runs(3));
    EXPECT_EQ(interval(3), 1700);
    tick(3);
    EXPECT_EQ(meds2.played, std::vector<std::string>{folder.file("Voice/1.wav").string()});
    EXPECT_FALSE(runs(3));

    meds.fail(); // the player could not play it: the hour is still told
    // The failure notice carries the hour as text, so the hour is still told without sound.
    EXPECT_EQ(notifier.notices, (std::vector<test::Notice>{{"现在是下午：1 点整", "晴窗书院为您报时"}}));
}

// Out of sight Timer1 and Timer2 sleep and the window's wake-ups, one in every minute, check
// instead: an hour is told anywhere in its minute 0.
TEST_F(AnnouncementWindowTest, WhileTheWindowRestsItsWakeUpsCheckTheHour) {
    open();
    clickAll({"Option1_1", "Option2_1", "Wins_2"});
    click(qs("Command1"));
    // At 12:59:20 a Timer1 tick sets it to 1000 ms, closer to the hour than the 60000 ms it uses
    // after telling.
    clock.set(DateTime{2003, 5, 6, 12, 59, 20});
    tick(1);
    EXPECT_EQ(interval(1), 1000);
    beat.setResting(true);
    EXPECT_FALSE(runs(1));
    // A wake-up at 12:59:20 is still outside minute 0, so nothing plays.
    beat.wake();
    EXPECT_TRUE(meds.played.empty());
    clock.set(DateTime{2003, 5, 6, 13, 0, 0});
    beat.wake();
    EXPECT_EQ(meds.played, std::vector<std::string>{folder.file("Voice/PM.wav").string()});
    EXPECT_FALSE(runs(1));
    ASSERT_TRUE(runs(3)) << "the pause before the number is kept";
    tick(3);
    EXPECT_EQ(meds2.played, std::vector<std::string>{folder.file("Voice/1.wav").string()});
    beat.setResting(false);
    EXPECT_EQ(interval(1), 60000) << "told: it rests until the next minute as before";
}

TEST_F(AnnouncementWindowTest, CreatedAtStartUpWithTheStoredChoices) {
    // AllSaveCheck holds only eight flags, yet Check_20 is expected to be ticked below. That box's
    // state therefore cannot come from AllSaveCheck alone.
    for (const auto& [key, value] : Keys{{"RunWin", "2"},
                                         {"SaveVoice", "2"},
                                         {"Option1", "2"},
                                         {"Option2", "1"},
                                         {"CheckVal", "8,20"},
                                         {"CheckNum", "2"},
                                         {"AllSaveCheck", "0,0,0,0,0,0,0,1"}})
        EXPECT_TRUE(WriteSetting(folder.okIni(), "Voice", key, value));
    create();
    // begin() takes the stored choices from startUpAnnouncement. It starts Timer2 at 2000 ms and
    // ticks the matching controls, all without showing the window.
    window->begin(*startUpAnnouncement(folder));
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(runs(2));
    EXPECT_EQ(interval(2), 2000);
    EXPECT_TRUE(checked(qs("Option1_2")));
    EXPECT_TRUE(checked(qs("Option2_1")));
    EXPECT_TRUE(checked(qs("Wins_2")));
    EXPECT_TRUE(checked(qs("Check_8")));
    EXPECT_TRUE(checked(qs("Check_20")));
    EXPECT_FALSE(checked(qs("Check_9")));
}

} // namespace
} // namespace qc
