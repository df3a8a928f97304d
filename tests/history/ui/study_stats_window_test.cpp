/*
 * Drives the study statistics window over a temporary program folder, a fake clock fixed at 20:00
 * on 14 May 2003 and a recording notifier, and finds its widgets by object name. Most tests first
 * write a small log through StudyLog, then open the window and check its labels, chart, heat map,
 * subject list and accessible texts. Others cover an unreadable log and its restart, a log of a
 * newer version, the goal and away options written back into the log, the away minutes choice, CSV
 * export and the close button.
 */
#include "chrome/ui/look.h"
#include "history/ui/day_bars_view.h"
#include "history/ui/study_stats_window.h"

#include "history/sqlite_db.h"
#include "history/study_log.h"
#include "settings/ini_file.h"
#include "support/doubles.h"
#include "support/fake_clock.h"
#include "support/keyboard.h"
#include "support/qt_print.h"
#include "support/temp_folder.h"
#include "support/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace qc {
namespace {

class StudyStatsWindowTest : public ::testing::Test {
protected:
    // A fixture log: the last three days up to today studied, 45 minutes a day, the third 90.
    void writeLog() {
        // Each day of 14, 13 and 12 May gets a day entry and one 45-minute (2700 s) 语文 lesson at
        // 08:00; the second lesson below starts 3300 s later, at 08:55, so 12 May holds 90 minutes
        // and two lessons.
        StudyLog log(folder.dataFile(kStudyLogFile));
        for (int back = 0; back < 3; ++back) {
            const DateTime start = addDays(DateTime{2003, 5, 14, 8, 0, 0}, -back);
            EXPECT_TRUE(
                log.record(DayEntry{DayEvent::Started, start, start}, {{start, 1, start, 2700, "语文"}}));
        }
        const DateTime start{2003, 5, 12, 8, 0, 0};
        EXPECT_TRUE(log.record(std::nullopt, {{start, 2, addSeconds(start, 3300), 2700, "数学"}}));
    }
    // Tests write the log and settings before calling this, because the window shows what the
    // folder holds when it is built; calling it again replaces the window with a fresh one.
    void open() {
        window = std::make_unique<StudyStatsWindow>(folder, clock, notifier);
        window->show();
        // An ASSERT inside a void helper only leaves the helper, so the calling test carries on
        // after a failure here.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    template <class Widget = QWidget> Widget* find(const char* name) const {
        return test::findWidget<Widget>(*window, name);
    }
    QString text(const char* name) const { return find<QLabel>(name)->text(); }

    test::TempFolder dir;
    ProgramFolder folder{dir.path()};
    test::FakeClock clock{DateTime{2003, 5, 14, 20, 0, 0}};
    test::RecordingNotifier notifier;
    std::unique_ptr<StudyStatsWindow> window;
};

TEST_F(StudyStatsWindowTest, DrawsTheLastThirtyDaysAndTheRuns) {
    writeLog();
    open();
    auto* chart = find<DayBarsView>("Chart1");
    ASSERT_NE(chart, nullptr);
    const std::vector<DayMinutes>& bars = chart->days();
    // Thirty bars with today last: index 29 is 14 May, 27 is 12 May with its 90 minutes, and 26 is
    // 11 May, which has no study.
    ASSERT_EQ(bars.size(), 30U);
    EXPECT_EQ(bars[29].minutes, 45);
    EXPECT_EQ(bars[27].minutes, 90);
    EXPECT_EQ(bars[26].minutes, 0);
    EXPECT_EQ(chart->scaleTop(), 360); // up to the goal line: 8 lessons of 45 minutes by default
    // 4/15 is 29 days before 5/14, so the first bar is the thirtieth day counting today; 360
    // minutes reads as 6 hours 0 minutes.
    EXPECT_TRUE(chart->accessibleDescription().startsWith(qs("每日目标 6 小时 0 分；4/15：0 分钟，0 节")));
    EXPECT_EQ(chart->accessibleName(), qs("近 30 天每天学习的分钟数（最右一栏是今天）"));
    EXPECT_TRUE(chart->accessibleDescription().endsWith(qs("5/13：45 分钟，1 节；5/14：45 分钟，1 节")));
    EXPECT_EQ(text("Label10"), qs("今天 45 分钟，完成 1 节"));
    EXPECT_EQ(text("Label3"), qs("连续学习 3 天"));
    EXPECT_EQ(text("Label4"), qs("最长连续 3 天"));
    // 14 May 2003 is a Wednesday, so this week runs from Monday 12 May: 90 + 45 + 45 = 180
    // minutes, 3 hours, and four lessons; the week before holds nothing.
    EXPECT_EQ(text("Label5"), qs("本周 3 小时 0 分，完成 4 节；上周 0 分钟"));
    EXPECT_TRUE(find("Heat1")->accessibleDescription().contains(qs("5/12：1 小时 30 分，2 节")));
}

// The longest each figure can read fits its place whole: nothing wraps into a line's height and is
// cut at its top and bottom.
TEST_F(StudyStatsWindowTest, TheLongestFiguresFitTheirPlaces) {
    writeLog();
    open();
    // Each text is built from an upper bound: 24 hours and 1440 minutes in a day, 168 hours in a
    // week, 693 = 99 × 7 lessons.
    const std::pair<const char*, const char*> longest[] = {
        {"Label10", "今天 24 小时 0 分，完成 99 节，离开 1440 分钟"},
        {"Label5", "本周 168 小时 0 分，完成 693 节；上周 168 小时 0 分"},
        {"Label3", "连续学习 9999 天"},
        {"Label4", "最长连续 9999 天"},
        {"Label11", "连续达标 9999 天，最长 9999 天"},
        {"Label6", "近 12 周每天平均（一至日）：1440、1440、1440、1440、1440、1440、1440 分钟"},
    };
    for (const auto& [name, text] : longest) {
        auto* label = find<QLabel>(name);
        ASSERT_NE(label, nullptr) << name;
        label->setText(qs(text));
        // Fitting the wrapped height at the present width means no extra row is needed, and a
        // minimum width within the width means no single run of text is wider than the label.
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << name;
        EXPECT_LE(label->minimumSizeHint().width(), label->width()) << name;
    }
}

TEST_F(StudyStatsWindowTest, AnUnreadableLogIsSaidInsteadOfTheFigures) {
    // Bytes that are no database; the last check shows that merely opening the window leaves them
    // untouched.
    test::writeBytes(folder.dataFile(kStudyLogFile), "scribbles");
    open();
    EXPECT_EQ(text("Label8"), qs("学习记录文件 StudyLog.db 无法读取，统计暂不能显示。"));
    EXPECT_FALSE(test::hasWidget<DayBarsView>(*window, "Chart1"));
    EXPECT_EQ(test::readBytes(folder.dataFile(kStudyLogFile)), "scribbles");
}

TEST_F(StudyStatsWindowTest, RestartingTheLogKeepsTheDamagedFileUnderTheDate) {
    const auto file = folder.dataFile(kStudyLogFile);
    test::writeBytes(file, "scribbles");
    open();
    // The restart button exists only for a log that cannot be read: the empty-log and
    // newer-version tests find none.
    auto* restart = find<QPushButton>("Command2");
    ASSERT_NE(restart, nullptr);
    EXPECT_EQ(restart->text(), qs("重新开始记录"));
    QTest::mouseClick(restart, Qt::LeftButton);
    // The damaged file is kept under a name that carries the fake clock's date.
    EXPECT_EQ(test::readBytes(dir / "StudyLog-2003-05-14.db"), "scribbles");
    EXPECT_EQ(readStudyLog(file).state, LogContents::State::Ready);
    EXPECT_EQ(text("Label8"),
              qs("原来的记录文件已改名为 StudyLog-2003-05-14.db 留存，新的学习记录已经开始。"));
    EXPECT_FALSE(restart->isVisible());
}

TEST_F(StudyStatsWindowTest, ALogOfANewerVersionIsNotOfferedARestart) {
    {
        // The scope closes the database before the window opens it; a user_version of 7 marks the
        // log as written by a newer version.
        SqliteDb newer(folder.dataFile(kStudyLogFile), SqliteDb::Mode::ReadWrite);
        newer.exec("PRAGMA user_version = 7");
    }
    open();
    EXPECT_FALSE(test::hasWidget<QPushButton>(*window, "Command2"));
}

TEST_F(StudyStatsWindowTest, AnEmptyLogTakesTheGoalAndTheAwayOptionBeforeTheFirstLesson) {
    open();
    // On an empty log, changing either control writes it to the file at once, before any lesson
    // exists.
    find<QSpinBox>("Text1")->setValue(6);
    find<QCheckBox>("Check1")->click();
    const LogContents log = readStudyLog(folder.dataFile(kStudyLogFile));
    EXPECT_EQ(log.dailyGoal, 6);
    EXPECT_TRUE(log.awayNotCounted);
    EXPECT_EQ(text("Label8"), qs("点“开始”上课后，这里会记下每天的学习时间。"));
}

QStringList itemsOf(const QListWidget& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.item(i)->text();
    return items;
}

TEST_F(StudyStatsWindowTest, SubjectsFollowTheChosenPeriodMostFirst) {
    writeLog();
    {
        StudyLog log(folder.dataFile(kStudyLogFile));
        const DateTime earlier{2003, 4, 1, 8, 0, 0};
        EXPECT_TRUE(log.record(std::nullopt, {{earlier, 1, earlier, 6000, "数学"}}));
    }
    open();
    auto* period = find<QComboBox>("Combo1");
    auto* list = find<QListWidget>("List1");
    ASSERT_NE(period, nullptr);
    ASSERT_NE(list, nullptr);
    // The period shown first leaves out the 1 April lesson: 语文 is 3 × 45 = 135 minutes and 数学 45;
    // with 全部 the 6000 s (100 min) lesson brings 数学 to 145 minutes, 2 hours 25, and puts it first.
    EXPECT_EQ(itemsOf(*list), (QStringList{qs("语文　2 小时 15 分"), qs("数学　45 分钟")}));
    period->setCurrentIndex(2); // 全部
    EXPECT_EQ(itemsOf(*list), (QStringList{qs("数学　2 小时 25 分"), qs("语文　2 小时 15 分")}));
    EXPECT_EQ(period->itemText(1), qs("近 30 天"));
}

TEST_F(StudyStatsWindowTest, TheGoalIsStoredInTheLogAndCountsItsDays) {
    // With Option 1 and no goal in the log the box starts at 1 lesson, so each of the three days
    // meets it; at 2 only 12 May does, giving a run of 0 up to today and a longest of 1, and the
    // goal line becomes 2 × 45 = 90 minutes.
    EXPECT_TRUE(WriteSetting(folder.okIni(), "Time", "Option", "1"));
    writeLog();
    open();
    auto* goal = find<QSpinBox>("Text1");
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->value(), 1); // the day's lesson count until one is set
    EXPECT_EQ(text("Label11"), qs("连续达标 3 天，最长 3 天"));
    EXPECT_EQ(find<DayBarsView>("Chart1")->goalMinutes(), 45); // no lesson length stored: the box shows 45
    goal->setValue(2);
    EXPECT_EQ(readStudyLog(folder.dataFile(kStudyLogFile)).dailyGoal, 2);
    EXPECT_EQ(text("Label11"), qs("连续达标 0 天，最长 1 天"));
    EXPECT_EQ(find<DayBarsView>("Chart1")->goalMinutes(), 90);
}

// The goal line's lesson is the stored day's length, or the main window's first length while none
// reads as a positive number.
TEST_F(StudyStatsWindowTest, TheGoalLineTakesTheStoredLessonLength) {
    writeLog();
    ASSERT_TRUE(WriteSetting(folder.okIni(), "Time", "Option", "2"));
    // With Option 2 the goal is two lessons: "30分" reads as 30 minutes, so 2 × 30 = 60; a value
    // that is zero, negative or no number falls back to 45, so 2 × 45 = 90.
    const std::pair<const char*, long long> cases[] = {{"30分", 60}, {"0", 90}, {"-5", 90}, {"abc", 90}};
    for (const auto& [text1, minutes] : cases) {
        ASSERT_TRUE(WriteSetting(folder.okIni(), "Time", "TEXT1", text1));
        open();
        EXPECT_EQ(find<DayBarsView>("Chart1")->goalMinutes(), minutes) << text1;
    }
}

TEST_F(StudyStatsWindowTest, ExportWritesTheChosenFileAndSaysWhere) {
    writeLog();
    open();
    const auto target = dir / "out.csv";
    // The chooser stands in for the file dialog; pointing it at the folder itself makes the write
    // fail, and the label names the path it could not write.
    window->setExportChooser([&] { return target; });
    QTest::mouseClick(find<QPushButton>("Command3"), Qt::LeftButton);
    EXPECT_EQ(text("Label13"), qs("已导出到 " + target.string()));
    // A lesson row holds date, start time, lesson number, minutes and subject: the second lesson
    // of 12 May starts at 08:55 and lasts 45 minutes.
    EXPECT_NE(test::readBytes(target).find("2003-05-12,08:55:00,2,45,数学"), std::string::npos);
    window->setExportChooser([&] { return dir.path(); }); // a folder: cannot be written
    QTest::mouseClick(find<QPushButton>("Command3"), Qt::LeftButton);
    EXPECT_EQ(text("Label13"), qs("无法写入文件：" + dir.path().string()));
}

// The dialog's file type chooses the table: the days go to a file of their own.
TEST_F(StudyStatsWindowTest, ExportWritesTheDaysAsTheirOwnTable) {
    writeLog();
    open();
    const auto target = dir / "days.csv";
    window->setExportChooser([&] { return ExportChoice{target, ExportTable::Days}; });
    QTest::mouseClick(find<QPushButton>("Command3"), Qt::LeftButton);
    // The file begins with a UTF-8 byte order mark and ends each line with CRLF; one row per
    // studied day, and with the default goal of 360 minutes no day reaches it, so each reads 否.
    EXPECT_EQ(test::readBytes(target),
              "\xEF\xBB\xBF日期,分钟,节数,是否达到目标\r\n2003-05-12,90,2,否\r\n2003-05-13,45,1,否\r\n"
              "2003-05-14,45,1,否\r\n");
}

TEST_F(StudyStatsWindowTest, TimeAwayIsTakenOffOnlyWhileTheOptionIsOn) {
    writeLog();
    {
        StudyLog log(folder.dataFile(kStudyLogFile));
        // Away from 08:10 to 08:22 falls inside the 08:00 to 08:45 lesson of 14 May: 45 − 12 = 33
        // minutes once the option is on.
        EXPECT_TRUE(log.recordAway({2003, 5, 14, 8, 10, 0}, {2003, 5, 14, 8, 22, 0}));
    }
    open();
    auto* option = find<QCheckBox>("Check1");
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->text(), qs("离开电脑时不计入学习时间"));
    EXPECT_FALSE(option->isChecked());
    EXPECT_EQ(text("Label10"), qs("今天 45 分钟，完成 1 节"));
    option->click();
    EXPECT_TRUE(readStudyLog(folder.dataFile(kStudyLogFile)).awayNotCounted);
    EXPECT_EQ(text("Label10"), qs("今天 33 分钟，完成 1 节，离开 12 分钟")); // of unknown length: whole
}

// Beside the option, reached by Tab after it, named for a screen reader by its caption and value, chosen with
// the arrow keys and kept in the log; a number the list lacks shows as it is.
TEST_F(StudyStatsWindowTest, TheMinutesThatCountAsAwayAreAChoiceBesideTheOption) {
    open();
    auto* minutes = find<QComboBox>("Combo2");
    ASSERT_NE(minutes, nullptr);
    QStringList items;
    for (int i = 0; i < minutes->count(); ++i)
        items << minutes->itemText(i);
    EXPECT_EQ(items, (QStringList{qs("3 分钟"), qs("5 分钟"), qs("10 分钟"), qs("15 分钟")}));
    EXPECT_EQ(minutes->currentText(), qs("5 分钟"));
    EXPECT_EQ(test::accessible(minutes)->text(QAccessible::Name), qs("无操作满 5 分钟"));
    // The option's place in the tab chain must have a next entry before option[1] is read.
    const std::vector<QWidget*> chain = test::tabChain(*window);
    const auto option = std::find(chain.begin(), chain.end(), find("Check1"));
    ASSERT_NE(option, chain.end());
    ASSERT_NE(option + 1, chain.end());
    EXPECT_EQ(option[1], minutes);
    // Down moves from 5 to the next item, 10, and the choice is written to the log at once.
    QTest::keyClick(minutes, Qt::Key_Down);
    EXPECT_EQ(minutes->currentText(), qs("10 分钟"));
    EXPECT_EQ(readStudyLog(folder.dataFile(kStudyLogFile)).awayAfterMinutes, 10);

    // Seven is not among the choices, so the reopened window shows it as an item of its own,
    // placed between 5 and 10 at index 2.
    ASSERT_TRUE(StudyLog(folder.dataFile(kStudyLogFile)).setAwayAfterMinutes(7));
    open();
    EXPECT_EQ(find<QComboBox>("Combo2")->currentText(), qs("7 分钟"));
    EXPECT_EQ(find<QComboBox>("Combo2")->itemText(2), qs("7 分钟"));
}

TEST_F(StudyStatsWindowTest, AnEmptyLogSaysHowItFills) {
    open();
    EXPECT_EQ(text("Label8"), qs("点“开始”上课后，这里会记下每天的学习时间。"));
    EXPECT_FALSE(test::hasWidget<QPushButton>(*window, "Command2"));
}

TEST_F(StudyStatsWindowTest, TheCloseButtonClosesIt) {
    open();
    QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

} // namespace
} // namespace qc
