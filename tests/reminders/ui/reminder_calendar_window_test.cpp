/*
 * Drives the reminder calendar window through real Qt events, using a temporary program folder and
 * a fake clock fixed at 2003-05-06 10:00. The fixture opens the window on demand and finds its
 * widgets by object name. It locates a day's cell in the calendar's inner table view and reads
 * back what marks a saved day: a bold red text format and a tooltip listing that day's reminders.
 * Clicking a day opens a modal entry window, so each click first queues a zero-delay timer that
 * then acts inside that window's own event loop. Reminders are written either directly with
 * SaveCalendarTime or through the entry window, and are counted with readReminders.
 */
#include "chrome/ui/look.h"
#include "reminders/ui/reminder_calendar_window.h"

#include "reminders/reminder_store.h"
#include "support/doubles.h"
#include "support/fake_clock.h"
#include "support/qt_print.h"
#include "support/shown_text.h"
#include "support/temp_folder.h"
#include "support/widgets.h"
#include "typing.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTextCharFormat>
#include <QTimer>
#include <QToolTip>
#include <gtest/gtest.h>

#include <functional>

namespace qc {
namespace {

// Searches only top-level widgets, so it finds the entry window even though that window is not a
// child of the calendar window; it returns null when no visible window has the name.
QWidget* shownWindow(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == qs(name) && w->isVisible())
            return w;
    return nullptr;
}

class CalendarWindowTest : public ::testing::Test {
protected:
    template <class Widget = QWidget> Widget* find(const char* name) const {
        return test::findWidget<Widget>(*window, name);
    }
    QCalendarWidget* calendar() const { return find<QCalendarWidget>("MonthView1"); }
    // Takes the first table view inside the calendar widget; that view holds the grid of days
    // whose cells the helpers below click and hover.
    QTableView* days() const { return test::findWidget<QTableView>(*calendar()); }

    // The cell of a day of the shown month (not the neighbours' days at the grid's ends).
    QRect cellOf(const QDate& date) const {
        // The scan starts at row 1, past the header row of weekday names.
        QAbstractItemModel* model = days()->model();
        for (int row = 1; row < model->rowCount(); ++row)
            for (int column = 0; column < model->columnCount(); ++column) {
                QModelIndex cell = model->index(row, column);
                const int day = cell.data().toInt();
                // Skips neighbouring months' days at the grid's ends. For June 2003 with Sunday
                // first, row 1 holds May 25 to 31, and the "day > 7" test rejects them, so June 1
                // is found in row 2. A July 1 to 12 in rows 5 or 6 is rejected the same way by
                // "day < 15".
                if (day == date.day() && !(row <= 1 && day > 7) && !(row >= 5 && day < 15))
                    return days()->visualRect(cell);
            }
        // The failure is non-fatal and the empty rectangle is returned, so a missing day still
        // lets the test run on and report further mismatches.
        ADD_FAILURE() << "no cell for " << date.toString().toStdString();
        return {};
    }
    // Clicks the day; `inEntry` runs while the entry window is up, which is then left.
    void clickDay(const QDate& date, const std::function<void(QWidget*)>& inEntry) {
        bool shown = false;
        // A zero-delay timer fires only once an event loop runs, which here is the entry window's
        // loop started by the click below; this is how `inEntry` reaches the modal window while
        // `mouseClick` has not yet returned.
        QTimer::singleShot(0, [&] {
            QWidget* entry = shownWindow("SetTimeS");
            shown = entry != nullptr;
            if (!entry)
                return;
            inEntry(entry);
            // If `inEntry` left the window up, pressing Command1_1 ends its loop so that the click
            // below can return.
            if (entry->isVisible())
                test::click(*entry, "Command1_1");
        });
        QTest::mouseClick(days()->viewport(), Qt::LeftButton, {}, cellOf(date).center());
        // `shown` stays false when no window named SetTimeS was visible at the moment the timer
        // fired.
        EXPECT_TRUE(shown) << "the entry window opened";
    }
    bool marked(const QDate& date) const {
        QTextCharFormat format = calendar()->dateTextFormat(date);
        // A day counts as marked only when both the bold weight and the red foreground are set;
        // either one alone does not match.
        return format.fontWeight() == QFont::Bold && format.foreground().color() == QColor(Qt::red);
    }
    QString tipOf(const QDate& date) {
        QPoint at = cellOf(date).center();
        // Sends the same tooltip help event a hovering mouse would produce, with the cell's centre
        // in both viewport and global coordinates.
        QHelpEvent help(QEvent::ToolTip, at, days()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(days()->viewport(), &help);
        // Returns an empty string when no tooltip is visible, which is how a day without reminders
        // is checked.
        return QToolTip::isVisible() ? test::shownText(QToolTip::text()) : QString();
    }
    void open() {
        // Each call builds a new window from the fixture's folder, clock and notifier.
        window = std::make_unique<ReminderCalendarWindow>(folder, clock, notifier);
        window->show();
    }

    test::TempFolder dir;
    ProgramFolder folder{dir.path()};
    // The clock fixes the page the window opens on to May 2003.
    test::FakeClock clock{DateTime{2003, 5, 6, 10, 0, 0}};
    test::RecordingNotifier notifier;
    // Declared last so it is destroyed first, before the folder, clock and notifier it was built
    // from.
    std::unique_ptr<ReminderCalendarWindow> window;
};

TEST_F(CalendarWindowTest, OpensOnTheCurrentMonthAndYear) {
    open();
    EXPECT_EQ(window->objectName(), qs("Dialog4"));
    EXPECT_EQ(find<QLabel>("Label9")->text(), qs("事 件 提 醒"));
    EXPECT_EQ(find<QLabel>("Label2")->text(), qs("月份"));
    EXPECT_EQ(find<QLabel>("Label1")->text(), qs("年份："));
    EXPECT_EQ(find("Label4")->toolTip(), qs("关闭"));
    QComboBox* months = find<QComboBox>("Combo1");
    ASSERT_EQ(months->count(), 12);
    EXPECT_EQ(months->itemText(0), qs("1月"));
    EXPECT_EQ(months->itemText(11), qs("12月"));
    EXPECT_EQ(months->currentText(), qs("5月"));
    EXPECT_EQ(find<QLineEdit>("Text1")->text(), qs("2003"));
    EXPECT_TRUE(find<QLineEdit>("Text1")->isReadOnly());
    EXPECT_EQ(calendar()->yearShown(), 2003);
    EXPECT_EQ(calendar()->monthShown(), 5);
}

TEST_F(CalendarWindowTest, MonthAndYearChoosersMoveTheCalendar) {
    open();
    find<QComboBox>("Combo1")->setCurrentIndex(10);
    EXPECT_EQ(calendar()->monthShown(), 11);
    // Pressing two pixels from the top of the year scroll bar steps the year down by one, from
    // 2003 to 2002.
    QTest::mouseClick(find("VScroll1"), Qt::LeftButton, {}, QPoint(find("VScroll1")->width() / 2, 2));
    EXPECT_EQ(find<QLineEdit>("Text1")->text(), qs("2002"));
    EXPECT_EQ(calendar()->yearShown(), 2002);
    QTest::mouseClick(find("Label1"), Qt::LeftButton);
    EXPECT_EQ(calendar()->monthShown(), 3);
    EXPECT_EQ(calendar()->yearShown(), 2002);
    // The month list keeps 11月 even though the click on Label1 moved the calendar to March.
    EXPECT_EQ(find<QComboBox>("Combo1")->currentText(), qs("11月")) << "the month list keeps its choice";
}

TEST_F(CalendarWindowTest, TheYearChooserEndsWhereTheCalendarAndTheStoreDo) {
    open();
    QScrollBar* years = find<QScrollBar>("VScroll1");
    for (int year : {999, 10000}) {
        // Both values lie outside the range, so the bar clamps them: 999 becomes 1000 and 10000
        // becomes 9999, and the text box and calendar follow.
        years->setValue(year);
        const int end = year < 1000 ? 1000 : 9999;
        EXPECT_EQ(years->value(), end);
        EXPECT_EQ(calendar()->yearShown(), end);
        EXPECT_EQ(find<QLineEdit>("Text1")->text(), QString::number(end));
        // Chooses January or December, so that the first or last day of the allowed range is on
        // the shown page and can be clicked.
        find<QComboBox>("Combo1")->setCurrentIndex(end == 1000 ? 0 : 11);
        const QDate day(end, end == 1000 ? 1 : 12, end == 1000 ? 1 : 31);
        clickDay(day, [&](QWidget* entry) {
            EXPECT_EQ(test::findWidget<QLabel>(*entry, "Label1")->text(),
                      qs(end == 1000 ? "今天是：1000 年 1 月 1 日" : "今天是：9999 年 12 月 31 日"));
            test::typeText(test::findWidget(*entry, "Text1"), qs("边"));
            test::click(*entry, "Command1_0");
        });
        EXPECT_TRUE(marked(day));
    }
    // One reminder is stored for each end of the range.
    EXPECT_EQ(readReminders(folder).size(), 2u);
}

TEST_F(CalendarWindowTest, EveryDayOpensTheEntryAndSavedDaysAreMarkedWithTheirReminders) {
    // The time of day is passed as a DateTime on 1899-12-30; the tip shows only its clock part,
    // 9:30:00.
    EXPECT_TRUE(SaveCalendarTime(folder, DateTime{2003, 5, 20}, DateTime{1899, 12, 30, 9, 30, 0}, "交作业"));
    open();
    EXPECT_TRUE(marked(QDate(2003, 5, 20)));
    EXPECT_FALSE(marked(QDate(2003, 5, 21)));
    clickDay(QDate(2003, 5, 20), [&](QWidget* entry) {
        test::typeText(test::findWidget(*entry, "Text1"), qs("报名截止"));
        test::click(*entry, "Command1_0");
    });
    // Nothing is typed here, yet the day is saved, because the entry window still holds the prompt
    // from the previous click.
    clickDay(QDate(2003, 5, 21), [&](QWidget* entry) { test::click(*entry, "Command1_0"); });
    EXPECT_TRUE(marked(QDate(2003, 5, 21))) << "the prompt was kept for the next day";
    EXPECT_EQ(tipOf(QDate(2003, 5, 22)), QString());
    // The tip lists the day's reminders in stored order, one per line; the second one shows
    // 0:00:00 because its time was never set.
    EXPECT_EQ(tipOf(QDate(2003, 5, 20)), qs("9:30:00 交作业\n0:00:00 报名截止"));
}

TEST_F(CalendarWindowTest, ADaysTipShowsItsRemindersAsWritten) {
    EXPECT_TRUE(
        SaveCalendarTime(folder, DateTime{2003, 5, 20}, DateTime{}, "交作业 <b>粗体</b> & 5<6 第3章"));
    open();
    // Tags and ampersands come back as literal characters, not as markup.
    EXPECT_EQ(tipOf(QDate(2003, 5, 20)), qs("0:00:00 交作业 <b>粗体</b> & 5<6 第3章"));
}

TEST_F(CalendarWindowTest, MarksFollowTheStoreWhenAskedAndTheCloseLabelHides) {
    open();
    EXPECT_TRUE(SaveCalendarTime(folder, DateTime{2003, 5, 7}, DateTime{}, "明天"));
    // The window does not notice a store change by itself; the mark appears only after
    // refreshMarks.
    EXPECT_FALSE(marked(QDate(2003, 5, 7)));
    window->refreshMarks();
    EXPECT_TRUE(marked(QDate(2003, 5, 7)));
    QTest::mouseClick(find("Label4"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

// A store of many years marks only the days the page shows; another page marks its own.
TEST_F(CalendarWindowTest, OnlyTheShownPageIsMarked) {
    EXPECT_TRUE(SaveCalendarTime(folder, DateTime{2003, 5, 20}, DateTime{}, "本月"));
    EXPECT_TRUE(SaveCalendarTime(folder, DateTime{2003, 6, 2}, DateTime{}, "下月初"));
    EXPECT_TRUE(SaveCalendarTime(folder, DateTime{2010, 3, 3}, DateTime{}, "以后"));
    open();
    EXPECT_TRUE(marked(QDate(2003, 5, 20)));
    EXPECT_TRUE(marked(QDate(2003, 6, 2))) << "shown in the last row";
    // The format map holds exactly the two marked days of this page; the 2010 reminder adds no
    // entry.
    EXPECT_EQ(calendar()->dateTextFormat().size(), 2);
    calendar()->setCurrentPage(2010, 3);
    EXPECT_TRUE(marked(QDate(2010, 3, 3)));
    // After the page turns, the map is rebuilt and holds only the new page's single day.
    EXPECT_EQ(calendar()->dateTextFormat().size(), 1);
    EXPECT_EQ(tipOf(QDate(2010, 3, 3)), qs("0:00:00 以后"));
}

// A page whose 1st begins a week shows the whole week before it in the first row.
TEST_F(CalendarWindowTest, TipsFindTheirDayWhateverWeekdayTheMonthBegins) {
    EXPECT_TRUE(SaveCalendarTime(folder, DateTime{2003, 6, 1}, DateTime{}, "月初"));
    EXPECT_TRUE(SaveCalendarTime(folder, DateTime{2003, 6, 30}, DateTime{}, "月末"));
    open();
    for (const Qt::DayOfWeek firstDay : {Qt::Sunday, Qt::Monday}) {
        // The first weekday changes which row each day lands in, so this checks that cellOf's edge
        // rules still find June 1 and June 30.
        calendar()->setFirstDayOfWeek(firstDay);
        calendar()->setCurrentPage(2003, 6);
        EXPECT_EQ(tipOf(QDate(2003, 6, 1)), qs("0:00:00 月初")) << firstDay;
        EXPECT_EQ(tipOf(QDate(2003, 6, 30)), qs("0:00:00 月末")) << firstDay;
    }
}

} // namespace
} // namespace qc
