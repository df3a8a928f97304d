/*
 * Tests RecordViewerWindow, which lists Record.dat from the program folder. The GB-encoded file is
 * shown line by line as it stands, empty lines included, in a list with a fixed look; very long
 * files show their first rows at once and the rest as they are read. Command2 clears the list and
 * deletes the file, unless the companion holds the folder, and Command1 hides the window. Pressing
 * and moving on the list, the bottom strip or the background drags the window. Widgets are found
 * by their object names.
 */
#include "countdown/ui/record_viewer_window.h"

#include "chrome/ui/look.h"
#include "countdown/counting_companion.h"
#include "settings/gb18030.h"
#include "support/eventually.h"
#include "support/held_folder.h"
#include "support/qt_print.h"
#include "support/temp_folder.h"
#include "support/widgets.h"

#include <QApplication>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace qc {
namespace {

class RecordViewerTest : public ::testing::Test {
protected:
    void open() {
        // Each call replaces any earlier window with a new one, so the file is read again.
        window = std::make_unique<RecordViewerWindow>(folder);
        window->show();
    }
    // The tests rely on the object names List1, Command1, Command2 and Picture2.
    QListView* list() const { return test::findWidget<QListView>(*window, "List1"); }
    int count() const { return list()->model()->rowCount(); }
    QModelIndex row(int r) const { return list()->model()->index(r, 0); }
    QStringList rows() const {
        QStringList texts;
        for (int r = 0; r < count(); ++r)
            texts << row(r).data().toString();
        return texts;
    }
    void click(const char* name) { test::click(*window, name); }

    test::TempFolder dir;
    ProgramFolder folder{dir.path()};
    std::unique_ptr<RecordViewerWindow> window;
};

TEST_F(RecordViewerTest, ShowsEveryLineOfTheGbFileVerbatimWithEmptyLinesAsRows) {
    // Leading and trailing spaces are kept, the empty line becomes an empty row, and a last line
    // without CRLF is still a row.
    test::writeBytes(dir / "Record.dat", utf8ToGb("2026-12-14 8:02:10 至 2026-12-14 11:47:40  共 225 分钟\r\n"
                                                  "\r\n"
                                                  "  手写的一行  \r\n"
                                                  "最后一行无换行"));
    open();
    EXPECT_EQ(rows(),
              (QStringList{QStringLiteral("2026-12-14 8:02:10 至 2026-12-14 11:47:40  共 225 分钟"),
                           QString(), QStringLiteral("  手写的一行  "), QStringLiteral("最后一行无换行")}));
    // Rows are 18 pixels high and of uniform size; the list uses bold white text on a pink
    // background.
    EXPECT_EQ(list()->visualRect(row(0)).height(), 18);
    EXPECT_TRUE(list()->uniformItemSizes()) << "rows are not measured one by one";
    EXPECT_TRUE(list()->font().bold());
    EXPECT_EQ(list()->palette().color(QPalette::Base), QColor(0xFF, 0xC0, 0xC0));
    EXPECT_EQ(list()->palette().color(QPalette::Text), QColor(Qt::white));
}

TEST_F(RecordViewerTest, ClearEmptiesTheListAndDeletesTheFile) {
    test::writeBytes(dir / "Record.dat", "a\r\nb\r\n");
    open();
    EXPECT_EQ(rows().size(), 2);
    click("Command2");
    EXPECT_EQ(count(), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "Record.dat"));
    // A second clear, with the file already gone, leaves the window usable; Command1 then hides
    // it.
    click("Command2"); // already gone: still usable
    EXPECT_TRUE(window->isVisible());
    click("Command1");
    EXPECT_FALSE(window->isVisible());
}

TEST_F(RecordViewerTest, ClearWhileTheCompanionHoldsTheFolderKeepsFileAndRows) {
    test::writeBytes(dir / "Record.dat", "a\r\nb\r\n");
    open();
    // While the companion holds the folder, a clear changes nothing: both rows and the file stay
    // until the folder is released.
    test::HeldFolder companion(dir.path());
    click("Command2");
    EXPECT_EQ(count(), 2);
    EXPECT_TRUE(std::filesystem::exists(dir / "Record.dat"));
    companion.release();
    click("Command2");
    EXPECT_EQ(count(), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "Record.dat"));
}

TEST_F(RecordViewerTest, AFileGoneBeforeReadingGivesAnEmptyList) {
    open();
    EXPECT_EQ(count(), 0);
    // With no file the list is empty, and the window still opens at its set size.
    EXPECT_EQ(window->size(), QSize(tw(6600), tw(4200)));
}

// The companion's longest lines (a session over days, two-digit months and hours) show whole in the
// list; a longer hand-written line keeps its whole text in a row the list scrolls sideways to.
TEST_F(RecordViewerTest, RowsShowTheirWholeText) {
    // The application font is set before the window opens, so the widths below are measured in the
    // font the list uses.
    QApplication::setFont(songFont());
    // The longest line the companion writes, a session over days with two-digit month and hour and
    // 4379 minutes, fits the viewport with 8 pixels to spare; the doubled line needs a horizontal
    // scroll bar.
    const QString companion = qs(recordLine({{2026, 12, 28, 23, 59, 59}, {2026, 12, 31, 22, 58, 58}, 4379}));
    const QString handWritten = companion + companion;
    test::writeBytes(dir / "Record.dat", utf8ToGb(str(companion + QStringLiteral("\r\n") + handWritten)));
    open();
    const int viewport = list()->viewport()->width();
    const QFontMetrics metrics(list()->font());
    EXPECT_LT(metrics.horizontalAdvance(companion), viewport - 8) << str(companion);
    for (int r = 0; r < 2; ++r) {
        EXPECT_GT(list()->visualRect(row(r)).width(), metrics.horizontalAdvance(row(r).data().toString()))
            << r;
    }
    EXPECT_GT(list()->horizontalScrollBar()->maximum(), 0);
}

// A record of years shows its first lines at once and the rest as they are read aside; 清除 while
// reading leaves no row of it behind.
TEST_F(RecordViewerTest, ALongRecordShowsItsFirstLinesAtOnceAndTheRestAsRead) {
    std::string bytes;
    // 60000 lines are more than one page: after open() the list has more than 20 rows but not all
    // of them, and processing events lets the rest arrive in order.
    const int lines = 60000;
    for (int i = 0; i < lines; ++i)
        bytes +=
            utf8ToGb("第 " + std::to_string(i) + " 行 2026-12-14 8:02:10 至 11:47:40  共 225 分钟") + "\r\n";
    test::writeBytes(dir / "Record.dat", bytes);
    open();
    EXPECT_GT(count(), 20) << "the first page is there before the window shows";
    EXPECT_LT(count(), lines);
    EXPECT_TRUE(test::pollUntil([&] { return count() == lines; }, [] { QApplication::processEvents(); }));
    EXPECT_EQ(row(lines - 1).data().toString(),
              QStringLiteral("第 59999 行 2026-12-14 8:02:10 至 11:47:40  共 225 分钟"));
    EXPECT_EQ(row(31234).data().toString(),
              QStringLiteral("第 31234 行 2026-12-14 8:02:10 至 11:47:40  共 225 分钟"));

    // A clear issued right after reopening, while reading has barely begun, must leave no rows
    // behind, even after pending events run.
    test::writeBytes(dir / "Record.dat", bytes);
    window.reset();
    open();
    click("Command2");
    QApplication::processEvents();
    EXPECT_EQ(count(), 0);
}

// Pressed on its record list, its bottom strip or its background, and moved, the window moves.
TEST_F(RecordViewerTest, TheListTheStripAndTheBackgroundDragTheWindow) {
    test::writeBytes(dir / "Record.dat", "a\r\nb\r\n");
    open();
    // Builds a mouse event at the point mapped into the widget; a move reports no button of its
    // own but keeps the left button held.
    const auto send = [](QWidget* on, QEvent::Type type, QPoint global, Qt::MouseButtons held) {
        const QPoint local = on->mapFromGlobal(global);
        QMouseEvent event(type, local, local, global,
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(on, &event);
    };
    const QPoint travel(30, 20);
    // For the list's viewport, the Picture2 strip and the window itself, a press, a move of (30,
    // 20) and a release must move the window by exactly (30, 20).
    for (QWidget* on :
         {list()->viewport(), test::findWidget(*window, "Picture2"), static_cast<QWidget*>(window.get())}) {
        const QPoint start = window->pos();
        const QPoint pressed = on->mapToGlobal(QPoint(5, 5));
        send(on, QEvent::MouseButtonPress, pressed, Qt::LeftButton);
        send(on, QEvent::MouseMove, pressed + travel, Qt::LeftButton);
        send(on, QEvent::MouseButtonRelease, pressed + travel, Qt::NoButton);
        EXPECT_EQ(window->pos() - start, travel) << on->objectName().toStdString();
    }
}

} // namespace
} // namespace qc
