// Every window by keyboard and screen reader alone: Tab reaches each control that acts, each has a
// name and a role, and Space presses the buttons.
#include "announce/announcement_model.h"
#include "announce/ui/announcement_settings_window.h"
#include "app/main_window.h"
#include "app/resume_load_window.h"
#include "bells/bell_rule.h"
#include "bells/ui/bell_settings_window.h"
#include "chrome/ui/click_label.h"
#include "chrome/ui/look.h"
#include "chrome/ui/notice_popup.h"
#include "countdown/countdown.h"
#include "countdown/time_strips.h"
#include "countdown/ui/record_viewer_window.h"
#include "countdown/ui/timing_window.h"
#include "engine/lesson_engine.h"
#include "help/ui/help_window.h"
#include "history/study_log.h"
#include "history/ui/study_stats_window.h"
#include "plan/plan_board.h"
#include "plan/plan_store.h"
#include "plan/ui/plan_board_window.h"
#include "plan/ui/plan_chooser_window.h"
#include "plan/ui/plan_wizard_window.h"
#include "reminders/reminder_store.h"
#include "reminders/ui/reminder_calendar_window.h"
#include "reminders/ui/reminder_entry_window.h"
#include "support/doubles.h"
#include "support/fake_clock.h"
#include "support/fake_player.h"
#include "support/keyboard.h"
#include "support/main_window_rig.h"
#include "support/qt_print.h"
#include "support/temp_folder.h"
#include "support/widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

namespace qc {
namespace {

// Every part any window needs, over one temporary program folder.
struct Parts : test::MainWindowRig {
    // Adds the announcement parts to the rig, built over the rig's own folder, clock, players and
    // notifier.
    test::RecordingAutostart autostart;
    test::RecordingStarter starter;
    HourAnnouncement announcement{folder, clock, {med, media, notifier}};
    AnnouncementParts announcementParts{autostart, starter, notifier};
};

std::unique_ptr<QWidget> mainWindow(Parts& p) {
    auto window = p.mainWindow();
    // startUp() runs before the window is returned, so the Tab chain and names tested are those of
    // a started main window.
    window->startUp();
    return window;
}

std::unique_ptr<QWidget> planBoard(Parts& p) {
    NewPlan plan;
    plan.records = {{"语文", 10, 10, 1}};
    plan.start = DateTime{2003, 5, 5};
    plan.end = DateTime{2003, 6, 30};
    // The plan board opens only a plan already saved, so one record is saved first and
    // PlanBoard::open reads it back from the same ini file.
    EXPECT_TRUE(savePlan(p.folder.okIni(), plan));
    return std::make_unique<PlanBoardWindow>(p.folder, p.clock, p.prompter,
                                             std::make_unique<PlanBoard>(*PlanBoard::open(p.folder.okIni())));
}

// One window under test. name becomes the test's name, and open builds the window over a fresh
// Parts.
struct WindowCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>(Parts&)> open;
    // The controls Tab reaches, in order; a control Tab passes through in steps (a date's fields)
    // counts once.
    std::vector<const char*> chain;
};

std::unique_ptr<QWidget> bellSettings(Parts& p) {
    return std::make_unique<BellSettingsWindow>(p.folder, p.prompter, p.media, p.notifier);
}
std::unique_ptr<QWidget> announcementSettings(Parts& p) {
    return std::make_unique<AnnouncementSettingsWindow>(p.folder, p.announcement, p.announcementParts);
}
std::unique_ptr<QWidget> timing(Parts& p) {
    return std::make_unique<TimingWindow>(
        p.folder, TimingParts{p.clock, p.prompter, p.notifier, p.autostart, p.starter, p.strips});
}

// Each chain lists object names in the order Tab reaches them from the window's start. A control
// missing, added or moved fails the comparison.
const WindowCase kWindows[] = {
    {"Form1", mainWindow, {"Buttons_1", "Buttons_2", "Buttons_3", "Buttons_4", "Label10",   "Label11",
                           "Label9",    "Label8",    "Command3",  "KESHI",     "Command1",  "Command2",
                           "Text1",     "Text3",     "Text2",     "Text5",     "Buttons_8", "Buttons_6",
                           "Buttons_7", "Buttons_5", "MinWin",    "CloseWin"}},
    {"Dialog1",
     bellSettings,
     {"Label4", "Label5", "Label7", "Options_0", "Option1_1", "Text1_1", "Text1_2", "Text1_3", "Check3_0"}},
    {"Dialog6", announcementSettings, {"Label4", "Option1_0", "Option2_2", "Wins_1", "Command1", "Command2"}},
    {"Dialog2", timing, {"Label2", "Options_0", "Option1_1", "Command3", "Command1_1"}},
    {"StudyPlan",
     [](Parts& p) { return std::make_unique<ResumeLoadWindow>(p.folder, *p.engine); },
     {"Label4", "ShowStudy_0", "OK"}},
    {"Plan",
     [](Parts& p) { return std::make_unique<PlanChooserWindow>(p.folder, p.clock, p.prompter); },
     {"Label4", "Plan_0", "Plan_1"}},
    {"Dialog5",
     [](Parts& p) { return std::make_unique<PlanWizardWindow>(p.folder, p.clock, p.prompter); },
     {"Label4", "DTPicker1_0", "DTPicker1_1", "Check_1", "Check_2", "Check_3", "Check_4", "Check_5",
      "Check_6", "Check_7", "Text1", "Command1_0", "Command1_1"}},
    {"Dialog3",
     planBoard,
     {"Command1_0", "Command1_1", "Label3", "Label6_0", "Label7_1", "ExportCalendar_1"}},
    {"Dialog4",
     [](Parts& p) { return std::make_unique<ReminderCalendarWindow>(p.folder, p.clock, p.notifier); },
     {"Label4", "Combo1", "Label1", "Text1", "VScroll1", "qt_calendar_calendarview"}},
    {"SetTimeS",
     [](Parts& p) { return std::make_unique<ReminderEntryWindow>(p.folder, p.notifier); },
     {"Label6", "Text1", "Command1_0", "Command1_1", "Command2", "DTime"}},
    {"Help",
     [](Parts& p) { return std::make_unique<HelpWindow>(p.folder); },
     {"Label4", "Combo1", "Command1", "ss111"}},
    {"StudyStats",
     [](Parts& p) { return std::make_unique<StudyStatsWindow>(p.folder, p.clock, p.notifier); },
     {"Label2", "Command1", "Text1", "Command3", "Check1", "Combo2"}},
    {"TimeList",
     [](Parts& p) { return std::make_unique<RecordViewerWindow>(p.folder); },
     {"List1", "Command1", "Command2"}},
    {"EventTip", [](Parts& p) { return std::make_unique<NoticeWindow>(p.folder); }, {"Command1", "Label6"}},
};

// Drops consecutive repeats, so a control Tab crosses in several steps counts once. For example,
// Label4, D, D, Check_1 becomes Label4, D, Check_1.
std::vector<std::string> namesOf(const std::vector<QWidget*>& chain) {
    std::vector<std::string> names;
    for (QWidget* w : chain)
        if (names.empty() || names.back() != w->objectName().toStdString())
            names.push_back(w->objectName().toStdString());
    return names;
}

// What a screen reader says the control is: its name, or for a list box the caption that labels it
// (on this desktop a list box's own name is its value).
QString spokenName(QWidget* widget) {
    QAccessibleInterface* face = test::accessible(widget);
    // For a combo box, the first Label relation's name is returned. A combo box with no label
    // relation falls through to its own trimmed name.
    if (face->role() == QAccessible::ComboBox)
        for (const auto& [label, relation] : face->relations(QAccessible::Label))
            return label->text(QAccessible::Name);
    return face->text(QAccessible::Name).trimmed();
}

bool isButton(QWidget* widget) {
    // A ClickLabel counts only when it says it acts as a button; any QAbstractButton counts.
    if (auto* label = qobject_cast<ClickLabel*>(widget))
        return label->isButton();
    return qobject_cast<QAbstractButton*>(widget) != nullptr;
}

// Space on the control, as the only key pressed; a window it opens modally is closed again.
bool actsOnSpace(QWidget* control) {
    control->setFocus(Qt::TabFocusReason);
    auto* label = qobject_cast<ClickLabel*>(control);
    // The spy listens to clicked on whichever kind the control is. A control that is neither a
    // ClickLabel nor a QAbstractButton is not passed here.
    QSignalSpy clicked = label
                             ? QSignalSpy(label, &ClickLabel::clicked)
                             : QSignalSpy(qobject_cast<QAbstractButton*>(control), &QAbstractButton::clicked);
    QTimer closer;
    // The timer repeats every 0 ms while it exists, so it also fires inside the event loop of a
    // modal window the key opens. It closes that window, and keyClick returns.
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    closer.start(0);
    QTest::keyClick(control, Qt::Key_Space);
    // Exactly one click: none means Space did nothing, two means the press was counted twice.
    return clicked.count() == 1;
}

class KeyboardTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(KeyboardTest, tabReachesEveryControlThatActsNamedWithItsRole) {
    Parts parts;
    auto window = GetParam().open(parts);
    const std::vector<QWidget*> chain = test::tabChain(*window);
    EXPECT_EQ(namesOf(chain), std::vector<std::string>(GetParam().chain.begin(), GetParam().chain.end()));
    // The roles a control Tab reaches may have. A control reported as a plain client or a label
    // fails.
    const std::set<QAccessible::Role> roles = {
        QAccessible::Button,    QAccessible::RadioButton,  QAccessible::CheckBox,
        QAccessible::ComboBox,  QAccessible::EditableText, QAccessible::SpinBox,
        QAccessible::ScrollBar, QAccessible::List,         QAccessible::Table};
    for (QWidget* w : chain) {
        EXPECT_FALSE(spokenName(w).isEmpty()) << w->objectName().toStdString();
        EXPECT_TRUE(roles.count(test::accessible(w)->role()))
            << w->objectName().toStdString() << " " << test::accessible(w)->role();
    }
    // A control the hand pointer marks acts: Tab reaches it unless it is an option not chosen.
    for (QWidget* w : test::allWidgets<QWidget>(*window)) {
        // WA_SetCursor is set only on a widget whose own cursor was set. Hidden, disabled and
        // non-button widgets are skipped.
        if (!w->testAttribute(Qt::WA_SetCursor) || !w->isVisibleTo(window.get()) || !w->isEnabled() ||
            !isButton(w))
            continue;
        EXPECT_TRUE(std::find(chain.begin(), chain.end(), w) != chain.end()) << w->objectName().toStdString();
    }
}

TEST_P(KeyboardTest, spacePressesEveryButton) {
    Parts names;
    // This first window only supplies the buttons' names. Each button below is pressed in a window
    // of its own, so an earlier press can't change a later one.
    auto first = GetParam().open(names);
    for (QWidget* reached : test::tabChain(*first)) {
        if (!isButton(reached))
            continue;
        Parts parts;
        auto window = GetParam().open(parts);
        window->show();
        // Space is sent to a shown, active window; the key press goes through a window that is
        // shown and active.
        QApplication::setActiveWindow(window.get());
        auto* control = test::findWidget(*window, reached->objectName());
        EXPECT_TRUE(actsOnSpace(control)) << reached->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, KeyboardTest, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NoticeAlert, isAnAlertNamedByItsTitleWithTheMessage) {
    Parts parts;
    // The alert's accessible name is its title and its description is the message.
    NoticeWindow tip(parts.folder);
    tip.setNotice(QStringLiteral("现在开始上课！"), QStringLiteral("晴 窗 书 院"));
    QAccessibleInterface* face = test::accessible(&tip);
    EXPECT_EQ(face->role(), QAccessible::AlertMessage);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("晴 窗 书 院"));
    EXPECT_EQ(face->text(QAccessible::Description), QStringLiteral("现在开始上课！"));
}

TEST(NoticeAlert, keepsItsTitleWhenNoneIsGiven) {
    Parts parts;
    NoticeWindow tip(parts.folder);
    // An empty title leaves the default title as the name.
    tip.setNotice(QStringLiteral("9:30:00 交作业"), QString());
    EXPECT_EQ(test::accessible(&tip)->text(QAccessible::Name),
              QString::fromUtf8(NoticeWindow::kDefaultTitle));
}

// The lesson, the break and the day's end are spoken from the main window whatever holds the focus.
TEST(DayAnnouncement, eachChangeOfTheDayIsAnnounced) {
    Parts parts;
    auto window = mainWindow(parts);
    window->show();
    test::ShownNotifications heard(*window);
    auto box = [&](const char* name) { return test::findWidget<QComboBox>(*window, name); };
    // The three boxes take the value "1" before Command1 starts the day.
    box("KESHI")->setEditText(QStringLiteral("1"));
    box("Text1")->setEditText(QStringLiteral("1"));
    box("Text2")->setEditText(QStringLiteral("1"));
    test::findWidget<ClickLabel>(*window, "Command1")->press();
    // 130 one-second steps, each with a Timer5 tick, in which the day must be heard to change
    // exactly three times.
    for (int second = 0; second < 130; ++second) {
        parts.clock.advanceSeconds(1);
        parts.beat->fire("Timer5");
    }
    EXPECT_EQ(heard.names,
              (std::vector<QString>{QStringLiteral("现在上第 1 节课！"), QStringLiteral("现在下第 1 节课！"),
                                    QString::fromUtf8(parts.engine->view().status)}));
}

TEST(DayAnnouncement, theFirstStatusIsNotSpoken) {
    Parts parts;
    auto window = parts.mainWindow();
    // The listener is attached before startUp(), so a status shown at start-up would be heard. It
    // must not be.
    test::ShownNotifications heard(*window);
    window->show();
    window->startUp();
    EXPECT_TRUE(heard.names.empty());
}

// A screen reader's press action is a click: it starts the day.
TEST(PressAction, ofALabelThatActsClicksIt) {
    Parts parts;
    auto window = mainWindow(parts);
    QAccessibleInterface* start = test::accessible(test::findWidget(*window, "Command1"));
    ASSERT_EQ(start->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
    // Pressing through the accessible action starts the day as a click would, and the label's name
    // follows it.
    start->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(parts.engine->view().state, DayState::Running);
    EXPECT_EQ(start->text(QAccessible::Name), QStringLiteral("停止"));
}

TEST(ProgressBar, tellsTheDaysShareInPercent) {
    Parts parts;
    auto window = mainWindow(parts);
    QAccessibleInterface* face = test::accessible(test::findWidget(*window, "PicProgress"));
    ASSERT_EQ(face->role(), QAccessible::ProgressBar);
    EXPECT_EQ(face->valueInterface()->minimumValue().toInt(), 0);
    EXPECT_EQ(face->valueInterface()->maximumValue().toInt(), 100);
    test::findWidget<ClickLabel>(*window, "Command1")->press();
    // 1350 s is half of 45 minutes. The expected 49 is 22 × 100 / 45 = 48.9 rounded, whereas 1350
    // of 2700 seconds would give 50.
    parts.clock.advanceSeconds(45 * 60 / 2);
    parts.beat->fire("Timer5");
    parts.beat->fire("Timer8");
    EXPECT_EQ(face->valueInterface()->currentValue().toInt(), 49); // 22 of 45 minutes
}

// Starts a day with "1" in each of the three boxes, as eachChangeOfTheDayIsAnnounced does.
void startDay(QWidget& window) {
    for (const char* box : {"KESHI", "Text1", "Text2"})
        test::findWidget<QComboBox>(window, box)->setEditText(QStringLiteral("1"));
    test::findWidget<ClickLabel>(window, "Command1")->press();
}

// Keeps the wanted names in Tab order, after namesOf has collapsed repeats.
std::vector<std::string> namesIn(const std::vector<QWidget*>& chain,
                                 std::initializer_list<const char*> wanted) {
    std::vector<std::string> found;
    for (const std::string& name : namesOf(chain))
        if (std::find(wanted.begin(), wanted.end(), name) != wanted.end())
            found.push_back(name);
    return found;
}

// A strip that shows covers its label and takes its place: Tab reaches it, a screen reader names it
// by its text, and Space hides it as a click does, the focus going back to the label.
TEST(Strips, aShownStripIsReachedNamedByItsTextAndHiddenBySpace) {
    Parts parts;
    ASSERT_TRUE(SaveDownTime(parts.folder.okIni(),
                             {"自考", DateTime{2003, 5, 1}, DateTime{2003, 5, 6, 8, 0, 30}, kUnitSeconds}));
    auto window = mainWindow(parts);
    window->show();
    startDay(*window);
    for (int second = 0; second < 3; ++second) {
        parts.clock.advanceSeconds(1);
        parts.beat->fire("Timer5");
    }
    // Label11 and Label9 give way to their shown strips Text6 and Text7. Label10 stays, since
    // Text8 is not shown.
    EXPECT_EQ(namesIn(test::tabChain(*window), {"Label10", "Text8", "Label11", "Text6", "Label9", "Text7"}),
              (std::vector<std::string>{"Label10", "Text6", "Text7"}));
    auto* countdown = test::findWidget<QLineEdit>(*window, "Text6");
    EXPECT_EQ(test::accessibleName(countdown), countdown->text());
    EXPECT_TRUE(countdown->text().startsWith(QStringLiteral("距自考还有：")));
    auto* study = test::findWidget<QLineEdit>(*window, "Text7");
    EXPECT_EQ(test::accessibleName(study), study->text());

    countdown->setFocus(Qt::TabFocusReason);
    QTest::keyClick(countdown, Qt::Key_Space);
    EXPECT_FALSE(countdown->isVisible());
    EXPECT_TRUE(test::findWidget(*window, "Label11")->hasFocus());
}

// The countdown's end is spoken from the main window, as a lesson change is.
TEST(Strips, theEndOfACountdownIsAnnounced) {
    Parts parts;
    // This countdown ends at 8:00:02, which three one-second ticks of Timer7 pass, and its end is
    // heard exactly once.
    ASSERT_TRUE(SaveDownTime(parts.folder.okIni(),
                             {"自考", DateTime{2003, 5, 1}, DateTime{2003, 5, 6, 8, 0, 2}, kUnitSeconds}));
    auto window = mainWindow(parts);
    window->show();
    test::ShownNotifications heard(*window);
    for (int second = 0; second < 3; ++second) {
        parts.clock.advanceSeconds(1);
        parts.beat->fire("Timer7");
    }
    EXPECT_EQ(heard.names, std::vector<QString>{QStringLiteral("倒计时结束！")});
}

TEST(DayAnnouncement, pauseAndContinueAreSaid) {
    Parts parts;
    auto window = mainWindow(parts);
    window->show();
    startDay(*window);
    test::ShownNotifications heard(*window);
    auto* command2 = test::findWidget<ClickLabel>(*window, "Command2");
    // The first press pauses the started day and the second continues it, each heard once.
    command2->press();
    command2->press();
    EXPECT_EQ(heard.names, (std::vector<QString>{QStringLiteral("已暂停"), QStringLiteral("已继续")}));
}

// While anything plays, the volume is reached by Tab and moved by the arrow keys; the keys come back
// to the note that opened the file, and to it again when the controls of the playing go.
TEST(MediaPanel, theKeysComeBackToTheNoteAndReachTheVolume) {
    Parts parts;
    auto window = mainWindow(parts);
    window->show();
    QApplication::setActiveWindow(window.get());
    auto* note = test::findWidget<ClickLabel>(*window, "Command3");
    // The note asks the prompter for a file, and this name is returned to it.
    parts.prompter.setNextFileName("/music/song.mp3");
    note->setFocus(Qt::TabFocusReason);
    QTest::keyClick(note, Qt::Key_Space);
    EXPECT_TRUE(note->hasFocus());
    // Opening a file on the player brings in the playing controls, which then join the Tab chain
    // after the note.
    parts.med.open();
    const std::vector<QWidget*> chain = test::tabChain(*window);
    EXPECT_EQ(namesIn(chain, {"Command3", "Label2_0", "Label2_1", "HScroll4"}),
              (std::vector<std::string>{"Command3", "Label2_0", "Label2_1", "HScroll4"}));
    auto* volume = test::findWidget<QScrollBar>(*window, "HScroll4");
    EXPECT_EQ(test::accessibleName(volume), QStringLiteral("音量"));
    volume->setFocus(Qt::TabFocusReason);
    QTest::keyClick(volume, Qt::Key_Right);
    // One Right step from the starting volume gives 30.
    EXPECT_EQ(volume->value(), 30);
    // Ending the playing removes its controls, and the focus goes back to the note.
    parts.med.end();
    EXPECT_TRUE(note->hasFocus());
}

// The corner's mark quits without asking; Command2's "退出" asks first: they are told apart.
TEST(CornerMark, isNamedForQuittingAtOnce) {
    Parts parts;
    auto window = mainWindow(parts);
    EXPECT_EQ(test::accessibleName(test::findWidget(*window, "CloseWin")), QStringLiteral("直接退出"));
}

// A window opened from the row by the keys gives the focus back to its button when it closes.
TEST(RowButtons, theFocusComesBackToTheButtonThatOpened) {
    Parts parts;
    auto window = parts.mainWindow();
    // An opener that does nothing, so pressing Help opens no window and the focus can be checked
    // right away.
    window->setOpener(RowButton::Help, [] {});
    window->startUp();
    window->show();
    QApplication::setActiveWindow(window.get());
    auto* help = test::findWidget<ClickLabel>(*window, "Buttons_7");
    help->setFocus(Qt::TabFocusReason);
    QTest::keyClick(help, Qt::Key_Space);
    EXPECT_TRUE(help->hasFocus());
}

// A day writes the boxes back at every tick: a box that would show the same is left alone, so
// assistive technologies hear of no change.
TEST(SettingsLists, aTickLeavesTheListsAlone) {
    Parts parts;
    auto window = mainWindow(parts);
    startDay(*window);
    auto* length = test::findWidget<QComboBox>(*window, "Text1");
    // A selection would be cleared if a tick wrote the same text back into the box. Keeping it
    // shows the box was left alone.
    length->lineEdit()->selectAll();
    parts.clock.advanceSeconds(1);
    parts.beat->fire("Timer5");
    EXPECT_TRUE(length->lineEdit()->hasSelectedText());
}

// The statistics of a log that holds a lesson of the day.
std::unique_ptr<StudyStatsWindow> statsWithALesson(Parts& p) {
    const DateTime start = p.clock.now();
    EXPECT_TRUE(StudyLog(p.folder.dataFile(kStudyLogFile))
                    .record(DayEntry{DayEvent::Started, start, start}, {{start, 1, start, 2700, "语文"}}));
    return std::make_unique<StudyStatsWindow>(p.folder, p.clock, p.notifier);
}

// The year is changed by the keys, in its box as on its scroller; a new page and a day the arrows
// reach are spoken.
TEST(CalendarKeysForTheYear, stepTheYearAndAreHeard) {
    Parts parts;
    ReminderCalendarWindow window(parts.folder, parts.clock, parts.notifier);
    window.show();
    QApplication::setActiveWindow(&window);
    test::ShownNotifications heard(window);
    auto* calendar = test::findWidget<QCalendarWidget>(window, "MonthView1");
    auto* yearBox = test::findWidget<QLineEdit>(window, "Text1");
    yearBox->setFocus(Qt::TabFocusReason);
    // Up in the year box moves the calendar one year on. Up on the scroller moves it back.
    QTest::keyClick(yearBox, Qt::Key_Up);
    EXPECT_EQ(calendar->yearShown(), 2004);
    EXPECT_EQ(yearBox->text(), QStringLiteral("2004"));
    auto* scroller = test::findWidget<QScrollBar>(window, "VScroll1");
    scroller->setFocus(Qt::TabFocusReason);
    QTest::keyClick(scroller, Qt::Key_Up);
    EXPECT_EQ(calendar->yearShown(), 2003);
    auto* days = test::findWidget(window, "qt_calendar_calendarview");
    days->setFocus(Qt::TabFocusReason);
    // Setting the date is heard too, then Right moves to the next day, giving the four names
    // expected.
    calendar->setSelectedDate(QDate(2003, 5, 8));
    QTest::keyClick(days, Qt::Key_Right);
    EXPECT_EQ(heard.names,
              (std::vector<QString>{QStringLiteral("2004年5月"), QStringLiteral("2003年5月"),
                                    QStringLiteral("5月8日 星期四"), QStringLiteral("5月9日 星期五")}));
}

TEST(StatisticsExport, whereTheLogWentIsSpoken) {
    Parts parts;
    auto window = statsWithALesson(parts);
    test::ShownNotifications heard(*window);
    window->show();
    const std::filesystem::path target = parts.dir.path() / "log.csv";
    // The file dialog is replaced by a chooser that returns this path, so the click exports
    // without asking.
    window->setExportChooser([&] { return target; });
    test::findWidget<QAbstractButton>(*window, "Command3")->click();
    EXPECT_EQ(heard.names, std::vector<QString>{qs("已导出到 " + target.string())});
}

// The detailed bell list and its entry boxes are named; Space on a row is heard, and a row left
// out says so; F4 chooses a bell's sound file as a double click does.
TEST(BellLists, areNamedAndTheirChecksHeard) {
    Parts parts;
    BellSettingsWindow window(parts.folder, parts.prompter, parts.media, parts.notifier);
    window.show();
    QApplication::setActiveWindow(&window);
    parts.prompter.setNextFileName("/sounds/bell.wav");
    auto* firstBell = test::findWidget<QLineEdit>(window, "Text1_1");
    firstBell->setFocus(Qt::TabFocusReason);
    // F4 in a bell's box takes the prompter's next file name, as a double click does.
    QTest::keyClick(firstBell, Qt::Key_F4);
    EXPECT_EQ(firstBell->text(), QStringLiteral("/sounds/bell.wav"));

    // Options_1 shows the detailed list and its entry box.
    test::findWidget<QAbstractButton>(window, "Options_1")->click();
    auto* bells = test::findWidget<QListWidget>(window, "List1");
    EXPECT_EQ(test::accessibleName(bells), QStringLiteral("各节铃声"));
    EXPECT_EQ(test::accessibleName(test::findWidget(window, "Text2")), QStringLiteral("声音文件"));
    test::ShownNotifications heard(window);
    bells->setFocus(Qt::TabFocusReason);
    bells->setCurrentRow(0);
    const bool wasChecked = bells->item(0)->checkState() == Qt::Checked;
    QTest::keyClick(bells, Qt::Key_Space);
    ASSERT_FALSE(heard.names.empty());
    const bool checked = bells->item(0)->checkState() == Qt::Checked;
    EXPECT_NE(checked, wasChecked);
    EXPECT_EQ(heard.names.back(), checked ? QStringLiteral("选中") : QStringLiteral("未选中"));
    // The row's accessible text ends with the unchecked word only when the row is unchecked.
    EXPECT_EQ(bells->item(0)->data(Qt::AccessibleTextRole).toString().endsWith(QStringLiteral(" 未选中")),
              !checked);
}

// shownBy is null when the group is visible from the start, or else the option to click first.
struct OptionGroupCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>(Parts&)> open;
    const char* shownBy; // the option that shows the group, if it starts hidden
    std::vector<const char*> options;
    const char* group;
};

std::unique_ptr<QWidget> resumeLoad(Parts& p) {
    return std::make_unique<ResumeLoadWindow>(p.folder, *p.engine);
}

const OptionGroupCase kOptionGroups[] = {
    {"Modes", announcementSettings, nullptr, {"Option1_0", "Option1_1", "Option1_2"}, "报时方式"},
    {"BellModes", bellSettings, nullptr, {"Options_0", "Options_1"}, "设定方式"},
    {"ResumeOrLoad", resumeLoad, nullptr, {"ShowStudy_0", "ShowStudy_1"}, "开始方式"},
    {"LoadDay", resumeLoad, "ShowStudy_1", {"Option1_0", "Option1_1"}, "学习的日期"},
    {"TimingModes", timing, nullptr, {"Options_0", "Options_1"}, "计时方式"},
};

class OptionGroupTest : public ::testing::TestWithParam<OptionGroupCase> {};

// A screen reader says the group's name as the focus enters it; Tab reaches the chosen option
// alone; Down moves round the group whatever its layout, choosing as it goes.
TEST_P(OptionGroupTest, isNamedReachedAtItsChoiceAndWalkedByTheArrows) {
    const OptionGroupCase& c = GetParam();
    Parts parts;
    auto window = c.open(parts);
    window->show();
    QApplication::setActiveWindow(window.get());
    if (c.shownBy)
        test::findWidget<QAbstractButton>(*window, c.shownBy)->click();
    std::vector<QAbstractButton*> options;
    for (const char* name : c.options) {
        options.push_back(test::findWidget<QAbstractButton>(*window, name));
        QAccessibleInterface* group = test::accessible(options.back())->parent();
        EXPECT_EQ(group->role(), QAccessible::Grouping) << name;
        EXPECT_EQ(group->text(QAccessible::Name), QString::fromUtf8(c.group)) << name;
    }
    // The last option is chosen first, so Tab must reach that one alone and not the others in its
    // group.
    options.back()->click();
    options.back()->setFocus(Qt::TabFocusReason);
    std::vector<std::string> reached;
    for (QWidget* w : test::tabChain(*window))
        if (std::find(options.begin(), options.end(), w) != options.end())
            reached.push_back(w->objectName().toStdString());
    EXPECT_EQ(reached, std::vector<std::string>{c.options.back()});
    options.back()->setFocus(Qt::TabFocusReason);

    // Down from the last option wraps round to the first, then goes on in order. With three
    // options the focus moves from the third to the first, the second and the third, each one
    // chosen as it is reached.
    for (std::size_t step = 0; step < options.size(); ++step) {
        QWidget* from = QApplication::focusWidget();
        QTest::keyClick(from, Qt::Key_Down);
        QAbstractButton* to = options[step];
        EXPECT_TRUE(to->isChecked() && to->hasFocus()) << c.options[step];
    }
}

INSTANTIATE_TEST_SUITE_P(EveryGroup, OptionGroupTest, ::testing::ValuesIn(kOptionGroups),
                         [](const auto& info) { return std::string(info.param.name); });

// One combo box that only allows a choice from its list: the window, the option that shows it if
// any, its object name and its caption.
struct PickListCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>(Parts&)> open;
    const char* shownBy;
    const char* list;
    const char* caption;
};

const PickListCase kPickLists[] = {
    {"Month",
     [](Parts& p) { return std::make_unique<ReminderCalendarWindow>(p.folder, p.clock, p.notifier); },
     nullptr, "Combo1", "月份"},
    {"Subjects", [](Parts& p) { return std::make_unique<PlanWizardWindow>(p.folder, p.clock, p.prompter); },
     nullptr, "Text1", "科目数量"},
    {"HelpTopic", [](Parts& p) { return std::make_unique<HelpWindow>(p.folder); }, nullptr, "Combo1",
     "请选择要获得的帮助信息"},
    {"Period", statsWithALesson, nullptr, "Combo1", "各科时间的范围"},
    {"Unit", timing, "Options_1", "Units", "精确到"},
    {"Hour", resumeLoad, "ShowStudy_1", "Text1_0", "时"},
    {"Minute", resumeLoad, "ShowStudy_1", "Text1_1", "分"},
    {"Second", resumeLoad, "ShowStudy_1", "Text1_2", "秒"},
};

class PickListTest : public ::testing::TestWithParam<PickListCase> {};

// A list one can only pick from says its caption and its value, and a change by the keys is heard.
TEST_P(PickListTest, saysItsNameAndValueAndIsHeardWhenChanged) {
    const PickListCase& c = GetParam();
    Parts parts;
    auto window = c.open(parts);
    window->show();
    QApplication::setActiveWindow(window.get());
    if (c.shownBy)
        test::findWidget<QAbstractButton>(*window, c.shownBy)->click();
    auto* list = test::findWidget<QComboBox>(*window, c.list);
    QAccessibleInterface* face = test::accessible(list);
    EXPECT_EQ(face->role(), QAccessible::ComboBox);
    // The name is the caption, a space, then the current text, and the value is the current text
    // alone.
    EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(c.caption) + u' ' + list->currentText());
    EXPECT_EQ(face->text(QAccessible::Value), list->currentText());
    test::ShownNotifications heard(*window);
    list->setFocus(Qt::TabFocusReason);
    // Down unless the last item is current, then Up, so the value always changes and one change is
    // heard.
    QTest::keyClick(list, list->currentIndex() + 1 < list->count() ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_EQ(heard.names, std::vector<QString>{list->currentText()});
    EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(c.caption) + u' ' + list->currentText());
}

INSTANTIATE_TEST_SUITE_P(EveryList, PickListTest, ::testing::ValuesIn(kPickLists),
                         [](const auto& info) { return std::string(info.param.name); });

class CalendarKeys : public ::testing::TestWithParam<Qt::Key> {};

TEST_P(CalendarKeys, openTheEntryWindowForTheChosenDay) {
    Parts parts;
    ReminderCalendarWindow window(parts.folder, parts.clock, parts.notifier);
    window.show();
    QApplication::setActiveWindow(&window);
    auto* days = test::findWidget(window, "qt_calendar_calendarview");
    days->setFocus(Qt::TabFocusReason);
    QString opened;
    // A single 0-ms shot that runs inside the entry window's modal loop, records its object name
    // and closes it, so keyClick returns.
    QTimer::singleShot(0, [&] {
        if (QWidget* entry = QApplication::activeModalWidget()) {
            opened = entry->objectName();
            entry->close();
        }
    });
    QTest::keyClick(days, GetParam());
    EXPECT_EQ(opened, QStringLiteral("SetTimeS"));
}

INSTANTIATE_TEST_SUITE_P(ReturnAndSpace, CalendarKeys, ::testing::Values(Qt::Key_Return, Qt::Key_Space));

TEST(CalendarDay, holdingRemindersIsDescribed) {
    Parts parts;
    // A reminder at 9:30 on 7 May, whose day is described and whose next day is not.
    ASSERT_TRUE(
        SaveCalendarTime(parts.folder, DateTime{2003, 5, 7}, DateTime{2003, 5, 7, 9, 30, 0}, "交作业"));
    ReminderCalendarWindow window(parts.folder, parts.clock, parts.notifier);
    auto* calendar = test::findWidget<QCalendarWidget>(window, "MonthView1");
    auto* days = test::findWidget(window, "qt_calendar_calendarview");
    calendar->setSelectedDate(QDate(2003, 5, 7));
    EXPECT_EQ(test::accessible(days)->text(QAccessible::Description),
              QStringLiteral("有提醒：9:30:00 交作业"));
    calendar->setSelectedDate(QDate(2003, 5, 8));
    // A day without reminders has an empty description.
    EXPECT_EQ(test::accessible(days)->text(QAccessible::Description), QString());
}

} // namespace
} // namespace qc
